/*
 * Lets the user pick a feature by number, name or slider and shows it twice: as stored, and as it
 * would come out when recalled in the current coordinate system. A successful pick runs
 * DisplayFeature, which loads the feature, makes a working copy of it and fills the stored side,
 * and then PreviewRecall, which may rewrite that copy and fills the change side. Clicking an
 * option repeats only PreviewRecall. Both write into string members that Show moves to the
 * controls in one exchange. While m_bExchanging is set, the edit and option handlers do nothing,
 * so filling a control cannot start another pick.
 */
#include "ornvik/construct/featurerecall.h"
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructhost.h"
#include "ornvik/construct/recall.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/viewrefreshfordialogs.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CFeatureRecall, CDialogDefault)

namespace {
constexpr UINT kIdsOutOfRange = 1175, kIdsNumberNote = 1087, kIdsNameNote = 91, kIdsSliderTip = 1127;
constexpr UINT kIdsX = 1039, kIdsY = 1040, kIdsZ = 1041, kIdsXY = 1042, kIdsZX = 1043, kIdsYZ = 1044, kIds3D = 1053;
constexpr UINT kIdsPair = 90, kIdsNotForRecall = 1459;
// Compared with the subMethodId of an angle feature that has no plane letter A, B or C: a match
// lists three plane angles, anything else the single Theta line.
constexpr int kProjectionAngles = 684;

using R = CFeatureRecall;
// Only the X button carries WS_GROUP, so DDX_Radio treats the eight buttons as one choice and
// m_nOption runs from 0 to 7 in this order: 0 to 3 are X, Y, Z and 3D, 4 to 7 the tangent points.
// Moving a button changes what the stored number means in every method that tests it.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::Edit, R::IDC_NUMBER, "", 7, 7, 40, 13},
        {DlgItemKind::LText, -1, "<-- Enter Feature No. to Recall", 52, 9, 120, 10},
        {DlgItemKind::Edit, R::IDC_NAME, "", 7, 24, 80, 13},
        {DlgItemKind::LText, -1, "<- Feature name", 92, 26, 80, 10},
        {DlgItemKind::GroupBox, -1, "", 180, 4, 90, 32},
        {DlgItemKind::LText, -1, "Valid Range:", 185, 13, 45, 10},
        {DlgItemKind::LText, R::IDC_FROM, "From", 232, 13, 16, 10},
        {DlgItemKind::LText, R::IDC_TO, "To", 250, 13, 16, 10},
        {DlgItemKind::CText, CDialogDefault::IDC_NOTE, "", 7, 41, 263, 18, SS_CENTER | SS_SUNKEN},
        {DlgItemKind::GroupBox, R::IDC_PREVIEW_GROUP, "Feature Preview", 7, 62, 130, 60},
        {DlgItemKind::GroupBox, R::IDC_CHANGE_GROUP, "Recall Changes", 140, 62, 130, 60},
        {DlgItemKind::GroupBox, R::IDC_AXIS_GROUP, "Axis", 7, 125, 130, 30},
        // The eight options are one group: nothing may stand between them.
        {DlgItemKind::GroupBox, R::IDC_TANGENT_GROUP, "Tangent Points", 140, 125, 130, 62},
        {DlgItemKind::RadioButton, R::IDC_OPTION_X, "X", 12, 138, 28, 10, WS_GROUP | BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_OPTION_Y, "Y", 42, 138, 28, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_OPTION_Z, "Z", 72, 138, 28, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_OPTION_3D, "3D", 102, 138, 30, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_TANGENT_1, "", 145, 136, 120, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_TANGENT_2, "", 145, 148, 120, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_TANGENT_3, "", 145, 160, 120, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::RadioButton, R::IDC_TANGENT_4, "", 145, 172, 120, 10, BS_AUTORADIOBUTTON},
        {DlgItemKind::Slider, CDialogDefault::IDC_SLIDER1, "", 7, 195, 263, 16},
        {DlgItemKind::LText, R::IDC_SLIDER_FROM, "", 7, 212, 20, 10},
        {DlgItemKind::RText, R::IDC_SLIDER_TO, "", 250, 212, 20, 10},
        {DlgItemKind::DefPushButton, IDOK, "OK", 7, 226, 50, 14},
        {DlgItemKind::PushButton, R::IDC_UPDATE, "&Update", 113, 226, 50, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 220, 226, 50, 14},
    };
    // Adds four rows at y = 74, 85, 96 and 107. Preview ids alternate label and value, so row 2
    // uses IDC_PREVIEW_FIRST + 4 and + 5, while the change labels and change values are two
    // separate runs of four ids. DoDataExchange relies on both layouts.
    for (int line = 0; line < 4; ++line) {
        const short y = short(74 + line * 11);
        items.push_back({DlgItemKind::LText, R::IDC_PREVIEW_FIRST + 2 * line, "", 12, y, 45, 10});
        items.push_back({DlgItemKind::RText, R::IDC_PREVIEW_FIRST + 2 * line + 1, "", 60, y, 72, 10});
        items.push_back({DlgItemKind::LText, R::IDC_CHANGE_LABEL_FIRST + line, "", 145, y, 45, 10});
        items.push_back({DlgItemKind::RText, R::IDC_CHANGE_VALUE_FIRST + line, "", 193, y, 72, 10});
    }
    return items;
}

// A namespace-scope object, so the item list is built and handed over during static
// initialisation. The IDD given here must stay the one the constructor passes to CDialogDefault.
const CDialogTemplateRegistration kTemplate({CFeatureRecall::IDD, "ORN-Plus© Feature Recall", 277, 247, Items()});

// Gives null without a document. Callers test the result before searching it, and treat null like
// a feature that was not found.
const MainObject* Program(const CInspectionDocument* document) {
    return document ? document->GetProgramObject(1) : nullptr;
}

// A tolerance column outside the table falls back to column 0, which keeps the index inside
// anglePrecision: -1 reads entry 0, as does kToleranceColumns itself.
int AnglePrecision() {
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return anglePrecision[column];
}

// A value outside 1 to 20 becomes 1, not the nearer limit: 25 gives 1 and so does 0. Text
// formatted through here therefore has at least one decimal.
int Clamped(int p) { return p >= 1 && p <= 20 ? p : 1; }

// Output n at the linear display precision, or with angle at the angle precision; polar angles signed.
CString Value(const ent_tp& f, int n, bool angle = false, bool sign = false) {
    return f.FormatOutputValue(n, angle ? AnglePrecision() : displayPrecision, sign || n == 16, angle, false);
}
CString Label(UINT id) { return AfxLoadString(id); }

// Per tangent-point button, its two coordinates: the output, whether it is moved by the radius, and which way.
struct TangentPart {
    // Output number as FormatShifted takes it: 0, 1 and 2 are the X, Y and Z outputs. The flag
    // plus has a meaning only when shift is set; otherwise the coordinate is used as it is.
    int n;
    bool shift, plus;
};
using TangentTable = TangentPart[4][2];
// Rows follow the buttons, tangent 1 to 4. For a centre at X 10, Y 20 and a radius of 5 they give
// (10, 25), (15, 20), (10, 15) and (5, 20).
constexpr TangentTable kTangentXY = {{{0, false, false}, {1, true, true}}, {{0, true, true}, {1, false, false}},
                                     {{0, false, false}, {1, true, false}}, {{0, true, false}, {1, false, false}}};
