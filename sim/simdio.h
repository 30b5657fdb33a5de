// The digital input/output board: board 1, port A (inputs set by tests or commands) and port B
// (outputs, readable). The calls answer with the board library's result codes.
#pragma once

class CSimDio {
public:
    int ConfigPort(int board, int port, int direction);
    int In(int board, int port, unsigned& value) const;
    int BitOut(int board, int portType, int bit, unsigned value);
    int FlashLed(int board);

    void SetInputs(unsigned lines) { m_inputs = lines & 0xFF; }
    unsigned Inputs() const { return m_inputs; }
    // Output lines counted from port A: bits 8 to 15 are port B.
    unsigned OutputLines() const { return m_outputs; }
    int Flashes() const { return m_flashes; }
    bool PortIsOutput(int index) const { return m_output[index]; }

private:
    unsigned m_inputs = 0, m_outputs = 0;
    bool m_output[2] = {false, false};  // ports A and B start as inputs
    int m_flashes = 0;
};
