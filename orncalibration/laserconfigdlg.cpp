/*
 * Works on the laser state held by the main frame, so most choices act at once and do not wait for
 * OK. Opening the dialog attaches the laser if it is not attached yet, which starts a timed
 * sequence of commands. A display timer polls the frame's latest values, refreshes the fields and
 * counts equal readings for the stability bar. The same pass recomputes the thermal scale, so a
 * new material temperature takes effect without any input.
 */
#include "laserconfigdlg.h"
#include <cstdlib>
#include "commport.h"
#include "dataentry.h"
#include "framework/gui/winapp.h"
#include "mainfrm.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CLaserConfigDlg, CDialog)

namespace {
constexpr UINT_PTR kDisplayTimer = 1, kDsTimer = 2, kCrrtfTimer = 3;
constexpr UINT kDisplayMs = 100, kDsMs = 500, kCrrtfMs = 2000;
constexpr const char* kSettings = "SETTINGS";
constexpr const char* kComPortKey = "OptoDyne COM Port";

struct CMaterial {
    const char* name;
    double coefficient;  // per degree F
};
// The order matters: the combo box is filled from this table, and its index selects the
// coefficient in OnMaterial.
const CMaterial kMaterials[] = {{"Steel 6.7", 6.7e-6}, {"Alum. 13.9", 13.9e-6}, {"Glass 1.7", 1.7e-6}};
}  // namespace

BEGIN_MESSAGE_MAP(CLaserConfigDlg, CDialog)
    ON_BN_CLICKED(IDC_ATTACH_LASER, OnAttachLaser)
    ON_BN_CLICKED(IDC_COMM_PORT, OnCommPort)
    ON_BN_CLICKED(IDC_REVERSE, OnReverse)
    ON_BN_CLICKED(IDC_ALIGNMENT, OnAlignment)
    ON_BN_CLICKED(IDC_SET_TEMP, OnSetTemp)
    ON_BN_CLICKED(IDC_AUTO_UPDATE, OnAutoUpdate)
    ON_CBN_SELCHANGE(IDC_MATERIAL, OnMaterial)
    ON_CBN_SELCHANGE(IDC_DWELL_VALUE, OnDwellValue)
    ON_CBN_SELCHANGE(IDC_DWELL_PRECISION, OnDwellPrecision)
END_MESSAGE_MAP()

CLaserConfigDlg::CLaserConfigDlg(CWnd* pParent) : CDialog(IDD_LASER_CONFIG, pParent) {}

CMainFrame* CLaserConfigDlg::Frame() const { return GetMainFrame(); }

void CLaserConfigDlg::SetAveragingChoice(int count) { m_nAveragingChoice = count == 10 ? 1 : count == 15 ? 2 : 0; }

void CLaserConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STABILITY, m_StabilityBar);
    DDX_Control(pDX, IDC_INTENSITY, m_IntensityBar);
    DDX_Text(pDX, IDC_DISPLACEMENT, m_strDisplacement);
    DDX_Check(pDX, IDC_REVERSE, m_bReverse);
    DDX_Check(pDX, IDC_ALIGNMENT, m_bAlignment);
    DDX_Text(pDX, IDC_CONNECTION, m_strConnection);
    DDX_Radio(pDX, IDC_RADIO_5, m_nAveragingChoice);
    DDX_Check(pDX, IDC_ACTIVATE_AVERAGING, m_bActivateAveraging);
    DDX_CBIndex(pDX, IDC_MATERIAL, m_nMaterial);
}

// The base call comes late on purpose. The combo boxes must have their entries, and the members
// their values, before the first data exchange selects and shows them.
BOOL CLaserConfigDlg::OnInitDialog() {
    CMainFrame* frame = Frame();
    auto* material = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MATERIAL));
    for (const CMaterial& m : kMaterials)
        if (material) material->AddString(m.name);
    m_nStableCount = 0;
    m_dLastValue = 0.0;
    m_nPort = 0;
    m_strDisplacement.Empty();
    if (frame) m_bReverse = frame->m_Laser.m_bReverse;
    auto fill = [this](UINT id, int count, int value) {
        auto* box = dynamic_cast<CComboBox*>(GetDlgItem(int(id)));
        if (!box) return;
        for (int i = 1; i <= count; ++i) box->AddString(std::to_string(i).c_str());
        // Entries start at 1 and indexes at 0, so a dwell value of 20 selects index 19.
        if (value >= 0) box->SetCurSel(value - 1);
    };
    fill(IDC_DWELL_VALUE, 40, m_nDwellValue);
    fill(IDC_DWELL_PRECISION, 6, m_nDwellPrecision);
    const bool attached = frame && frame->IsLaserAttached();
    if (attached) {
        GetDlgItem(IDC_ATTACH_LASER)->EnableWindow(FALSE);
        GetDlgItem(IDC_COMM_PORT)->EnableWindow(FALSE);
        ShowEnvironment();
        m_strConnection = "Connected";
        m_nMaterial = frame->m_nMaterialIndex;
    } else {
        m_strConnection = "Not Connected";
    }
    CDialog::OnInitDialog();
    // The progress bars are tied to their windows by the base call above, so ranges can be set
    // only from here on.
    m_IntensityBar.SetRange(0, 10);
    OnDwellValue();
    OnDwellPrecision();
    UpdateData(FALSE);
    OnMaterial();
    SetTimer(kDisplayTimer, kDisplayMs);
    // The display timer already runs at this point, so the fields are refreshed even if attaching
    // is cancelled or fails.
    if (!attached) OnAttachLaser();
    return TRUE;
}