// Pairs are in the order Z, X here, matching the ZX labels. With Z 30, X 10 and radius 5 the rows
// give (35, 10), (30, 15), (25, 10) and (30, 5).
constexpr TangentTable kTangentZX = {{{2, true, true}, {0, false, false}}, {{2, false, false}, {0, true, true}},
                                     {{2, true, false}, {0, false, false}}, {{2, false, false}, {0, true, false}}};
// Pairs are Y, Z: the first row raises Z by the radius, the second raises Y, the third lowers Z
// and the fourth lowers Y.
constexpr TangentTable kTangentYZ = {{{1, false, false}, {2, true, true}}, {{1, true, true}, {2, false, false}},
                                     {{1, false, false}, {2, true, false}}, {{1, true, false}, {2, false, false}}};
// Only the plane codes 2, 4 and 6 have a table. Any other code, including the letters A, B and C,
// gives null, which callers must test before indexing.
const TangentTable* TangentTableOf(char plane) {
    return plane == '2' ? &kTangentXY : plane == '4' ? &kTangentZX : plane == '6' ? &kTangentYZ : nullptr;
}
}  // namespace

// EN_CHANGE also arrives when the program itself sets the text of an edit, which is why the two
// change handlers test m_bExchanging. The eight option buttons share one handler because the
// chosen index is read back through DDX_Radio, not from the id of the button.
BEGIN_MESSAGE_MAP(CFeatureRecall, CDialogDefault)
    ON_EN_CHANGE(IDC_NUMBER, OnNumberChanged)
    ON_EN_CHANGE(IDC_NAME, OnNameChanged)
    ON_EN_SETFOCUS(IDC_NUMBER, OnNumberFocus)
    ON_EN_SETFOCUS(IDC_NAME, OnNameFocus)
    ON_BN_CLICKED(IDC_OPTION_X, OnOptionClicked)
    ON_BN_CLICKED(IDC_OPTION_Y, OnOptionClicked)
    ON_BN_CLICKED(IDC_OPTION_Z, OnOptionClicked)
    ON_BN_CLICKED(IDC_OPTION_3D, OnOptionClicked)
    ON_BN_CLICKED(IDC_TANGENT_1, OnOptionClicked)
    ON_BN_CLICKED(IDC_TANGENT_2, OnOptionClicked)
    ON_BN_CLICKED(IDC_TANGENT_3, OnOptionClicked)
    ON_BN_CLICKED(IDC_TANGENT_4, OnOptionClicked)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDOK, OnOk)
END_MESSAGE_MAP()

CFeatureRecall::CFeatureRecall(const CPcsTable& pcs, CWnd* pParent, const CConstructHost* host,
                               const CInspectionDocument* document, CViewRefreshForDialogs* views)
    : CDialogDefault(IDD, pParent), m_pHost(host), m_pcs(pcs), m_pDocument(document), m_pViews(views) {}

// Defined here, where ent_tp is a complete type, because the unique_ptr holding the working copy
// needs that to delete it.
CFeatureRecall::~CFeatureRecall() = default;

// Has to run before the dialog is shown: OnInitDialog takes the slider's upper end from m_nMax and
// loads the feature in m_nFeature. The last number of the range is therefore the one selected at
// the start.
void CFeatureRecall::SetRange(int first, int last, UINT promptId) {
    m_nFrom = first;
    m_nTo = last;
    m_nMax = std::int16_t(last);
    m_nFeature = last;
    m_strText[12] = AfxLoadString(promptId);
}

// Fixed slots of m_strText are used: 4 to 11 are the four preview rows as label and value pairs,
// 12 is the note and 13 the preview caption. Since the exchange runs both ways, UpdateData(TRUE)
// also reads all these texts back from the controls and overwrites members that were changed but
// not yet shown.
void CFeatureRecall::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    m_bExchanging = true;
    DDX_Text(pDX, IDC_NUMBER, m_nFeature);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_FROM, m_nFrom);
    DDX_Text(pDX, IDC_SLIDER_FROM, m_nFrom);
    DDX_Text(pDX, IDC_TO, m_nTo);
    DDX_Text(pDX, IDC_SLIDER_TO, m_nTo);
    for (int i = 0; i < 8; ++i) DDX_Text(pDX, IDC_PREVIEW_FIRST + i, m_strText[4 + i]);
    DDX_Text(pDX, IDC_NOTE, m_strText[12]);
    DDX_Text(pDX, IDC_PREVIEW_GROUP, m_strText[13]);
    DDX_Text(pDX, IDC_CHANGE_GROUP, m_strChangeCaption);
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, IDC_CHANGE_LABEL_FIRST + i, m_strChangeLabel[i]);
        DDX_Text(pDX, IDC_CHANGE_VALUE_FIRST + i, m_strChangeValue[i]);
        DDX_Text(pDX, kOptionIds[i], m_strOptionCaption[i]);
        DDX_Text(pDX, kOptionIds[4 + i], m_strTangentCaption[i]);
    }
    DDX_Text(pDX, IDC_AXIS_GROUP, m_strAxisGroupCaption);
    // Stores the index within the button group, so the tangent buttons arrive as 4 to 7. With no
    // button pressed the value is -1.
    DDX_Radio(pDX, IDC_OPTION_X, m_nOption);
    m_bExchanging = false;
}

// The tooltip gets the message before the base class, which may consume it.
BOOL CFeatureRecall::PreTranslateMessage(MSG* pMsg) {
    m_ToolTip.RelayEvent(pMsg);
    return CDialogDefault::PreTranslateMessage(pMsg);
}

// The copy is created only after the base call. Change messages raised while the base class fills
// the controls therefore find m_pCopy null and are dropped, and the first feature is loaded by the
// explicit call at the end.
BOOL CFeatureRecall::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_pCopy = std::make_unique<ent_tp>();
    m_pSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER1));
    if (m_pSlider) {
        m_pSlider->SetRange(1, m_nMax, FALSE);
        m_pSlider->SetTicFreq(1);
        m_pSlider->SetPos(1);
    }
    m_ToolTip.Create(this);
    m_ToolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    m_ToolTip.AddTool(GetDlgItem(IDC_NUMBER), kIdsNumberNote);
    if (m_pSlider) m_ToolTip.AddTool(m_pSlider, kIdsSliderTip);
    for (int i = 0; i < 4; ++i) m_strChangeLabel[i].Empty(), m_strChangeValue[i].Empty();
    // Stops before entry 12, so the prompt loaded by SetRange survives and the next Show displays
    // it.
    for (int i = 0; i < 12; ++i) m_strText[i].Empty();
    for (int id = IDC_PREVIEW_FIRST; id < IDC_PREVIEW_FIRST + 8; ++id) GetDlgItem(id)->EnableWindow(!m_bNoPreview);
    GetDlgItem(IDC_PREVIEW_GROUP)->EnableWindow(!m_bNoPreview);
    // The Update button appears only when m_bNoPreview is set, the same condition OnUpdate tests.
    GetDlgItem(IDC_UPDATE)->ShowWindow(m_bNoPreview ? SW_SHOW : SW_HIDE);
    Show();
    // Called directly because the change message caused by Show is ignored while m_bExchanging is
    // set. It reads the number Show has just written and loads that feature.
    OnNumberChanged();
    return result;
}

