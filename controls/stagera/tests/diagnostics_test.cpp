// The control's service windows on the simulated machine: the context menu, the command window with its
// jog line, the status window and the about box, driven as a service technician drives them.
#include <QWidget>
#include "controls/stagera/clientlib/diagnostics.h"
#include "framework/gui/controls.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "platform/pmac/protocol/statusreply.h"
#include "stagerafixture.h"

namespace {
constexpr const char* kZeroJog = "P910=0.000000P911=0.000000P912=0.000000";

class DiagnosticsTest : public StageraTest {
protected:
    // The lines sent since the mark, as the communication log has them.
    static std::vector<CString> Sent(size_t mark, const char* prefix) {
        std::vector<CString> sent;
        const std::vector<CString> lines = LogLines();
        for (size_t i = mark; i < lines.size(); ++i)
            if (lines[i].Left(4) == "SNT " && lines[i].Mid(4).Left(int(std::strlen(prefix))) == prefix)
                sent.push_back(lines[i].Mid(4));
        return sent;
    }
    // Opens the command window and lets operate work in it; the window is then closed by Cancel.
    void InCommandWindow(const std::function<void(CPmacCommandDlg&)>& operate) {
        bool seen = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CPmacCommandDlg*>(r.window);
            if (!dlg) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            seen = true;
            operate(*dlg);
            return IDCANCEL;
        });
        m_ctrl->ShowCommandWindow();
        EXPECT_TRUE(seen);
    }
    static std::vector<CString> Results(const CPmacCommandDlg& dlg) {
        std::vector<CString> out;
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(CPmacCommandDlg::IDC_RESULTS));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            out.push_back(text);
        }
        return out;
    }
};
}  // namespace

TEST_F(DiagnosticsTest, JogButtonsSendTheJogLineAndClosingStopsIt) {
    LogTraffic();
    Create();
    const size_t mark = LogMark();
    InCommandWindow([&](CPmacCommandDlg& dlg) {
        PressButton(&dlg, CPmacCommandDlg::IDC_PLUS_X);
        EXPECT_TRUE(Sent(mark, "P910=").empty()) << "the jog buttons wait for \"Activate Jog\"";
        PressButton(&dlg, CPmacCommandDlg::IDC_ACTIVATE_JOG);
        EXPECT_TRUE(m_ctrl->Joystick().IsJogActive()) << "the joystick's deflection is not sent meanwhile";
        for (int id : {CPmacCommandDlg::IDC_PLUS_X, CPmacCommandDlg::IDC_PLUS_X, CPmacCommandDlg::IDC_PLUS_Y,
                       CPmacCommandDlg::IDC_MINUS_Y, CPmacCommandDlg::IDC_MINUS_Z, CPmacCommandDlg::IDC_STOP_JOG,
                       CPmacCommandDlg::IDC_MINUS_X})
            PressButton(&dlg, id);
    });
    EXPECT_FALSE(m_ctrl->Joystick().IsJogActive());
    const std::vector<CString> expected = {
        kZeroJog,                                     // "Activate Jog" stops any jogging
        "P910=-50.000000P911=0.000000P912=0.000000",  // "+X"
        kZeroJog,                                     // "+X" again stops X
        "P910=0.000000P911=50.000000P912=0.000000",   // "+Y"
        "P910=0.000000P911=-50.000000P912=0.000000",  // "-Y" while +Y jogs
        "P910=0.000000P911=-50.000000P912=-50.000000",
        kZeroJog,                                     // "0"
        "P910=50.000000P911=0.000000P912=0.000000",   // "-X"
        kZeroJog,                                     // the window closes
    };
    EXPECT_EQ(Sent(mark, "P910="), expected);
}

TEST_F(DiagnosticsTest, TheScrollBarSetsTheJogSpeedWithinItsRange) {
    LogTraffic();
    Create();
    struct Step {
        UINT code;
        UINT pos;
        int speed;
    } steps[] = {
        {SB_THUMBTRACK, 250, 200}, {1, 0, 200} /* line right at the end */, {2, 0, 180}, {SB_THUMBTRACK, 21, 21},
        {0, 0, 20},                {0, 0, 20} /* line left at the start */, {3, 0, 40},
    };
    InCommandWindow([&](CPmacCommandDlg& dlg) {
        PressButton(&dlg, CPmacCommandDlg::IDC_ACTIVATE_JOG);
        PressButton(&dlg, CPmacCommandDlg::IDC_PLUS_Z);
        CWnd* bar = dlg.GetDlgItem(CPmacCommandDlg::IDC_SPEED);
        EXPECT_EQ(dlg.GetJogSpeed(), 50);
        for (const Step& s : steps) {
            const size_t mark = LogMark();
            dlg.OnHScroll(s.code, s.pos, bar);
            EXPECT_EQ(dlg.GetJogSpeed(), s.speed) << s.code << " " << s.pos;
            CString shown;
            dlg.GetDlgItemText(CPmacCommandDlg::IDC_SPEED_TEXT, shown);
            EXPECT_EQ(shown, FormatString("%d", s.speed));
            EXPECT_EQ(Sent(mark, "P910="),
                      std::vector<CString>{FormatString("P910=0.000000P911=0.000000P912=%d.000000", s.speed)});
        }
    });
}

