/*
 * Turns typed coordinates into table points and hands them to the sender given at construction.
 * Add, Add as IP and OK all go through SendHit, which reads the fields, checks them, converts
 * millimetres, builds the tag, sends the point and lists it. Only OK and Cancel close the dialog,
 * and both store the window placement that OnInitDialog restores.
 */
#include "testpoint.h"
#include "ornvik/model/runstatus.h"
#include <cstdint>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/placement.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

IMPLEMENT_DYNAMIC(CTestPoint, CDialogDefault)

namespace {
using D = CTestPoint;
constexpr const char* kSection = "Settings";
constexpr const char* kPlacementKey = "TestPoint";
constexpr UINT IDS_NOT_A_NUMBER = 900001;     // "The %s field does not hold a number, so no point was sent."
constexpr UINT IDS_NOT_A_STYLUS = 900002;     // the Probe field's
constexpr double kMillimetresPerInch = 25.4;
// Keeps the stylus in the fraction of the tag: stylus 12 on feature 7 gives 7.000012. The largest
// stylus number accepted, 32767, gives 0.032767 and so stays clear of the feature number.
constexpr double kStylusTagFactor = 0.000001;
constexpr int kDecimals = 4;

// Registers the layout under the id that the constructor passes to its base. The control ids here
// must match those in DoDataExchange and the message map.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Manual Test Points",
     300,
     196,
     {
         {DlgItemKind::RText, -1, "X:", 7, 9, 20, 8},
         {DlgItemKind::Edit, D::IDC_X, "", 30, 7, 70, 12},
         {DlgItemKind::RText, -1, "Y:", 7, 25, 20, 8},
         {DlgItemKind::Edit, D::IDC_Y, "", 30, 23, 70, 12},
         {DlgItemKind::RText, -1, "Z:", 7, 41, 20, 8},
         {DlgItemKind::Edit, D::IDC_Z, "", 30, 39, 70, 12},
         {DlgItemKind::RText, -1, "Probe:", 7, 57, 20, 8},
         {DlgItemKind::Edit, D::IDC_PROBE, "", 30, 55, 40, 12},
         {DlgItemKind::RText, -1, "I:", 110, 9, 20, 8},
         {DlgItemKind::Edit, D::IDC_I, "", 133, 7, 70, 12},
         {DlgItemKind::RText, -1, "J:", 110, 25, 20, 8},
         {DlgItemKind::Edit, D::IDC_J, "", 133, 23, 70, 12},
         {DlgItemKind::RText, -1, "K:", 110, 41, 20, 8},
         {DlgItemKind::Edit, D::IDC_K, "", 133, 39, 70, 12},
         {DlgItemKind::CheckBox, D::IDC_METRIC, "Entered as Metric", 133, 56, 90, 10},
         {DlgItemKind::ListBox, D::IDC_LIST, "", 7, 74, 286, 94},
         {DlgItemKind::PushButton, D::IDC_ADD, "Add / Cont.", 7, 175, 60, 14},
         {DlgItemKind::PushButton, D::IDC_ADD_IP, "Add as IP", 73, 175, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 177, 175, 55, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 238, 175, 55, 14},
     }});

CString Decimals(double value) { return FormatString("%.*lf", kDecimals, value); }
}  // namespace

BEGIN_MESSAGE_MAP(CTestPoint, CDialogDefault)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
    ON_BN_CLICKED(IDC_ADD_IP, OnAddIp)
    ON_BN_CLICKED(IDC_METRIC, OnMetric)
END_MESSAGE_MAP()

CTestPoint::CTestPoint(const CRunStatus& run, Sender send)
    : CDialogDefault(IDD, nullptr), m_run(run), m_send(std::move(send)) {}

// Also binds m_list to its control, so the list can be used only after a first exchange has run.
void CTestPoint::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Text(pDX, IDC_X, m_strX);
    DDX_Text(pDX, IDC_Y, m_strY);
    DDX_Text(pDX, IDC_Z, m_strZ);
    DDX_Text(pDX, IDC_PROBE, m_strProbe);
    DDX_Text(pDX, IDC_I, m_strI);
    DDX_Text(pDX, IDC_J, m_strJ);
    DDX_Text(pDX, IDC_K, m_strK);
    DDX_Check(pDX, IDC_METRIC, m_nMetric);
}