// Moves members to controls. Setting an edit's text sends its change message at once, so without
// the flag OnNumberChanged or OnNameChanged would run in the middle of the exchange and start a
// new lookup.
void CFeatureRecall::Show() {
    m_bExchanging = true;
    UpdateData(FALSE);
    m_bExchanging = false;
}

// Reads the number, checks it and then updates slider, texts and both sides of the dialog. It does
// nothing while an exchange is running or when there is no working copy, which is the state before
// initialisation and after closing.
void CFeatureRecall::OnNumberChanged() {
    if (m_bExchanging || !m_pCopy) return;
    const int before = m_nFeature;
    m_bExchanging = true;
    const BOOL read = UpdateData(TRUE);
    m_bExchanging = false;
    // Text that does not convert to a number puts the previous number back in the field, so the
    // dialog keeps a usable selection.
    if (!read) {
        m_nFeature = before;
        Show();
        return;
    }
    // The lower limit is 1, as on the slider. An out-of-range number is reported and stays in the
    // field, while slider and preview are left as they were.
    if (m_nFeature < 1 || m_nFeature > m_nMax) {
        AfxMessageBox(kIdsOutOfRange, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Setting the position from code sends no scroll message, so OnHScroll does not run as a
    // result.
    if (m_pSlider) m_pSlider->SetPos(m_nFeature);
    m_strName.Empty();
    Show();
    DisplayFeature();
    PreviewRecall();
}

void CFeatureRecall::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    CDialogDefault::OnHScroll(nSBCode, nPos, pScrollBar);
    if (!m_pSlider || !m_pCopy) return;
    // The position is asked from the slider because nPos carries it only for the thumb codes; for
    // arrow keys and page clicks it is not the position.
    m_nFeature = m_pSlider->GetPos();
    Show();
    DisplayFeature();
    PreviewRecall();
}

// Runs on each keystroke, so a name that matches nothing is the normal case while typing. It
// clears the texts without a message box.
void CFeatureRecall::OnNameChanged() {
    if (m_bExchanging || !m_pCopy) return;
    m_bExchanging = true;
    UpdateData(TRUE);
    m_bExchanging = false;
    // Reset after the exchange, because UpdateData has just read the number field into m_nFeature.
    // Without a match the number stays 0 and there is no current feature.
    m_nFeature = 0;
    m_pFeature = nullptr;
    const MainObject* program = Program(m_pDocument);
    const ent_tp* found = program ? program->FindFeatureByName(m_strName) : nullptr;
    if (!found) {
        ClearTexts();
        return;
    }
    m_pFeature = found;
    // The number found by name becomes the selection, since DisplayFeature looks the feature up
    // again by m_nFeature.
    m_nFeature = found->featureNumber;
    if (m_pSlider) m_pSlider->SetPos(m_nFeature);
    Show();
    DisplayFeature();
    PreviewRecall();
}

// Writes the one control directly instead of running a full exchange, which would replace what the
// user is editing. The text is also kept in m_strText[12], so a later Show writes the same note.
void CFeatureRecall::OnNumberFocus() {
    m_strText[12] = AfxLoadString(kIdsNumberNote);
    SetDlgItemText(IDC_NOTE, m_strText[12].c_str());
}

void CFeatureRecall::OnNameFocus() {
    m_strText[12] = AfxLoadString(kIdsNameNote);
    SetDlgItemText(IDC_NOTE, m_strText[12].c_str());
}

// The stored side does not depend on the option clicked, so only the change side is worked out
// again.
void CFeatureRecall::OnOptionClicked() {
    if (!m_bExchanging) PreviewRecall();
}

// With the copy gone, the change, scroll and preview methods return at once, so messages arriving
// while the dialog closes have no effect.
void CFeatureRecall::FreeCopy() { m_pCopy.reset(); }

void CFeatureRecall::SetLine(int line, const CString& label, const CString& value) {
    m_strText[4 + 2 * (line - 1)] = label;
    m_strText[5 + 2 * (line - 1)] = value;
}

// Index 1 is Y or YZ and index 2 is Z or ZX. In this order option i names coordinate i first and
// (i + 1) % 3 second, a rule the preview methods use.
void CFeatureRecall::SetAxisCaptions(bool planes) {
    const UINT ids[3] = {planes ? kIdsXY : kIdsX, planes ? kIdsYZ : kIdsY, planes ? kIdsZX : kIdsZ};
    for (int i = 0; i < 3; ++i) m_strOptionCaption[i] = AfxLoadString(ids[i]);
    m_strOptionCaption[3] = AfxLoadString(kIds3D);
}

// Hides and disables together. With enable3d false the 3D button stays visible but greyed.
void CFeatureRecall::ShowAxisChoices(bool show, bool enable3d) {
    GetDlgItem(IDC_AXIS_GROUP)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_AXIS_GROUP)->EnableWindow(show);
    for (int i = 0; i < 4; ++i) {
        CWnd* button = GetDlgItem(kOptionIds[i]);
        button->ShowWindow(show ? SW_SHOW : SW_HIDE);
        button->EnableWindow(show && (i < 3 || enable3d));
    }
}

// Entries 4 to 7 of kOptionIds are the tangent buttons, so this does not touch the axis buttons
// handled by ShowAxisChoices.
void CFeatureRecall::ShowTangentPoints(bool show) {
    GetDlgItem(IDC_TANGENT_GROUP)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    for (int i = 4; i < 8; ++i) {
        GetDlgItem(kOptionIds[i])->ShowWindow(show ? SW_SHOW : SW_HIDE);
        GetDlgItem(kOptionIds[i])->EnableWindow(show);
    }
}

// Greys the axis choices but leaves them visible, unlike ShowAxisChoices(false), so the selected
// option can still be read. Tangent buttons keep their state.
void CFeatureRecall::DisableAxisChoices() {
    GetDlgItem(IDC_AXIS_GROUP)->EnableWindow(FALSE);
    for (int i = 0; i < 4; ++i) GetDlgItem(kOptionIds[i])->EnableWindow(FALSE);
}

// Empties members and controls together, so the dialog is blank at once without an exchange. For
// the note and the preview caption only the control is cleared: entries 12 and 13 of m_strText
// keep their text, and the next Show writes it again unless it was changed in between.
void CFeatureRecall::ClearTexts() {
    for (int i = 0; i < 4; ++i) {
        m_strTangentCaption[i].Empty();
        SetDlgItemText(kOptionIds[4 + i], "");
        m_strChangeLabel[i].Empty();
        m_strChangeValue[i].Empty();
        SetDlgItemText(IDC_CHANGE_LABEL_FIRST + i, "");
        SetDlgItemText(IDC_CHANGE_VALUE_FIRST + i, "");
    }
    for (int i = 4; i < 12; ++i) m_strText[i].Empty();
    m_strChangeCaption.Empty();
    SetDlgItemText(IDC_CHANGE_GROUP, "");
    for (int id = IDC_PREVIEW_FIRST; id < IDC_PREVIEW_FIRST + 8; ++id) SetDlgItemText(id, "");
    SetDlgItemText(IDC_NOTE, "");
    SetDlgItemText(IDC_PREVIEW_GROUP, "");
}

