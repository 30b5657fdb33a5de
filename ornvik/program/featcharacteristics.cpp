/*
 * Shows one feature's name and display states and hands the operator's choices back through the
 * getters. The caller's setters fill the members before the dialog opens. OnInitDialog then
 * replaces the number, description, name, units, coordinates, angles and deleted state with the
 * feature's own, if the id finds one, and UpdateData copies the members to the controls. OnOK
 * copies the controls back into the members, which the caller reads after IDOK. The colour takes
 * another path: OnSetColor writes it to the feature at once, whichever button closes the dialog
 * later.
 */
#include "ornvik/program/featcharacteristics.h"
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/collapsedsize.h"

IMPLEMENT_DYNAMIC(CFeatCharacteristics, CDialogDefault)

namespace {
using D = CFeatCharacteristics;
constexpr UINT IDS_NAME_TIP = 1624;
constexpr int kDefaultPrecisionButton = 3;  // "4"
constexpr const char* kColorSection = "Graphic Settings";

// The order of the radio buttons carries meaning: WS_GROUP starts each group, and DDX_Radio
// numbers the buttons from there in template order, not by control id. The six precision buttons
// must therefore stay in the order 1 to 6, and the "Deleted" box needs its WS_GROUP to end the
// group before it.
const CDialogTemplateRegistration kTemplate({D::IDD, "Feature Properties", 250, 214, {
    {DlgItemKind::LText, -1, "Feature No:", 7, 7, 40, 9},
    {DlgItemKind::LText, D::IDC_NUMBER, "", 50, 7, 40, 9},
    {DlgItemKind::LText, -1, "PCS No:", 100, 7, 30, 9},
    {DlgItemKind::LText, D::IDC_PCS, "", 133, 7, 30, 9},
    {DlgItemKind::LText, D::IDC_DESCRIPTION, "", 7, 19, 236, 9, SS_NOPREFIX},
    {DlgItemKind::GroupBox, -1, "Enter the name to be used for this feature.", 7, 31, 236, 30},
    {DlgItemKind::Edit, D::IDC_NAME, "", 14, 43, 222, 12},
    {DlgItemKind::DefPushButton, IDOK, "OK", 80, 66, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 136, 66, 50, 14},
    {DlgItemKind::PushButton, D::IDC_REMOVE, "&Remove", 192, 66, 50, 14},
    {DlgItemKind::LText, D::IDC_LINE, "", 7, 85, 236, 1},
    {DlgItemKind::GroupBox, -1, "Feature States", 7, 89, 150, 118},
    {DlgItemKind::RadioButton, D::IDC_INCH, "Inch", 14, 101, 60, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_METRIC, "Metric", 80, 101, 60, 10},
    {DlgItemKind::RadioButton, D::IDC_CARTESIAN, "Cartesian", 14, 115, 60, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_POLAR, "Polar", 80, 115, 60, 10},
    {DlgItemKind::RadioButton, D::IDC_DECIMAL, "Decimal Degree", 14, 129, 64, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_DMS, "Degree Minute Seconds", 80, 129, 74, 10},
    {DlgItemKind::RadioButton, D::IDC_PHI_THETA, "Phi / Theta", 14, 143, 64, 10, WS_GROUP, true},
    {DlgItemKind::RadioButton, D::IDC_PROJECTION, "Projection Angles", 80, 143, 74, 10, 0, true},
    {DlgItemKind::CheckBox, D::IDC_DELETED, "Deleted", 14, 157, 60, 10, WS_GROUP},
    {DlgItemKind::CheckBox, D::IDC_DISPLAY, "Display in Graphics", 80, 157, 74, 10},
    {DlgItemKind::PushButton, D::IDC_SET_COLOR, "Set Color", 14, 185, 60, 14},
    {DlgItemKind::GroupBox, -1, "Precision", 163, 89, 80, 118},
    {DlgItemKind::RadioButton, D::IDC_PRECISION1, "1", 170, 101, 30, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_PRECISION2, "2", 170, 115, 30, 10},
    {DlgItemKind::RadioButton, D::IDC_PRECISION3, "3", 170, 129, 30, 10},
    {DlgItemKind::RadioButton, D::IDC_PRECISION4, "4", 205, 101, 30, 10},
    {DlgItemKind::RadioButton, D::IDC_PRECISION5, "5", 205, 115, 30, 10},
    {DlgItemKind::RadioButton, D::IDC_PRECISION6, "6", 205, 129, 30, 10},
    {DlgItemKind::PushButton, D::IDC_RESET, "Reset", 170, 185, 66, 14},
}});

// Taken from the first opening of the program's run.
CCollapsedSize g_sizes;

// Turns a precision into the zero-based button index: 1 gives 0 and 6 gives 5, while 0 or 7 falls
// back to 3, the button labelled "4". GetPrecision adds the 1 again.
int PrecisionButton(int precision) { return precision >= 1 && precision <= 6 ? precision - 1 : kDefaultPrecisionButton; }

// Gives exactly 0 or 1, so the result serves both as a check box state and as the index of the
// first or second radio button of a pair.
int Bit(const ent_tp& f, DWORD bit) { return f.flags.TestBits(bit) ? 1 : 0; }

// Components are clamped to 0..1 before scaling, so none can spill into a neighbouring byte of the
// colour. The result is rounded down: 0.5 gives 127.5 and so 127, and 1.2 gives 255.
COLORREF ToColorRef(const double rgb[3]) {
    auto c = [](double v) { return int(std::floor((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0)); };
    return RGB(c(rgb[0]), c(rgb[1]), c(rgb[2]));
}
}  // namespace

BEGIN_MESSAGE_MAP(CFeatCharacteristics, CDialogDefault)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_RESET, OnReset)
    ON_BN_CLICKED(IDC_SET_COLOR, OnSetColor)