void CLaserConfigDlg::ShowEnvironment() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    SetDlgItemText(IDC_AIR_TEMP, frame->m_Laser.m_strAirTemp.c_str());
    SetDlgItemText(IDC_AIR_PRESSURE, frame->m_Laser.m_strAirPressure.c_str());
    SetDlgItemText(IDC_MATERIAL_TEMP, frame->m_Laser.m_strMaterialTemp.c_str());
}

void CLaserConfigDlg::OnAttachLaser() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    m_nPort = AfxGetApp()->GetProfileInt(kSettings, kComPortKey, 0);
    // 0 means that no port is stored yet. If the operator then chooses none, attaching ends here.
    if (m_nPort == 0) {
        OnCommPort();
        if (m_nPort == 0) return;
    }
    // A port that does not open leads to one more choice and one more try. Cancelling that choice
    // leaves m_nPort at the stored number, so the open is tried again then too.
    if (!frame->OpenLaserPort()) {
        OnCommPort();
        if (m_nPort == 0 || !frame->OpenLaserPort()) return;
    }
    // Records must be read as plain readings until an ATC update is started.
    frame->m_Laser.m_bATCUpdate = false;
    frame->m_Laser.m_nLastLaserCommand = kLaserSDS;
    frame->SetLaserAttached();
    frame->SendLaserText("SDS");
    // The commands follow one another by time, not by reply: DS goes out about 500 ms after SDS,
    // and the ATC update starts about 2000 ms after it.
    SetTimer(kDsTimer, kDsMs);
    SetTimer(kCrrtfTimer, kCrrtfMs);
    GetDlgItem(IDC_ATTACH_LASER)->EnableWindow(FALSE);
    GetDlgItem(IDC_COMM_PORT)->EnableWindow(FALSE);
}

void CLaserConfigDlg::OnCommPort() {
    const int stored = AfxGetApp()->GetProfileInt(kSettings, kComPortKey, 0);
    CCommPort dlg(this);
    // The profile stores 1 to 4 and the dialog counts 0 to 3, so COM3 is stored as 3 and passed as
    // 2. With nothing stored, -1 goes in, and OK without a choice is refused by the range test
    // below.
    dlg.m_nPort = stored - 1;
    if (dlg.DoModal() != IDOK || dlg.m_nPort < 0 || dlg.m_nPort > 3) return;
    m_nPort = dlg.m_nPort + 1;
    AfxGetApp()->WriteProfileInt(kSettings, kComPortKey, m_nPort);
}

void CLaserConfigDlg::OnTimer(UINT_PTR nIDEvent) {
    // Each timer is stopped as it fires, which makes the two command timers run once.
    // UpdateDisplay sets the display timer again at its end.
    KillTimer(nIDEvent);
    CMainFrame* frame = Frame();
    if (!frame) return;
    switch (nIDEvent) {
    case kDisplayTimer: UpdateDisplay(); break;
    case kDsTimer: frame->SendLaserText("DS"); break;
    case kCrrtfTimer: frame->StartATCUpdate(); break;
    default: break;
    }
}