// Reads the working copy, so the result follows whatever location the copy has at the time of the
// call. An output of 10.5 shifted up by a radius of 2.25 gives 12.750 at three decimals; shorter
// results are padded to five characters.
CString CFeatureRecall::FormatShifted(int n, bool shift, bool plus) const {
    if (!m_pCopy) return CString();
    double value = m_pCopy->GetOutputValue(n, false, false);
    if (shift) value += (plus ? 1.0 : -1.0) * m_pCopy->GetOutputValue(3, false, false);
    return FormatString("%5.*lf", Clamped(displayPrecision), value);
}

// DisplayFeature calls this with the feature's own plane, PreviewCircle with the plane of the
// chosen option after it has moved the copy's location. A plane without a table leaves the
// captions unchanged.
void CFeatureRecall::SetTangentCaptions(char plane) {
    const TangentTable* table = TangentTableOf(plane);
    if (!table) return;
    for (int i = 0; i < 4; ++i) {
        const TangentPart(&parts)[2] = (*table)[i];
        const CString a = FormatShifted(parts[0].n, parts[0].shift, parts[0].plus);
        const CString b = FormatShifted(parts[1].n, parts[1].shift, parts[1].plus);
        m_strTangentCaption[i] = AfxFormatStringId(kIdsPair, a.c_str(), b.c_str());
    }
}

