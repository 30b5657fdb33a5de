// The touch-scan dialogs' common part.
#include "scandialog.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

namespace {
constexpr UINT kIdsNewValue = 624;
constexpr int kDecimals = 4;
}  // namespace

BEGIN_MESSAGE_MAP(CScanDialog, CDialogDefault)
    ON_COMMAND(ID_STANDOFF, OnStandoff)
    ON_COMMAND(ID_OVERTRAVEL, OnOverTravel)
    ON_COMMAND(ID_JOYSTICK_MODE, OnJoystickMode)
    ON_COMMAND(ID_TARGET_HOMING, OnTargetHoming)
END_MESSAGE_MAP()

CScanDialog::CScanDialog(UINT idd, int gridControl, CScanHost& host, int kind, CWnd* parent)
    : CDialogDefault(idd, parent), m_host(host), m_scan(host, *this, kind), m_gridControl(gridControl) {}

// The result reports only whether the menu resource loaded; without a first submenu the extra
// items are skipped and it is still true.
bool CScanDialog::LoadScanMenu(CMenu& menu) {
    // Menu 887 is the automatic features' "&DCC Settings"; the scans add the joystick and target homing.
    if (!menu.LoadMenu(IDR_MENU)) return false;
    if (CMenu* dcc = menu.GetSubMenu(0)) {
        dcc->AppendMenu(MF_SEPARATOR);
        dcc->AppendMenu(MF_STRING, ID_JOYSTICK_MODE, "Joystick Mode");
        dcc->AppendMenu(MF_STRING, ID_TARGET_HOMING, "Target Homing");
    }
    return true;
}

BOOL CScanDialog::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (LoadScanMenu(m_menu)) SetMenu(&m_menu);
    // GetUnitFactor receives the address of a local copy of the flag word, not of the system state
    // itself.
    DWORD flags = systemState.generalFlags.GetWord();
    m_scan.OnInitDialog(GetUnitFactor(&flags));
    SetInitialValue(m_scan.unitFactor);
    RegisterHotKey(this, kHotKeyF2, 0, VK_F2);
    // A derived dialog that clears m_f5 beforehand leaves F5 unregistered; F2 is registered
    // regardless.
    if (m_f5) RegisterHotKey(this, kHotKeyF5, 0, VK_F5);
    ShowGridDistance();
    return TRUE;
}

// The dialog object outlives its window, so the grid distance is saved and the host's scan points
// are emptied here and not in a destructor.
void CScanDialog::OnDestroy() {
    CDialogDefault::OnDestroy();
    m_scan.SaveGridDistance();
    m_host.ScanPoints().clear();
    UnregisterHotKey(this, kHotKeyF2);
    UnregisterHotKey(this, kHotKeyF5);
}

// Text sent while no window exists is dropped, which lets the scan report through this view
// whether or not the dialog is open.
void CScanDialog::ShowText(int control, const CString& text) {
    if (GetSafeHwnd()) SetDlgItemText(control, text.c_str());
}

// On cancel, entered keeps the caller's value.
bool CScanDialog::EnterValue(double minimum, double value, double maximum, UINT promptId, double& entered) {
    CDataEntry entry(this);
    entry.SetValueAndRange(minimum, value, maximum, kDecimals, promptId, kIdsNewValue);
    if (entry.DoModal() != IDOK) return false;
    entered = entry.GetValue();
    return true;
}

void CScanDialog::CloseScan() {
    if (GetSafeHwnd()) EndDialog(IDCANCEL);
}

// Hot keys arrive as window messages carrying the registered id in wParam; they end here and do
// not reach the base class.
LRESULT CScanDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        OnHotKey(int(wParam));
        return 0;
    }
    return CDialogDefault::WindowProc(message, wParam, lParam);
}

void CScanDialog::OnHotKey(int id) {
    if (id == kHotKeyF2) m_host.DrivePendingPath();
    else if (id == kHotKeyF5) OnCaptureComplete();
}

// The whole text must parse, so "5mm" and an empty field are refused, as are 0 and negatives. The
// comparison is written as !(value > 0.0) so that NaN fails too. On refusal the field is rewritten
// from the stored distance. With a unit factor of 25.4, "2.54" is stored as 0.1.
bool CScanDialog::ReadGridDistance() {
    CString text;
    GetDlgItemText(m_gridControl, text);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const bool number = end != text.c_str() && *end == '\0';
    if (!number || !(value > 0.0)) {
        m_host.ShowMessage(FormatString("The grid distance \"%s\" is not a length above 0: the grid distance "
                                        "stays %.4f.",
                                        text.c_str(), m_scan.gridDistance * m_scan.unitFactor));
        ShowGridDistance();
        return false;
    }
    m_scan.gridDistance = value / m_scan.unitFactor;
    return true;
}

void CScanDialog::ShowGridDistance() { SetDlgItemText(m_gridControl, m_scan.FormatLength(m_scan.gridDistance).c_str()); }

// Also copies the box into m_scan.constantClearance, so calling this updates the scan as well as
// the buttons. Ids without a control are skipped.
void CScanDialog::ShowRunTools(std::initializer_list<int> buttons) {
    m_scan.constantClearance = IsDlgButtonChecked(IDC_CONSTANT_Z) != 0;
    for (int id : buttons)
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(m_scan.constantClearance ? SW_HIDE : SW_SHOW);
}

// A count of 0 leaves the previous cloud size on display, while the warning line still reports it.
void CScanDialog::ShowPathCount(int count) {
    if (count > 0) ShowText(CScanSubClass::IDC_CLOUD_SIZE, FormatString("%d", count));
    m_scan.ShowWarningCount(142, count);
}

void CScanDialog::OnJoystickMode() { m_host.ReturnToJoystick(3); }

void CScanDialog::OnTargetHoming() { m_host.ToggleTargetHoming(); }

void CScanDialog::OnExecute() {
    // The box is read again just before the run. The GetDlgItem test matters for dialogs without
    // it: a missing button reads as unchecked and would clear the stored setting.
    if (GetDlgItem(IDC_CONSTANT_Z)) m_scan.constantClearance = IsDlgButtonChecked(IDC_CONSTANT_Z) != 0;
    m_scan.OnExecute();
}