TEST_F(DiagnosticsTest, CommandsAndTheirRepliesAreListed) {
    auto* device = new CScriptedDevice;
    device->replies["ver"] = "1.2.3\r";
    device->replies["date"] = "01/02/2003\r";
    device->replies["type"] = "PMAC1\r";
    device->replies["list"] = "one\rtwo\r\rthree";
    LogTraffic();
    Create(device);
    const size_t mark = LogMark();
    InCommandWindow([&](CPmacCommandDlg& dlg) {
        dlg.SetDlgItemText(CPmacCommandDlg::IDC_COMMAND, "list");
        PressButton(&dlg, CPmacCommandDlg::IDC_SEND);
        EXPECT_EQ(Results(dlg), (std::vector<CString>{"list", "   one", "   two", "   three", " "}));
        CString line;
        dlg.GetDlgItemText(CPmacCommandDlg::IDC_COMMAND, line);
        EXPECT_TRUE(line.IsEmpty());
        PressButton(&dlg, CPmacCommandDlg::IDC_SEND);
        EXPECT_EQ(Results(dlg).size(), 5u) << "an empty line is not sent";

        auto* commands = static_cast<CComboBox*>(dlg.GetDlgItem(CPmacCommandDlg::IDC_COMMAND_LIST));
        ASSERT_EQ(commands->GetCount(), 7);
        commands->SetCurSel(2);  // "Home"
        dlg.OnCommandList();
        EXPECT_EQ(Results(dlg).at(5), "M759=49");
        PressButton(&dlg, CPmacCommandDlg::IDC_CLEAR);
        EXPECT_TRUE(Results(dlg).empty());
    });
    EXPECT_EQ(Sent(mark, "M759="), std::vector<CString>{"M759=49"});
    EXPECT_EQ(Sent(mark, "list"), std::vector<CString>{"list"});

    CString shown[3];
    CModalResponderScope about([&](CModalRequest& r) -> INT_PTR {
        for (int i = 0; i < 3; ++i) r.window->GetDlgItemText(CStageraAboutDlg::IDC_VERSION + i, shown[i]);
        return IDOK;
    });
    m_ctrl->OnAboutBox();
    EXPECT_EQ(shown[0], "1.2.3");
    EXPECT_EQ(shown[1], "PMAC1");
    EXPECT_EQ(shown[2], "01/02/2003");
}

TEST_F(DiagnosticsTest, WithoutADeviceNothingIsSentAndTheAboutBoxSaysSo) {
    auto* device = new CScriptedDevice;
    device->replies["list"] = "one";
    Create(device);
    device->Close();
    InCommandWindow([&](CPmacCommandDlg& dlg) {
        dlg.SendLine("list");
        EXPECT_EQ(Results(dlg), (std::vector<CString>{"list", " "}));
    });
    CString version, date;
    CModalResponderScope about([&](CModalRequest& r) -> INT_PTR {
        r.window->GetDlgItemText(CStageraAboutDlg::IDC_VERSION, version);
        r.window->GetDlgItemText(CStageraAboutDlg::IDC_DATE, date);
        return IDOK;
    });
    m_ctrl->OnAboutBox();
    EXPECT_EQ(version, "Pmac not started");
    EXPECT_TRUE(date.IsEmpty());
}

TEST_F(DiagnosticsTest, TheContextMenuAndTheWindowCommandsReachTheControl) {
    Create();
    std::vector<std::pair<UINT, CString>> items;
    bool commandWindow = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::PopupMenu) {
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) {
                CString text;
                r.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
                items.emplace_back(r.menu->GetMenuItemID(i), text);
            }
            return CStageraClientCtrl::ID_PMAC_COMMAND;
        }
        commandWindow = dynamic_cast<CPmacCommandDlg*>(r.window) != nullptr;
        return IDCANCEL;
    });
    m_ctrl->ShowContextMenu(CPoint(10, 10));
    AfxPumpUntilIdle();
    const std::vector<std::pair<UINT, CString>> expected = {
        {101, "Scale Factors"}, {102, "Joystick Defaults"}, {103, "Master Reset"}, {117, "Pmac Command"},
        {32770, "Debug Logging"}};
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(commandWindow);

    m_ctrl->SendMessage(WM_COMMAND, CStageraClientCtrl::ID_MOTORS_ON, 0);
    Cycle(3);
    EXPECT_TRUE(m_ctrl->IsMotorOn());
    m_ctrl->SendMessage(WM_COMMAND, CStageraClientCtrl::ID_MOTORS_OFF, 0);
    Cycle(3);
    EXPECT_FALSE(m_ctrl->IsMotorOn());
}

TEST_F(DiagnosticsTest, ALeftDoubleClickOpensAndClosesTheStatusWindow) {
    Create();
    Ready();
    m_ctrl->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    CStageraStatusWnd* status = m_ctrl->GetStatusWindow();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->GetSafeHwnd()->isWindow());
    EXPECT_TRUE(status->GetSafeHwnd()->windowFlags() & Qt::WindowStaysOnTopHint);
    Step();
    const std::vector<CStageraStatusWnd::Cell> cells = status->Cells(560);
    ASSERT_EQ(cells.size(), 1u + CStageraStatusWnd::kBits);
    EXPECT_EQ(cells[0].text.Left(2), "i:");
    const CStageraStatusWnd::Cell& motors = cells[1 + PMAC_MOTORS_ON];
    EXPECT_EQ(motors.text, "Motors are On");
    EXPECT_EQ(motors.color, CStageraStatusWnd::kBitSet);
    EXPECT_EQ(motors.x, (PMAC_MOTORS_ON + 1) * 20);
    EXPECT_EQ(cells[1 + PMAC_UNEXPECTED_TRIP].color, CStageraStatusWnd::kBitClear);
    m_ctrl->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(m_ctrl->GetStatusWindow(), nullptr);
}