// Loads the feature with the number m_nFeature, replaces the working copy, sets which choices are
// visible, picks the starting option for most kinds and fills the stored side. A number already on
// display returns at once and keeps the existing copy, so callers set m_nFeature first and call
// PreviewRecall afterwards.
void CFeatureRecall::DisplayFeature() {
    if (m_nFeature == m_nShown) return;
    m_nShown = m_nFeature;
    for (int i = 4; i < 12; ++i) m_strText[i].Empty();
    for (CString& caption : m_strTangentCaption) caption.Empty();
    const MainObject* program = Program(m_pDocument);
    m_pFeature = program ? program->FindFeatureByNumber(m_nFeature) : nullptr;
    m_bRecallable = true;
    FreeCopy();
    // A number without a feature still gets an empty copy. The handlers take a null m_pCopy as a
    // sign that the dialog is not running and would stop reacting to input.
    m_pCopy = m_pFeature ? std::make_unique<ent_tp>(*m_pFeature) : std::make_unique<ent_tp>();
    ClearTexts();
    if (!m_pFeature) {
        // A number without a feature previews nothing.
        m_bRecallable = false;
        ShowAxisChoices(false);
        ShowTangentPoints(false);
        m_strText[13].Empty();
        Show();
        return;
    }
    const ent_tp& f = *m_pFeature;
    const bool locked = f.locked == 1;
    m_strText[13] = f.GetDescription(true, true, true, 0, true, true);
    SetDlgItemText(IDC_PREVIEW_GROUP, m_strText[13].c_str());
    // A deleted feature gets only its description as caption; its lines stay empty and the option
    // is not changed.
    if (!f.flags.TestBits(Bitflags::Deleted)) {
        const bool polar = f.flags.TestBits(Bitflags::Polar);
        const char c = f.plane;
        const CString planeLabel = f.GetPlaneName(true);
        // Plane codes 2, 6 and 4 are XY, YZ and ZX, which are options 0, 1 and 2. Any other code
        // keeps the option that was selected before.
        auto byPlane = [&] {
            if (c == '2') m_nOption = 0;
            if (c == '6') m_nOption = 1;
            if (c == '4') m_nOption = 2;
        };
        // Lines of X, Y, Z by the digit axis or letter plane of a point-like feature.
        auto cartesian = [&](char code) {
            // The two directions of one axis share a line: 1 and 9 are -Y and +Y, 2 and 8 are -Z
            // and +Z, 4 and 6 are -X and +X, as LineTag spells them out.
            if (IsOneOf(code, "19")) SetLine(1, Label(kIdsY), Value(f, 1));
            if (IsOneOf(code, "28")) SetLine(1, Label(kIdsZ), Value(f, 2));
            if (IsOneOf(code, "46")) SetLine(1, Label(kIdsX), Value(f, 0));
            if (code == 'A') SetLine(1, Label(kIdsX), Value(f, 0)), SetLine(2, Label(kIdsY), Value(f, 1));
            if (code == 'B') SetLine(1, Label(kIdsY), Value(f, 1)), SetLine(2, Label(kIdsZ), Value(f, 2));
            if (code == 'C') SetLine(1, Label(kIdsZ), Value(f, 2)), SetLine(2, Label(kIdsX), Value(f, 0));
        };
        auto polarOrCartesian = [&] {
            if (polar) {
                SetLine(2, "Pol-R", Value(f, 13));
                SetLine(3, planeLabel, Value(f, 16, true));
            } else if (c == '2') {
                SetLine(2, Label(kIdsX), Value(f, 0)), SetLine(3, Label(kIdsY), Value(f, 1));
            } else if (c == '4') {
                SetLine(2, Label(kIdsZ), Value(f, 2)), SetLine(3, Label(kIdsX), Value(f, 0));
            } else if (c == '6') {
                SetLine(2, Label(kIdsY), Value(f, 1)), SetLine(3, Label(kIdsZ), Value(f, 2));
            } else {
                SetLine(2, Label(kIdsX), Value(f, 0)), SetLine(3, Label(kIdsY), Value(f, 1));
                SetLine(4, Label(kIdsZ), Value(f, 2));
            }
        };
        switch (f.kind) {
        case kKindPoint: {
            // Only points with plane code 5 or D offer a choice of coordinates. They start on 3D,
            // and their buttons name planes instead of axes when the point is not polar.
            const bool solid = IsOneOf(c, "5D");
            ShowTangentPoints(false);
            ShowAxisChoices(solid);
            SetAxisCaptions(solid && !polar);
            if (solid) m_nOption = 3;
            if (solid && polar) {
                SetLine(1, "Radius", Value(f, 13)), SetLine(2, "AX/Y", Value(f, 19));
                SetLine(3, "AY/Z", Value(f, 20)), SetLine(4, "AZ/X", Value(f, 21));
            } else if (solid) {
                SetLine(1, Label(kIdsX), Value(f, 0)), SetLine(2, Label(kIdsY), Value(f, 1));
                SetLine(3, Label(kIdsZ), Value(f, 2));
            } else if (IsOneOf(c, "ABC") && polar) {
                SetLine(1, "Radius", Value(f, 13)), SetLine(2, planeLabel, Value(f, 16, true));
            } else {
                cartesian(c);
            }
            break;
        }
        case kKindLine: {
            const char axis = f.axisCode;
            const bool planar = IsOneOf(axis, "ABC");
            ShowTangentPoints(false);
            ShowAxisChoices(true);
            m_strAxisGroupCaption = planar ? "Plane" : "Axis";
            SetAxisCaptions(planar);
            cartesian(axis);
            // The starting option is the first coordinate that cartesian lists: axis B shows Y and
            // Z and selects 1, axis C shows Z and X and selects 2, and axis 4 shows X and selects
            // 0.
            if (IsOneOf(axis, "19B")) m_nOption = 1;
            if (IsOneOf(axis, "28C")) m_nOption = 2;
            if (IsOneOf(axis, "46A")) m_nOption = 0;
            const char letter = f.GetPlaneLetter();
            m_strText[8] = planeLabel;
            if (IsOneOf(letter, "ABC")) m_strText[9] = Value(f, letter == 'A' ? 4 : letter == 'B' ? 5 : 6, true);
            break;
        }
        case kKindCircle:
        case kKindThread:
            ShowTangentPoints(true);
            // Needs the new working copy, because FormatShifted takes centre and radius from it.
            SetTangentCaptions(c);
            ShowAxisChoices(true);
            m_strAxisGroupCaption = "Plane";
            SetAxisCaptions(true);
            byPlane();
            SetLine(1, IsOneOf(f.GetSizeMode(), "48") ? "Radius" : "Diameter", f.FormatSize(displayPrecision));
            polarOrCartesian();
            break;
        case kKindPlane: {
            ShowTangentPoints(false);
            ShowAxisChoices(true, false);
            SetAxisCaptions(false);
            const char axis = f.axisCode;
            SetLine(2, "AX/Y", Value(f, 4, true)), SetLine(3, "AY/Z", Value(f, 5, true));
            SetLine(4, "AZ/X", Value(f, 6, true));
            if (IsOneOf(axis, "19")) SetLine(1, Label(kIdsY), Value(f, 1, false, true)), m_nOption = 1, m_strText[10] = "Az/x";
            if (IsOneOf(axis, "28")) SetLine(1, Label(kIdsZ), Value(f, 2, false, true)), m_nOption = 2, m_strText[6] = "Ax/y";
            if (IsOneOf(axis, "46")) SetLine(1, Label(kIdsX), Value(f, 0, false, true)), m_nOption = 0, m_strText[8] = "Ay/z";
            break;
        }
        case kKindCylinder:
            ShowTangentPoints(false);
            ShowAxisChoices(true, false);
            SetAxisCaptions(true);
            byPlane();
            m_pCopy->plane = c;
            SetLine(1, m_pCopy->GetSizeModeText(), m_pCopy->FormatSize(displayPrecision));
            polarOrCartesian();
            break;
        case kKindCone: {
            ShowTangentPoints(false);
            ShowAxisChoices(true);
            SetAxisCaptions(true);
            const bool apex = f.block.cone.coneMode == kConeApexPoint;
            if (!apex) {
                const bool radius = IsOneOf(f.GetSizeMode(), "48");
                // In the feature's display unit, as every other size of the preview.
                const double size = ConeRadiusAtOffset(f.block.cone, 0.0) * (radius ? 1.0 : 2.0) * f.GetUnitFactor();
                SetLine(1, radius ? "Radius" : "Diameter", FormatString("%.*lf", Clamped(displayPrecision), size));
            }
            if (polar && apex) {
                SetLine(1, "Pol-R", Value(f, 13)), SetLine(2, "AX/Y", Value(f, 19, true, true));
                SetLine(3, "AY/Z", Value(f, 20, true, true)), SetLine(4, "AZ/X", Value(f, 21, true, true));
            } else if (polar) {
                SetLine(2, "Pol-R", Value(f, 13)), SetLine(3, planeLabel, Value(f, 16, true));
            } else if (apex) {
                // The apex is read through outputs 40 to 42; outputs 0 to 2 serve the other cones
                // through polarOrCartesian.
                SetLine(1, Label(kIdsX), Value(f, 40)), SetLine(2, Label(kIdsY), Value(f, 41));
                SetLine(3, Label(kIdsZ), Value(f, 42));
                m_nOption = 3;
            } else {
                byPlane();
                polarOrCartesian();
            }
            break;
        }
        case kKindSphere:
            ShowTangentPoints(false);
            ShowAxisChoices(false);
            SetLine(1, f.GetSizeModeText(), f.FormatSize(displayPrecision));
            SetLine(2, Label(kIdsX), Value(f, 0)), SetLine(3, Label(kIdsY), Value(f, 1));
            SetLine(4, Label(kIdsZ), Value(f, 2));
            break;
        case kKindAngle: {
            ShowTangentPoints(false);
            ShowAxisChoices(false);
            const char letter = f.GetPlaneLetter();
            if (IsOneOf(letter, "ABC")) {
                SetLine(1, planeLabel, Value(f, letter == 'A' ? 4 : letter == 'B' ? 5 : 6));
            } else if (f.subMethodId == kProjectionAngles) {
                SetLine(1, "AX/Y", Value(f, 4)), SetLine(2, "AY/Z", Value(f, 5)), SetLine(3, "AZ/X", Value(f, 6));
            } else {
                SetLine(1, "Theta", Value(f, 23));
            }
            break;
        }
        case kKindDistance:
            ShowTangentPoints(false);
            ShowAxisChoices(false);
            if (polar && IsOneOf(c, "ABC")) {
                SetLine(1, "Pol-R", Value(f, 13)), SetLine(2, planeLabel, Value(f, 16, true));
            } else if (IsOneOf(c, "ABC")) {
                cartesian(c);
            } else {
                if (IsOneOf(c, "456")) SetLine(1, Label(kIdsX), Value(f, 0));
                if (IsOneOf(c, "159")) SetLine(2, Label(kIdsY), Value(f, 1));
                if (IsOneOf(c, "258")) SetLine(3, Label(kIdsZ), Value(f, 2));
            }
            break;
        case kKindSlot:
            ShowTangentPoints(false);
            ShowAxisChoices(false);
            m_strAxisGroupCaption = "Plane";
            SetAxisCaptions(true);
            if (f.method == 'I') {
                byPlane();
                polarOrCartesian();
            } else {
                const char first = f.block.slot.approach1;
                const int axis = IsOneOf(first, "19") ? 1 : IsOneOf(first, "28") ? 2 : 0;
                // The copy is turned into a feature along one axis, so an approach of 1 gives
                // plane 9 and the Y output. Its location goes from the feature's own coordinate
                // system through machine coordinates into the current one, and pcsSlot has to be
                // changed with it so that both describe the same system.
                m_pCopy->plane = axis == 1 ? '9' : axis == 2 ? '8' : '6';
                double machine[3];
                m_pcs.PcsToMcs(machine, f.location, std::int16_t(f.pcsSlot), 1);
                m_pcs.McsToPcs(m_pCopy->location, machine, m_pcs.current, 1);
                m_pCopy->pcsSlot = m_pcs.current;
                SetLine(2, Label(axis == 1 ? kIdsY : axis == 2 ? kIdsZ : kIdsX), Value(*m_pCopy, axis));
                SetLine(3, "W", Value(f, 25));
            }
            break;
        default:
            ShowTangentPoints(false);
            ShowAxisChoices(false);
            m_bRecallable = false;
            break;
        }
    }
    // Comes after the switch because the cases above enable the axis buttons again.
    if (locked) DisableAxisChoices();
    Show();
}

// Acts only where the preview is disabled and the current feature has a kind that can be recalled.
// The views are optional.
void CFeatureRecall::OnUpdate() {
    if (m_bNoPreview && m_bRecallable) {
        if (m_pViews) m_pViews->FillResults(1, 1, 0);
    }
}

// A field that cannot be read keeps the dialog open. On success m_nFeature and m_nOption hold the
// final input when the dialog ends, and they do not depend on the copy released here.
void CFeatureRecall::OnOk() {
    m_bExchanging = true;
    const BOOL read = UpdateData(TRUE);
    m_bExchanging = false;
    if (!read) return;
    FreeCopy();
    EndDialog(IDOK);
}