END_MESSAGE_MAP()

CFeatCharacteristics::CFeatCharacteristics(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

// The feature itself is not held, only its id; Feature() searches again on every use. The program
// must stay alive as long as the dialog is used.
void CFeatCharacteristics::SetFeature(MainObject* program, int uniqueId) {
    m_pProgram = program;
    m_nUniqueId = uniqueId;
}

void CFeatCharacteristics::SetPrecision(int precision) { m_nPrecision = PrecisionButton(precision); }

void CFeatCharacteristics::SetNumberText(int pcsNumber) { m_strPcs = FormatString("%d", pcsNumber); }

// Copies the three values, so the caller's array need not outlive the call.
void CFeatCharacteristics::SetDefaultColor(const double rgb[3]) {
    for (int i = 0; i < 3; ++i) m_defaultColor[i] = rgb[i];
}

// An id of 0 stands for no feature. The result can be null, and each caller has to handle that.
ent_tp* CFeatCharacteristics::Feature() const {
    return m_pProgram && m_nUniqueId ? m_pProgram->FindFeatureById(m_nUniqueId) : nullptr;
}

// Runs in both directions. For a radio group the member is the index of the checked button, and -1
// means that none is checked, which is how units, coordinates and angles start when there is no
// feature.
void CFeatCharacteristics::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_PCS, m_strPcs);
    DDX_Radio(pDX, IDC_INCH, m_nUnits);
    DDX_Radio(pDX, IDC_CARTESIAN, m_nCoordinates);
    DDX_Radio(pDX, IDC_DECIMAL, m_nAngles);
    DDX_Radio(pDX, IDC_PHI_THETA, m_nAngleKind);
    DDX_Check(pDX, IDC_DELETED, m_bDeleted);
    DDX_Check(pDX, IDC_DISPLAY, m_bDisplay);
    DDX_Radio(pDX, IDC_PRECISION1, m_nPrecision);
}

BOOL CFeatCharacteristics::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_NAME))) {
        // The limit applies to typing only, not to text set by the program, so the stored name is
        // cut to the same length below.
        name->LimitText(kMaxName);
        m_toolTip.AddTool(name, AfxLoadString(IDS_NAME_TIP).c_str());
    }
    SetDialogSize();
    // Without a feature the members keep what the caller set or their initial values, and the
    // dialog still opens.
    const ent_tp* feature = Feature();
    if (feature) {
        m_strNumber = FormatString("%d", int(feature->GetUniqueId()));
        m_strDescription = feature->GetDescription(false, true, true, 0, false, true);
        m_strName = feature->description.Left(kMaxName);
        m_nUnits = Bit(*feature, Bitflags::Metric);
        m_nCoordinates = Bit(*feature, Bitflags::Polar);
        m_nAngles = Bit(*feature, Bitflags::DMS);
        m_bDeleted = Bit(*feature, Bitflags::Deleted);
    }
    // These two buttons are hidden but still take part in the data exchange, so the kind given to
    // SetAngleKind comes back from GetAngleKind.
    for (int id : {int(IDC_PHI_THETA), int(IDC_PROJECTION)})
        if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(SW_HIDE);
    // A feature that others use, or one locked in a library block, cannot be deleted here.
    if (CWnd* deleted = GetDlgItem(IDC_DELETED))
        deleted->ShowWindow(ent_tp::IsDeletable(feature) ? SW_SHOW : SW_HIDE);
    // Must follow the assignments above; the exchange made by the base class ran before the
    // feature was read.
    UpdateData(FALSE);
    return TRUE;
}

