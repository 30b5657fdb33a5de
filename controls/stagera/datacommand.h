// One record of the command queue: the line to send to the controller, its command code, the move tag
// or value it carries, the hold code of a move with hold, and whether it has been sent.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/object.h"

class CDataCommand : public CObject {
    DECLARE_SERIAL(CDataCommand)
public:
    CDataCommand() = default;
    CDataCommand(double code, double value, const CString& text, double hold = 0.0)
        : m_hold(hold), m_value(value), m_code(code), m_text(text) {}

    // The archive holds value, code, text, sent and hold, in that order.
    void Serialize(CArchive& ar) override;

    double m_hold = 0.0;
    int32_t m_sent = 0;
    double m_value = -1.0;
    double m_code = -1.0;
    CString m_text;
};