void CFeatureRecall::OnCancel() {
    FreeCopy();
    EndDialog(IDCANCEL);
}

namespace {
constexpr UINT kIdsDistance = 1097, kIdsConeApex = 770;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308233;

const char* PlaneWord(int option) { return option == 0 ? "XY" : option == 1 ? "YZ" : option == 2 ? "ZX" : ""; }
// Any option other than 0 and 1 gives AZ/X, whereas PlaneWord gives an empty text for options
// beyond 2. Callers pass 0 to 2 here.
const char* AngleWord(int option) { return option == 0 ? "AX/Y" : option == 1 ? "AY/Z" : "AZ/X"; }

// The working copy's linear precision: the metric or inch decimals of the current tolerance column.
int CopyPrecision(const ent_tp& c) {
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return c.flags.TestBits(Bitflags::Metric) ? metricPrecision[column] : inchPrecision[column];
}

// Codes without a single axis direction, such as 5 or a letter, give an empty tag and the caption
// simply ends without one.
CString LineTag(char approach) {
    switch (approach) {
    case '1': return "[-Y]";
    case '2': return "[-Z]";
    case '4': return "[-X]";
    case '6': return "[+X]";
    case '8': return "[+Z]";
    case '9': return "[+Y]";
    default: return CString();
    }
}
}  // namespace

void CFeatureRecall::SetChange(int line, const CString& label, const CString& value) {
    m_strChangeLabel[line - 1] = label;
    m_strChangeValue[line - 1] = value;
}

// Works out the change side from the copy for the chosen option. The methods called here may
// overwrite the copy's location, plane and coordinate system slot but not the stored feature, and
// they write only strings, which the final Show displays.
void CFeatureRecall::PreviewRecall() {
    if (!m_pCopy) return;
    m_bExchanging = true;
    UpdateData(TRUE);
    m_bExchanging = false;
    // Has to follow the exchange: UpdateData(TRUE) reads the old change texts back from the
    // controls and would undo an earlier clearing.
    for (int i = 0; i < 4; ++i) m_strChangeLabel[i].Empty(), m_strChangeValue[i].Empty();
    ent_tp& c = *m_pCopy;
    const int pf = CopyPrecision(c);
    const bool polar = c.flags.TestBits(Bitflags::Polar);
    auto v = [&](int n) { return c.FormatOutputValue(n, pf, false, false, false); };
    auto vp = [&](int n, bool sign = false) { return c.FormatOutputValue(n, displayPrecision, sign, true, false); };
    auto va = [&](int n) { return c.FormatOutputValue(n, AnglePrecision(), n == 16, true, false); };
    // The location lines of an option 0 XY, 1 YZ, 2 ZX.
    auto byOption = [&](int first, int option, bool inPf) {
        const int a = option == 0 ? 0 : option == 1 ? 1 : 2, b = option == 0 ? 1 : option == 1 ? 2 : 0;
        const UINT la = a == 0 ? kIdsX : a == 1 ? kIdsY : kIdsZ, lb = b == 0 ? kIdsX : b == 1 ? kIdsY : kIdsZ;
        SetChange(first, Label(la), inPf ? v(a) : vp(a));
        SetChange(first + 1, Label(lb), inPf ? v(b) : vp(b));
    };
    if (c.flags.TestBits(Bitflags::Deleted)) {
        m_strChangeCaption = AfxLoadString(kIdsNotForRecall);
        Show();
        return;
    }
    switch (c.kind) {
    case kKindPoint: PreviewPoint(); break;
    case kKindLine: PreviewLine(); break;
    case kKindCircle:
    case kKindThread: PreviewCircle(pf); break;
    case kKindPlane:
        m_strChangeCaption = DirectionCodeLabel(c.plane) + " Plane";
        c.pcsSlot = m_pcs.current;
        if (m_nOption <= 2) SetChange(1, m_strText[4], vp(m_nOption, true));
        else SetChange(1, m_strText[4], CString());
        SetChange(2, "AX/Y", va(4)), SetChange(3, "AY/Z", va(5)), SetChange(4, "AZ/X", va(6));
        break;
    case kKindCylinder: {
        double pierce[3];
        // The location is the point where the cylinder's axis meets the current plane. It comes in
        // machine coordinates, so it is converted before it is stored, and the slot is then set to
        // the system it was converted to.
        PierceCurrentPlane(m_pcs, c.block.cylinder.axisStart, c.block.cylinder.axisEnd, pierce);
        m_pcs.McsToPcs(c.location, pierce, m_pcs.current, 1);
        c.pcsSlot = m_pcs.current;
        m_strChangeCaption = SizeModeLabel(c.GetSizeMode()) + "  Cylinder";
        SetChange(1, c.GetSizeModeText(), c.FormatSize(pf));
        if (polar) {
            SetChange(2, "Pol-R", vp(13));
            SetChange(3, c.plane == '4' ? "AZ/X" : c.plane == '6' ? "AY/Z" : "AX/Y", va(16));
        } else if (m_nOption <= 2) {
            byOption(2, m_nOption, true);
        }
        break;
    }
    case kKindCone: PreviewCone(); break;
    case kKindSphere:
        m_strChangeCaption = SizeModeLabel(c.GetSizeMode()) + " Sphere";
        SetChange(1, c.GetSizeModeText(), c.FormatSize(pf));
        SetChange(2, Label(kIdsX), v(0)), SetChange(3, Label(kIdsY), v(1)), SetChange(4, Label(kIdsZ), v(2));
        break;
    case kKindAngle: {
        m_strChangeCaption.Empty();
        const char letter = c.GetPlaneLetter();
        auto pv = [&](int n) { return c.FormatOutputValue(n, displayPrecision, false, true, false); };
        if (IsOneOf(letter, "ABC")) {
            // Outputs 4 to 6 less 4 give the 0 to 2 that AngleWord expects, so letter B reads
            // output 5 and is labelled AY/Z.
            const int n = letter == 'A' ? 4 : letter == 'B' ? 5 : 6;
            SetChange(1, AngleWord(n - 4), pv(n));
        } else if (c.subMethodId == kProjectionAngles) {
            SetChange(1, "AX/Y", pv(4)), SetChange(2, "AY/Z", pv(5)), SetChange(3, "AZ/X", pv(6));
        } else {
            SetChange(1, "Theta", pv(23));
        }
        break;
    }
    case kKindDistance: PreviewDistance(pf); break;
    case kKindSlot: PreviewSlot(); break;
    default: m_strChangeCaption = AfxLoadString(kIdsNotForRecall); break;
    }
    Show();
}