void CLaserConfigDlg::UpdateDisplay() {
    CMainFrame* frame = Frame();
    if (!frame) return;
    // Any other last command leaves the connection text as it was.
    switch (frame->m_Laser.m_nLastLaserCommand) {
    case kLaserSDS: m_strConnection = "Initializing"; break;
    case kLaserCRRTF: m_strConnection = "ATC Update"; break;
    case kLaserAK:
    case kLaserLY: m_strConnection = "Connected"; break;
    default: break;
    }
    SetDlgItemText(IDC_CONNECTION, m_strConnection.c_str());
    m_strDisplacement = CMainFrame::FormatValue(frame->LaserValue(FALSE));
    SetDlgItemText(IDC_DISPLACEMENT, m_strDisplacement.c_str());
    ShowEnvironment();
    OnMaterial();
    const bool bar = frame->m_Laser.m_nLastLaserCommand == kLaserLY;
    if (bar) {
        // The length of the second field is the signal level here, not its numeric value: a field
        // of 7 characters puts the bar at 7 of 10.
        m_IntensityBar.SetPos(int(frame->m_Laser.m_strSecondField.size()));
    } else {
        SetDlgItemText(IDC_FIELD3, frame->m_Laser.m_strThirdField.c_str());
        SetDlgItemText(IDC_FIELD2, frame->m_Laser.m_strSecondField.c_str());
    }
    m_IntensityBar.ShowWindow(bar ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_FIELD3)->ShowWindow(bar ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_FIELD2)->ShowWindow(bar ? SW_HIDE : SW_SHOW);
    const double value = std::atof(m_strDisplacement.c_str());
    CString before, now;
    // Readings count as equal when they print alike at the dwell precision. With 4 decimals,
    // 1.00001 and 1.00004 both give 1.0000, while 1.00004 and 1.00006 differ although they are
    // closer together.
    before.Format("%.*lf", m_nDwellPrecision, m_dLastValue);
    now.Format("%.*lf", m_nDwellPrecision, value);
    m_nStableCount = before == now ? m_nStableCount + 1 : 0;
    m_dLastValue = value;
    // The count stops at the top of the bar's range. With a dwell value of 20 and a pass every 100
    // ms, a full bar takes at least 2 seconds of equal readings.
    if (m_nStableCount > m_nDwellValue) m_nStableCount = m_nDwellValue;
    m_StabilityBar.SetPos(m_nStableCount);
    SetTimer(kDisplayTimer, kDisplayMs);
}

void CLaserConfigDlg::OnMaterial() {
    CMainFrame* frame = Frame();
    UpdateData(TRUE);
    if (m_nMaterial < 0) {
        m_nMaterial = 0;
        if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MATERIAL))) box->SetCurSel(0);
    }
    // An index past the table gives a coefficient of 0 and so a scale of exactly 1.
    const double coefficient = m_nMaterial < 3 ? kMaterials[m_nMaterial].coefficient : 0.0;
    if (!frame) return;
    // The scale is 1 at 68 degrees F. Steel at 78 degrees gives 1 - 10 * 6.7e-6 = 0.999933.
    frame->m_Laser.m_dLaserScale = 1.0 - (frame->m_Laser.m_dMaterialTemp - 68.0) * coefficient;
    frame->m_nMaterialIndex = m_nMaterial;
    CString scale;
    scale.Format("%.*lf", 7, frame->m_Laser.m_dLaserScale);
    SetDlgItemText(IDC_MTE, scale.c_str());
}

void CLaserConfigDlg::OnSetTemp() {
    CMainFrame* frame = Frame();
    OrnCalibration::CDataEntry entry(this);
    entry.SetRange(40.0, 68.0, 99.0, 4, "Material Temperature", IDS_ENTER_NEW_VALUE, FALSE);
    if (entry.DoModal() != IDOK || !frame) return;
    // The scale uses the full entered value; only the text is cut to three decimals. A later ATC
    // update replaces both.
    frame->m_Laser.m_dMaterialTemp = entry.m_dResult;
    frame->m_Laser.m_strMaterialTemp.Format("%.*lf", 3, entry.m_dResult);
    SetDlgItemText(IDC_MATERIAL_TEMP, frame->m_Laser.m_strMaterialTemp.c_str());
    OnMaterial();
}

int CLaserConfigDlg::DwellChoice(UINT id, int defaultIndex) {
    UpdateData(TRUE);
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(int(id)));
    if (!box) return defaultIndex + 1;
    // With nothing selected the default is made visible in the box too: index 19 stands for 20,
    // index 3 for 4.
    if (box->GetCurSel() < 0) box->SetCurSel(defaultIndex);
    return box->GetCurSel() + 1;
}

void CLaserConfigDlg::OnDwellValue() {
    m_nDwellValue = DwellChoice(IDC_DWELL_VALUE, 19);
    if (CMainFrame* frame = Frame()) frame->m_nDwellValue = m_nDwellValue;
    // The bar's top must equal the dwell value, because UpdateDisplay caps its count there.
    m_StabilityBar.SetRange(0, short(m_nDwellValue));
}

void CLaserConfigDlg::OnDwellPrecision() {
    m_nDwellPrecision = DwellChoice(IDC_DWELL_PRECISION, 3);
    if (CMainFrame* frame = Frame()) frame->m_nDwellPrecision = m_nDwellPrecision;
}

void CLaserConfigDlg::OnReverse() {
    UpdateData(TRUE);
    if (CMainFrame* frame = Frame()) frame->m_Laser.m_bReverse = m_bReverse != FALSE;
}

void CLaserConfigDlg::OnAlignment() {
    UpdateData(TRUE);
    // UpdateDisplay goes by the last command: LY shows the intensity bar, and the others show the
    // second and third fields as text.
    if (CMainFrame* frame = Frame()) frame->SendLaserCommand(m_bAlignment ? kLaserLY : kLaserAK);
}

void CLaserConfigDlg::OnAutoUpdate() {
    if (CMainFrame* frame = Frame()) frame->StartATCUpdate();
}

void CLaserConfigDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}