BOOL CTestPoint::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_list.ResetContent();
    // Filled in after the base class has set up the controls, hence the explicit UpdateData(FALSE)
    // that shows it.
    m_strProbe = FormatString("%d", TheStylusDb().GetCurrentId());
    UpdateData(FALSE);
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement(kSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    FocusAndSelectAll(IDC_X);
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it choose
    // the control itself.
    return FALSE;
}

// All checks come before the conversion and the send, so a refused entry has no effect beyond its
// message and the moved focus. Fields are checked in the order X, Y, Z, I, J, K and then the
// probe; the first failure ends the call.
bool CTestPoint::SendHit(short type) {
    UpdateData(TRUE);
    double x, y, z, i, j, k;
    const struct {
        int id;
        const char* name;
        const CString& text;
        double& value;
    } fields[] = {{IDC_X, "X", m_strX, x}, {IDC_Y, "Y", m_strY, y}, {IDC_Z, "Z", m_strZ, z},
                  {IDC_I, "I", m_strI, i}, {IDC_J, "J", m_strJ, j}, {IDC_K, "K", m_strK, k}};
    // A slip of the keyboard would otherwise put a hit at the machine's origin into the feature.
    for (const auto& f : fields) {
        // The value is a reference to the local of the same name, so once the loop has finished
        // all six locals are set. An empty field must be refused here too, or its local would be
        // used unset.
        if (AfxParseWholeDouble(f.text, f.value)) continue;
        AfxMessageBox(AfxFormatStringId(IDS_NOT_A_NUMBER, f.name).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(f.id);
        return false;
    }
    long long stylus = 0;
    // Parsed into a wider type first, so that 40000 is refused instead of wrapping to a negative
    // stylus.
    if (!AfxParseWholeInteger(m_strProbe, stylus) || stylus < INT16_MIN || stylus > INT16_MAX) {
        AfxMessageBox(AfxLoadString(IDS_NOT_A_STYLUS).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(IDC_PROBE);
        return false;
    }
    // Only the position is a length; I, J and K stay as typed. The conversion works on the locals,
    // so the fields keep their millimetres and a second Add does not divide twice.
    if (m_nMetric) {
        x /= kMillimetresPerInch;
        y /= kMillimetresPerInch;
        z /= kMillimetresPerInch;
    }
    // During a run the tag carries the programmed feature, as the controller's move tags do.
    double tag = double(stylus) * kStylusTagFactor;
    // masterStep can be null, in which case the tag holds the stylus alone, as it does outside a
    // run.
    if (m_run.Active() && masterStep) tag += masterStep->featureNumber;
    // An empty sender is skipped, since calling an empty std::function throws; the row is still
    // added to the list.
    if (m_send) m_send(CTablePoint(x, y, z, 0.0, type, tag, i, j, k));
    // The row shows inches rounded to four decimals, while the point sent keeps full precision: 1
    // mm is listed as 0.0394.
    m_list.AddString(FormatString("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s", Decimals(x).c_str(), Decimals(y).c_str(),
                                  Decimals(z).c_str(), Decimals(i).c_str(), Decimals(j).c_str(), Decimals(k).c_str(),
                                  type == kMeasuredPoint ? "MP" : "IP", FormatString("%d", int(stylus)).c_str())
                         .c_str());
    FocusAndSelectAll(IDC_X);
    UpdateData(FALSE);
    return true;
}

void CTestPoint::OnAdd() { SendHit(kMeasuredPoint); }

void CTestPoint::OnAddIp() { SendHit(kIntermediatePoint); }

// Only stores the tick. Numbers already typed are not converted; the unit counts when the next
// point is sent.
void CTestPoint::OnMetric() { UpdateData(TRUE); }

// OK sends the fields as a measured point too, even if Add has just sent the same values. If the
// entry is refused the dialog stays open.
void CTestPoint::OnOK() {
    if (!SendHit(kMeasuredPoint)) return;
    SaveWindowPlacement(kSection, kPlacementKey);
    EndDialog(IDOK);
}

// Points already sent with the Add buttons are not taken back.
void CTestPoint::OnCancel() {
    SaveWindowPlacement(kSection, kPlacementKey);
    EndDialog(IDCANCEL);
}