void CFeatureRecall::PreviewPoint() {
    ent_tp& c = *m_pCopy;
    const bool polar = c.flags.TestBits(Bitflags::Polar);
    m_strChangeCaption = DirectionCodeLabel(c.plane) + " Point ";
    double m[3];
    // Each preview starts from the raw point and changes only this local array, so clicking
    // through the options does not add the compensation twice.
    VecCopy(m, c.block.point.rawPoint, 3);
    // Without a host the raw point is converted as it is. The compensation reads the copy's slot
    // when a preview is shown, so it must run before that slot is set to the current system below.
    if (m_pHost)
        m_pHost->CompensateByDirection(m, m_bNoPreview ? m_pcs.current : c.pcsSlot, c.stylusId, c.plane, c.methodId);
    m_pcs.McsToPcs(c.location, m, m_pcs.current, 1);
    c.pcsSlot = m_pcs.current;
    auto vp = [&](int n) { return c.FormatOutputValue(n, displayPrecision, false, true, false); };
    auto va = [&](int n) { return c.FormatOutputValue(n, AnglePrecision(), n == 16, true, false); };
    auto xyz = [&](int line, int n) { SetChange(line, Label(n == 0 ? kIdsX : n == 1 ? kIdsY : kIdsZ), vp(n)); };
    const char p = c.plane;
    if (IsOneOf(p, "19")) xyz(1, 1);
    else if (IsOneOf(p, "28")) xyz(1, 2);
    else if (IsOneOf(p, "46")) xyz(1, 0);
    else if (IsOneOf(p, "5D") && polar) {
        SetChange(1, "Radius", vp(13)), SetChange(2, "AX/Y", vp(19));
        SetChange(3, "AY/Z", vp(20)), SetChange(4, "AZ/X", vp(21));
    } else if (IsOneOf(p, "5D")) {
        // Options 0 to 2 show the two coordinates of XY, YZ or ZX and anything else all three. The
        // other plane codes fix their coordinates themselves and ignore the option.
        if (m_nOption == 0) xyz(1, 0), xyz(2, 1);
        else if (m_nOption == 1) xyz(1, 1), xyz(2, 2);
        else if (m_nOption == 2) xyz(1, 2), xyz(2, 0);
        else xyz(1, 0), xyz(2, 1), xyz(3, 2);
    } else if (IsOneOf(p, "ABC") && polar) {
        SetChange(1, "Radius", vp(13)), SetChange(2, AngleWord(p == 'A' ? 0 : p == 'B' ? 1 : 2), va(16));
    } else if (p == 'A') {
        xyz(1, 0), xyz(2, 1);
    } else if (p == 'B') {
        xyz(1, 1), xyz(2, 2);
    } else if (p == 'C') {
        xyz(1, 2), xyz(2, 0);
    }
}

void CFeatureRecall::PreviewLine() {
    ent_tp& c = *m_pCopy;
    const char letter = c.GetPlaneLetter();
    const bool planar = IsOneOf(letter, "ABC");
    const int option = m_nOption;
    CString caption = planar ? "2D " : "3D ";
    if (planar) caption += letter == 'A' ? "XY" : letter == 'B' ? "YZ" : "ZX";
    m_strChangeCaption = caption + " Line " + LineTag(c.approachDirection);
    if (planar && m_pFeature) {
        // The angle comes from the stored feature, not from the copy, and is set before the option
        // is tested, so it appears even when the option names no coordinate.
        const int n = letter == 'A' ? 4 : letter == 'B' ? 5 : 6;
        SetChange(3, AngleWord(n - 4), m_pFeature->FormatOutputValue(n, AnglePrecision(), false, true, false));
    }
    auto vp = [&](int n) { return c.FormatOutputValue(n, displayPrecision, false, true, false); };
    const UINT labels[3] = {kIdsX, kIdsY, kIdsZ};
    if (option > 2) return;
    SetChange(1, Label(labels[option]), vp(option));
    if (!planar) {
        // The next coordinate in the cycle X, Y, Z: option 2 shows Z and then X.
        const int second = (option + 1) % 3;
        SetChange(2, Label(labels[second]), vp(second));
    }
}

void CFeatureRecall::PreviewCircle(int pf) {
    ent_tp& c = *m_pCopy;
    const bool polar = c.flags.TestBits(Bitflags::Polar);
    // The location is taken anew from the centre on each call, because the steps below set some of
    // its coordinates to zero and another option may need them.
    m_pcs.McsToPcs(c.location, c.block.circle.centre, m_pcs.current, 1);
    c.pcsSlot = m_pcs.current;
    if (c.plane == '2') c.location[2] = 0.0;
    if (c.plane == '4') c.location[1] = 0.0;
    if (c.plane == '6') c.location[0] = 0.0;
    const int option = m_nOption;
    const char planes[3] = {'2', '6', '4'};
    if (option <= 2) {
        // Uses the location converted above, so the buttons show tangent points in the current
        // system. Options 3 to 7 name no plane and leave the captions alone.
        SetTangentCaptions(planes[option]);
        // Clears the coordinate square to the chosen plane: Z for XY, X for YZ, Y for ZX.
        c.location[option == 0 ? 2 : option == 1 ? 0 : 1] = 0.0;
    }
    m_strChangeCaption = option <= 2 ? PlaneWord(option) : "3D";
    m_strChangeCaption += c.kind == kKindThread ? " Thread Location" : " Circle";
    SetChange(1, c.GetSizeModeText(), c.FormatSize(pf));
    auto vp = [&](int n, int precision = -1, bool dms = true) {
        return c.FormatOutputValue(n, precision < 0 ? displayPrecision : precision, false, dms, false);
    };
    auto va = [&](int n) { return c.FormatOutputValue(n, AnglePrecision(), n == 16, true, false); };
    const UINT labels[3] = {kIdsX, kIdsY, kIdsZ};
    if (option <= 2) {
        const int a = option == 0 ? 0 : option == 1 ? 1 : 2, b = option == 0 ? 1 : option == 1 ? 2 : 0;
        if (polar) {
            // Set before the polar outputs are formatted, so that they are asked for in the plane
            // of the option and not in that of the feature.
            c.plane = option == 0 ? 'A' : option == 1 ? 'B' : 'C';
            SetChange(2, "Pol-R", vp(13));
            SetChange(3, AngleWord(option), va(16));
        } else {
            SetChange(2, Label(labels[a]), vp(a));
            SetChange(3, Label(labels[b]), vp(b));
        }
    } else if (option == 3) {
        // The centre is recalled as a bare point, so its first line replaces the size written
        // above.
        m_strChangeCaption = "3D Point";
        if (polar) {
            double machine[3];
            m_pcs.PcsToMcs(machine, c.block.circle.centre, std::int16_t(m_pFeature ? m_pFeature->pcsSlot : c.pcsSlot), 1);
            m_pcs.McsToPcs(c.location, machine, m_pcs.current, 1);
            c.plane = '5';
            SetChange(1, "Radius", vp(13));
            SetChange(2, "AX/Y", vp(19, 1, false));
            SetChange(3, "AY/Z", vp(20, 1, false));
            SetChange(4, "AZ/X", vp(21, 1, false));
        } else {
            SetChange(1, Label(kIdsX), vp(0)), SetChange(2, Label(kIdsY), vp(1)), SetChange(3, Label(kIdsZ), vp(2));
        }
    } else {
        m_strChangeCaption = "2D Point";
        if (const TangentTable* table = TangentTableOf(c.plane)) {
            for (int i = 0; i < 2; ++i) {
                // Options 4 to 7 pick rows 0 to 3. Option 5 on plane 2 with centre (10, 20) and
                // radius 5 uses row 1 and shows X 15 and Y 20. The table depends on the feature's
                // plane because these options name none.
                const TangentPart& part = (*table)[option - 4][i];
                SetChange(1 + i, Label(labels[part.n]), FormatShifted(part.n, part.shift, part.plus));
            }
        }
    }
}

