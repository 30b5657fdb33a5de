// The compensation tools on the offscreen platform over a recorded main window: the error table and the
// settings in the test's home, modal calls answered by a script per dialog class.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "comptestfiles.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/comp/comptoolhost.h"

class CRecordingCompHost : public CCompToolHost {
public:
    void GetRawMachinePosition(double out[3]) const override {
        for (int a = 0; a < 3; ++a) out[a] = position[a];
    }
    bool CanMoveMachine() override { return canMove; }
    bool IsPmacInterface() override { return true; }
    bool IsControlInDcc() override { return inDcc; }
    void ActivateModeDCC(int reason) override {
        calls.push_back("DCC " + std::to_string(reason));
        inDcc = true;
    }
    void ActivateModeJOY(int reason) override {
        calls.push_back("JOY " + std::to_string(reason));
        inDcc = false;
    }
    void MoveToRaw(const double t[3]) override {
        calls.push_back(FormatString("Move %.4f %.4f %.4f", t[0], t[1], t[2]));
    }
    void ToggleMotors() override { calls.push_back("Motors"); }
    void ToggleDro() override { calls.push_back("DRO"); }
    int GetCompMode() const override { return mode; }
    void SetCompMode(int m) override { mode = m; }
    void LoadLinearErrorTables() override { calls.push_back("Load tables"); }
    double* AxisFactors() override { return factors; }

    double position[3] = {0.0, 0.0, 0.0};
    bool canMove = true;
    bool inDcc = false;
    int mode = 1;
    double factors[4] = {1.0, 1.0, 1.0, 1.0};
    std::vector<std::string> calls;
};

class CompToolsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", TestHome().c_str());
    }
    static std::string TablePath() { return TestFile("Lerror.DAT"); }
    // Axis tables as "Lerror.DAT" holds them, pairs of nominal and actual texts per axis.
    static void WriteTable(const std::vector<std::vector<std::pair<const char*, const char*>>>& axes) {
        std::string counts = "[Number of Entries]\r\n", data;
        for (size_t a = 0; a < axes.size(); ++a) {
            counts += FormatString("Number of Entries %d=%d\r\n", int(a), int(axes[a].size()));
            std::string nominal = FormatString("[Nominal Data %d]\r\n", int(a)), actual = FormatString("[Actual Data %d]\r\n", int(a));
            for (size_t i = 0; i < axes[a].size(); ++i) {
                nominal += FormatString("value %d=%s\r\n", int(i), axes[a][i].first);
                actual += FormatString("value %d=%s\r\n", int(i), axes[a][i].second);
            }
            data += nominal + actual;
        }
        WriteText(TablePath(), counts + data);
    }

    CRecordingCompHost host;
};

// Answers each modal call with the first script whose dialog class it is; a message box, or a dialog no
// script takes, fails the test.
class CDialogScripts {
public:
    template <class T>
    CDialogScripts& On(std::function<INT_PTR(T&)> script) {
        m_scripts.push_back([script](CModalRequest& r) -> std::optional<INT_PTR> {
            if (auto* dialog = dynamic_cast<T*>(r.window)) return script(*dialog);
            return std::nullopt;
        });
        return *this;
    }
    ModalResponder Responder() {
        return [this](CModalRequest& r) -> INT_PTR {
            for (auto& script : m_scripts)
                if (std::optional<INT_PTR> answer = script(r)) return *answer;
            ADD_FAILURE() << "unexpected " << r.Describe();
            return IDCANCEL;
        };
    }

private:
    std::vector<std::function<std::optional<INT_PTR>(CModalRequest&)>> m_scripts;
};