// Called only while the dialog opens, so SetExpanded and SetCollapsed have to be called before
// that to take effect.
void CFeatCharacteristics::SetDialogSize() { ApplyCollapsedSize(*this, g_sizes, IDC_LINE, m_bExpanded); }

// If the exchange fails, the dialog stays open; the caller never gets IDOK with members that were
// not read.
void CFeatCharacteristics::OnOK() {
    if (!UpdateData(TRUE)) return;
    CDialogDefault::OnOK();
}

void CFeatCharacteristics::OnCancel() { CDialogDefault::OnCancel(); }

void CFeatCharacteristics::OnRemove() {
    // The states stay as the feature has them: the name alone goes.
    m_strName.Empty();
    // Ends the dialog without going through OnOK, whose UpdateData(TRUE) would read the edit field
    // back over the emptied name. The caller sees IDOK with an empty name.
    EndDialog(IDOK);
}

// Puts the precision back to the one set for the feature's units. The units come from the
// feature's stored flag, not from the radio button now checked, and inch is used when there is no
// feature. A tolerance column out of range becomes 0, which keeps the array reads in bounds. A
// metric feature in column 0 reads "Metric Precision 0" and falls back to metricPrecision[0].
void CFeatCharacteristics::OnReset() {
    const ent_tp* feature = Feature();
    const bool metric = feature && feature->flags.TestBits(Bitflags::Metric);
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    const char* format = metric ? "Metric Precision %d" : "Inch Precision %d";
    const int fallback = metric ? metricPrecision[column] : inchPrecision[column];
    const int precision = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", FormatString(format, column).c_str(), fallback);
    // Reads the other controls first; otherwise the UpdateData(FALSE) below would overwrite a name
    // or state the operator has just changed.
    UpdateData(TRUE);
    m_nPrecision = PrecisionButton(precision);
    UpdateData(FALSE);
}

void CFeatCharacteristics::OnSetColor() {
    ent_tp* feature = Feature();
    if (!feature) return;
    double rgb[3];
    // The feature may have no attribute array yet; OrEmpty covers that case, and the default
    // colour is then offered.
    CDataArray::OrEmpty(feature->attributes).GetAttribVectorOr(kKeyColour, m_defaultColor, rgb);
    COLORREF custom[CColorDialog::kCustomColors];
    // A custom colour never stored before reads as 16777215, which is white.
    for (int i = 0; i < CColorDialog::kCustomColors; ++i)
        custom[i] = COLORREF(AfxGetProfile().GetProfileDouble(kColorSection, FormatString("Feature Colors CC %d", i).c_str(),
                                                              16777215.0));
    CColorDialog dialog(ToColorRef(rgb), CC_FULLOPEN | CC_RGBINIT, this);
    // The colour dialog works directly on this array, so it must live until DoModal returns. It
    // then holds the operator's custom colours, ready to be stored below.
    dialog.m_cc.lpCustColors = custom;
    // Cancel leaves both the feature and the stored custom colours as they were.
    if (dialog.DoModal() != IDOK) return;
    const COLORREF chosen = dialog.GetColor();
    // Has to come before the attributes are dereferenced, since a feature without any has no
    // array.
    feature->CreateDataArray();
    // Bytes go back to the range 0 to 1, so 51 is stored as 0.2.
    feature->attributes->SetAttribXYZ(kKeyColour, GetRValue(chosen) / 255.0, GetGValue(chosen) / 255.0,
                                      GetBValue(chosen) / 255.0);
    for (int i = 0; i < CColorDialog::kCustomColors; ++i)
        AfxGetProfile().WriteProfileDouble(kColorSection, FormatString("Feature Colors CC %d", i).c_str(), double(custom[i]));
}