void CFeatureRecall::PreviewCone() {
    ent_tp& c = *m_pCopy;
    const bool polar = c.flags.TestBits(Bitflags::Polar);
    double pierce[3];
    // As for the cylinder, the location is where the axis meets the current plane, worked out
    // again on each call because the polar branch sets one coordinate to zero.
    PierceCurrentPlane(m_pcs, c.block.cone.axisStart, c.block.cone.axisEnd, pierce);
    m_pcs.McsToPcs(c.location, pierce, m_pcs.current, 1);
    c.pcsSlot = m_pcs.current;
    const int option = m_nOption;
    m_strChangeCaption = option <= 2 ? CString(PlaneWord(option)) + " Cone"
                         : option == 3 ? AfxLoadString(kIdsConeApex)
                                       : CString("3D Cone");
    const bool radius = IsOneOf(c.GetSizeMode(), "48");
    // A metric cone's size in millimetres, as every other size of the preview.
    const double size = ConeRadiusAtOffset(c.block.cone, 0.0) * (radius ? 1.0 : 2.0) * c.GetUnitFactor();
    SetChange(1, radius ? "Radius" : "Diameter", FormatString("%.*lf", Clamped(displayPrecision), size));
    auto vp = [&](int n, bool sign = false) { return c.FormatOutputValue(n, displayPrecision, sign, true, false); };
    auto va = [&](int n) { return c.FormatOutputValue(n, AnglePrecision(), n == 16, true, false); };
    const UINT labels[3] = {kIdsX, kIdsY, kIdsZ};
    if (polar && option == 3) {
        SetChange(1, "Pol-R", vp(13)), SetChange(2, "AX/Y", vp(19)), SetChange(3, "AY/Z", vp(20));
        SetChange(4, "AZ/X", vp(21));
    } else if (polar) {
        // Plane and cleared coordinate have to be set before outputs 13 and 16 are read. Option 1
        // clears X and uses plane 6, option 2 clears Y and uses plane 4, and the rest are treated
        // as XY.
        const int zeroed = option == 1 ? 0 : option == 2 ? 1 : 2;
        c.plane = option == 1 ? '6' : option == 2 ? '4' : '2';
        c.location[zeroed] = 0.0;
        SetChange(2, "Pol-R", vp(13));
        SetChange(3, AngleWord(option == 1 ? 1 : option == 2 ? 2 : 0), va(16));
    } else if (option == 3) {
        SetChange(1, Label(kIdsX), vp(40)), SetChange(2, Label(kIdsY), vp(41)), SetChange(3, Label(kIdsZ), vp(42));
    } else if (option <= 2) {
        const int a = option == 0 ? 0 : option == 1 ? 1 : 2, b = option == 0 ? 1 : option == 1 ? 2 : 0;
        SetChange(2, Label(labels[a]), vp(a)), SetChange(3, Label(labels[b]), vp(b));
    }
}

void CFeatureRecall::PreviewDistance(int pf) {
    ent_tp& c = *m_pCopy;
    const char p = c.plane;
    m_strChangeCaption = AfxLoadString(kIdsDistance);
    auto v = [&](int n) { return c.FormatOutputValue(n, pf, false, false, false); };
    if (c.flags.TestBits(Bitflags::Polar) && IsOneOf(p, "ABC")) {
        const DWORD flags = systemState.generalFlags.GetWord();
        // The radius is the length of the whole distance vector times the unit factor, so it does
        // not come from output 13 as on the stored side.
        SetChange(1, "Pol-R",
                  FormatString("%.*lf", Clamped(pf), VecNorm(c.block.distance.delta, 3) * GetUnitFactor(&flags)));
        double angle = PlaneAngle(c.location, p);
        // Brings the angle into the range from -180 to 180 degrees: 270 degrees becomes -90,
        // printed as -90.000 at three decimals or as degrees, minutes and seconds when the
        // feature's DMS flag is set.
        WrapAngle(-kPi, kPi, &angle);
        const double degrees = angle * kDegreesPerRadian;
        SetChange(2, AngleWord(p == 'A' ? 0 : p == 'B' ? 1 : 2),
                  c.flags.TestBits(Bitflags::DMS) ? FormatDMS(degrees)
                                                  : FormatString("%.*lf", Clamped(AnglePrecision()), degrees));
        return;
    }
    if (p == 'A') SetChange(1, Label(kIdsX), v(0)), SetChange(2, Label(kIdsY), v(1));
    if (p == 'B') SetChange(1, Label(kIdsY), v(1)), SetChange(2, Label(kIdsZ), v(2));
    if (p == 'C') SetChange(1, Label(kIdsZ), v(2)), SetChange(2, Label(kIdsX), v(0));
    // The same fixed lines as on the stored side, so a single coordinate stands level with its
    // counterpart there.
    if (IsOneOf(p, "456")) SetChange(1, Label(kIdsX), v(0));
    if (IsOneOf(p, "159")) SetChange(2, Label(kIdsY), v(1));
    if (IsOneOf(p, "258")) SetChange(3, Label(kIdsZ), v(2));
}

void CFeatureRecall::PreviewSlot() {
    ent_tp& c = *m_pCopy;
    const bool polar = c.flags.TestBits(Bitflags::Polar);
    const bool intersect = c.method == 'I';
    c.kind = kKindPoint;
    auto vp = [&](int n) { return c.FormatOutputValue(n, displayPrecision, false, true, false); };
    auto va = [&](int n) { return c.FormatOutputValue(n, AnglePrecision(), n == 16, true, false); };
    const UINT labels[3] = {kIdsX, kIdsY, kIdsZ};
    if (!intersect) {
        const char first = c.block.slot.approach1;
        const int axis = IsOneOf(first, "19") ? 1 : IsOneOf(first, "28") ? 2 : 0;
        c.plane = axis == 1 ? '9' : axis == 2 ? '8' : '6';
        SetChange(1, Label(labels[axis]), vp(axis));
    } else {
        m_pcs.McsToPcs(c.location, c.block.slot.centre, m_pcs.current, 1);
        c.pcsSlot = m_pcs.current;
        const char p = c.plane;
        const int plane = p == '2' ? 0 : p == '6' ? 1 : p == '4' ? 2 : -1;
        if (plane >= 0) {
            c.plane = plane == 0 ? 'A' : plane == 1 ? 'B' : 'C';
            const int a = plane, b = (plane + 1) % 3;
            if (polar) SetChange(1, "Radius", vp(13)), SetChange(2, AngleWord(plane), va(16));
            else SetChange(1, Label(labels[a]), vp(a)), SetChange(2, Label(labels[b]), vp(b));
        } else if (IsOneOf(p, "5D")) {
            if (polar) {
                SetChange(1, "Radius", vp(13)), SetChange(2, "AX/Y", vp(19));
                SetChange(3, "AY/Z", vp(20)), SetChange(4, "AZ/X", vp(21));
            } else if (m_nOption <= 2) {
                const int a = m_nOption, b = (m_nOption + 1) % 3;
                SetChange(1, Label(labels[a]), vp(a)), SetChange(2, Label(labels[b]), vp(b));
            } else {
                SetChange(1, Label(kIdsX), vp(0)), SetChange(2, Label(kIdsY), vp(1)), SetChange(3, Label(kIdsZ), vp(2));
            }
        }
    }
    // Taken last, so the description is that of the copy as changed above, with kind point and its
    // new plane.
    m_strChangeCaption = c.GetDescription(true, true, true, 0, true, true);
}
