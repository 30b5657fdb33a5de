/*
 * Runs the dialog that makes features from typed numbers instead of probed points. Each control
 * change goes through Change, which reads the screen, alters the state, lays the controls out
 * again and writes the screen back. OK and Add both lead to Create, which reads the entries as
 * inches, adds the reference origin in relative mode, checks sizes, and then builds one record per
 * array item through the feature factories, or a plane through the measuring code. Typed positions
 * are kept in PCS coordinates beside their machine counterparts, and both sets must move together
 * when an array advances.
 */
#include "creategeometry.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructparthost.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CCreateGeometryDlg, CDialogDefault)

namespace {
using D = CCreateGeometryDlg;
constexpr UINT kIdsInsufficient = 1387, kIdsNoFeatures = 1242, kIdsNoPlaneReference = 1401, kIdsNoPolar = 1403;
constexpr UINT kIdsX = 1039, kIdsY = 1040, kIdsZ = 1041, kIdsR = 1091, kIdsRadius = 1090, kIdsEnd1 = 1369,
               kIdsEnd2 = 1370, kIdsEnd3 = 1384, kIdsEndOptional = 1385, kIdsCentre = 1376, kIdsRadius1 = 1371,
               kIdsRadius2 = 1372;
constexpr double kMinimum = 0.01;  // inches: below it the data define no feature
constexpr double kTwoPi = 6.283185307179586;
// Masks for systemState.generalFlags, written by Create before it makes a feature.
constexpr DWORD kMeasuredAgain = 0x10, kAllowInPcs = 0x8000;
// Indexed by the distance of a radio button from IDC_POINT, so the order must match kTypes in
// Template: index 4 is the sphere in both.
constexpr int kKinds[7] = {kKindPoint, kKindLine, kKindCircle, kKindPlane, kKindSphere, kKindCone, kKindCylinder};

// The ids follow a fixed pattern that the rest of the dialog computes with: a label's id is one
// below its entry's, and the four row captions start 25 past IDC_FIRST_TEXT. Changing an id here
// breaks the indexing into m_strTexts. WS_GROUP on the first button of a set ends the previous
// set, which keeps the radio choices independent.
CDialogTemplate Template() {
    CDialogTemplate t{D::IDD, "Create Geometry", 330, 236, {}};
    t.items.push_back({DlgItemKind::GroupBox, -1, "Feature", 7, 4, 70, 110});
    constexpr const char* kTypes[7] = {"&Point", "&Line", "&Circle", "P&lane", "&Sphere", "C&one", "C&ylinder"};
    for (int i = 0; i < 7; ++i)
        t.items.push_back({DlgItemKind::RadioButton, D::IDC_POINT + i, kTypes[i], 13, short(16 + 13 * i), 58, 10,
                           i == 0 ? DWORD(WS_GROUP) : 0u});
    t.items.push_back({DlgItemKind::GroupBox, -1, "Data Input", 84, 4, 239, 144});
    for (int row = 0; row < 4; ++row) {
        // Row 2 starts at 16 + 30 * 2 = 76, with its caption at 76 and its entries at 86.
        const short y = short(16 + 30 * row);
        t.items.push_back({DlgItemKind::LText, D::IDC_FIRST_TEXT + 25 + row, "", 90, y, 120, 9});
        for (int c = 0; c < 3; ++c) {
            const short x = short(90 + 76 * c);
            t.items.push_back({DlgItemKind::LText, D::EntryId(row, c) - 1, "", x, short(y + 12), 10, 9});
            t.items.push_back({DlgItemKind::Edit, D::EntryId(row, c), "", short(x + 12), short(y + 10), 58, 12});
        }
    }
    t.items.push_back({DlgItemKind::LText, D::IDC_INSTRUCTION, "", 90, 134, 228, 12});
    t.items.push_back({DlgItemKind::LText, D::IDC_REFERENCE_LABEL, "", 90, 152, 60, 10});
    t.items.push_back({DlgItemKind::LText, 2069, "No. of Data Points:", 160, 152, 70, 10});
    t.items.push_back({DlgItemKind::Edit, D::IDC_DATA_POINTS, "", 232, 150, 30, 12, ES_READONLY});
    t.items.push_back({DlgItemKind::GroupBox, D::IDC_ATTRIBUTES, "Attributes", 7, 118, 76, 112});
    t.items.push_back({DlgItemKind::RadioButton, D::IDC_RELATIVE, "PCS ( Relative )", 11, 130, 70, 10, WS_GROUP});
    t.items.push_back({DlgItemKind::RadioButton, D::IDC_ABSOLUTE, "PCS ( Absolute )", 11, 142, 70, 10});
    t.items.push_back({DlgItemKind::RadioButton, D::IDC_2D, "&2D Feature", 11, 158, 70, 10, WS_GROUP});
    t.items.push_back({DlgItemKind::RadioButton, D::IDC_3D, "&3D Feature", 11, 170, 70, 10});
    constexpr const char* kPlanes[3] = {"XY Plane", "YZ Plane", "ZX Plane"};
    for (int i = 0; i < 3; ++i)
        t.items.push_back({DlgItemKind::RadioButton, D::IDC_XY + i, kPlanes[i], 11, short(186 + 12 * i), 70, 10,
                           i == 0 ? DWORD(WS_GROUP) : 0u});
    t.items.push_back({DlgItemKind::CheckBox, D::IDC_IN_MCS, "Create Geometry in &MCS", 90, 168, 110, 10});
    t.items.push_back({DlgItemKind::CheckBox, D::IDC_REFERENCE, "&Reference Geometry", 90, 181, 110, 10});
    t.items.push_back({DlgItemKind::CheckBox, D::IDC_SUPPRESS, "Suppress Printout", 90, 194, 110, 10});
    t.items.push_back({DlgItemKind::CheckBox, D::IDC_ALLOW_PCS, "Allow in PCS Creation", 90, 207, 110, 10});
    t.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 266, 166, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 266, 183, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, D::IDC_ADD, "&Add", 266, 200, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, D::IDC_ARRAY, "Array", 266, 217, 56, 14});
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

// The in-plane axes of the plane choice: 0 XY, 1 YZ, 2 ZX.
void PlaneAxes(int plane, int& first, int& second) {
    // The order follows the plane's name, so ZX gives first = 2 and second = 0: the first entry is
    // Z and the second is X.
    first = plane == 1 ? 1 : plane == 2 ? 2 : 0;
    second = plane == 1 ? 2 : plane == 2 ? 0 : 1;
}

CString Text(UINT id) { return AfxLoadString(id); }

int Setting(const char* key, int fallback) { return AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", key, fallback); }

// The hit is allocated here and handed to the session; no pointer to it is kept.
void AddHit(CMeasureSession& session, const double p[3], char code) {
    auto* hit = new hit_tp;
    VecCopy(hit->point, p, 3);
    hit->direction = code;
    session.AddHit(hit);
}
}  // namespace

BEGIN_MESSAGE_MAP(CCreateGeometryDlg, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_POINT, IDC_CYLINDER, OnFeatureType)
    ON_BN_CLICKED(IDC_RELATIVE, OnPcsRelative)
    ON_BN_CLICKED(IDC_ABSOLUTE, OnPcsAbsolute)
    ON_BN_CLICKED(IDC_2D, On2dFeature)
    ON_BN_CLICKED(IDC_3D, On3dFeature)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_XY, IDC_ZX, OnPlaneChoice)
    ON_BN_CLICKED(IDC_IN_MCS, OnCreateInMcs)
    ON_BN_CLICKED(IDC_ARRAY, OnArray)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
END_MESSAGE_MAP()

CCreateGeometryDlg::CCreateGeometryDlg(CConstructPartHost& host, CFeatureHost& document, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_document(document) {}

// The radio members hold the index of the button within its group. m_nFeatureType is not
// exchanged; OnFeatureType sets it from the button clicked.
void CCreateGeometryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_POINT, m_nTypeChoice);
    DDX_Radio(pDX, IDC_2D, m_n2d3d);
    DDX_Radio(pDX, IDC_XY, m_nPlane);
    DDX_Radio(pDX, IDC_RELATIVE, m_nPcsMode);
    DDX_Check(pDX, IDC_IN_MCS, m_bCreateInMcs);
    DDX_Check(pDX, IDC_REFERENCE, m_bReference);
    DDX_Check(pDX, IDC_ALLOW_PCS, m_bAllowInPcs);
    DDX_Text(pDX, IDC_DATA_POINTS, m_nDataPoints);
    // Labels, captions, instruction and entries share one array indexed by id - IDC_FIRST_TEXT, so
    // a changed label reaches the screen only at the next UpdateData(FALSE).
    for (int i = 0; i < kTexts; ++i) DDX_Text(pDX, IDC_FIRST_TEXT + i, m_strTexts[i]);
}

BOOL CCreateGeometryDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // UpdateControls fills the label texts in the members, so the transfer to the screen has to
    // come after it.
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

// Sets the texts and the data point count for the current type and mode. Labels and captions are
// blanked first, since a type fills only those it uses and the rest would keep the previous type's
// words. The numbers typed in the entries are left alone, so they survive a change of type.
void CCreateGeometryDlg::SetFieldLabels() {
    CString* t = m_strTexts;
    auto label = [&](int row, int column) -> CString& { return t[EntryId(row, column) - 1 - IDC_FIRST_TEXT]; };
    auto caption = [&](int row) -> CString& { return t[25 + row]; };
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 3; ++c) label(row, c).clear();
        caption(row).clear();
    }
    auto xyz = [&](int row) {
        label(row, 0) = Text(kIdsX);
        label(row, 1) = Text(kIdsY);
        label(row, 2) = Text(kIdsZ);
    };
    // In 2D only two labels are filled, named after the chosen plane: for ZX they read Z and X,
    // matching the order in which Position reads the entries.
    auto modeLabels = [&](int row) {
        if (m_n2d3d == 1) return xyz(row);
        constexpr UINT kAxes[3] = {kIdsX, kIdsY, kIdsZ};
        int first, second;
        PlaneAxes(m_nPlane, first, second);
        label(row, 0) = Text(kAxes[first]);
        label(row, 1) = Text(kAxes[second]);
    };
    const bool threeD = m_n2d3d == 1;
    CString& instruction = t[IDC_INSTRUCTION - IDC_FIRST_TEXT];
    switch (m_nFeatureType) {
    case kKindPoint:
        m_nDataPoints = 1;
        modeLabels(0);
        instruction = Text(threeD ? 1383 : 1382);
        break;
    case kKindLine:
        m_nDataPoints = Setting("Min. Pts Line", 2);
        modeLabels(0);
        modeLabels(1);
        caption(0) = Text(kIdsEnd1);
        caption(1) = Text(kIdsEnd2);
        instruction = Text(threeD ? 1381 : 1380);
        break;
    case kKindCircle:
        m_nDataPoints = Setting("Min. Pts Circle", 4);
        modeLabels(0);
        caption(0) = Text(kIdsCentre);
        label(1, 0) = Text(kIdsR);
        caption(1) = Text(kIdsRadius);
        instruction = Text(threeD ? 1378 : 1377);
        break;
    case kKindPlane:
        m_nDataPoints = Setting("Min. Pts Plane", 4);
        // A plane has no 2D form, so its four rows show X, Y and Z whatever the mode.
        for (int row = 0; row < 4; ++row) xyz(row);
        caption(0) = Text(kIdsEnd1);
        caption(1) = Text(kIdsEnd2);
        caption(2) = Text(kIdsEnd3);
        caption(3) = Text(kIdsEndOptional);
        instruction = Text(1373);
        break;
    case kKindCylinder:
        m_nDataPoints = Setting("Min. Pts Cylinder", 6);
        xyz(0);
        xyz(1);
        caption(0) = Text(kIdsEnd1);
        caption(1) = Text(kIdsEnd2);
        label(2, 0) = Text(kIdsR);
        caption(2) = Text(kIdsRadius);
        instruction = Text(1375);
        break;
    case kKindCone:
        m_nDataPoints = Setting("Min. Pts Cone", 7);
        xyz(0);
        xyz(1);
        caption(0) = Text(kIdsEnd1);
        caption(1) = Text(kIdsEnd2);
        label(2, 0) = Text(kIdsR);
        caption(2) = Text(kIdsRadius1);
        label(3, 0) = Text(kIdsR);
        caption(3) = Text(kIdsRadius2);
        instruction = Text(1374);
        break;
    case kKindSphere:
        m_nDataPoints = Setting("Min. Pts Sphere", 5);
        xyz(0);
        caption(0) = Text(kIdsCentre);
        label(1, 0) = Text(kIdsR);
        caption(1) = Text(kIdsRadius);
        instruction = Text(1379);
        break;
    default: break;
    }
    // Only these three types have a 2D form. UpdateControls, Position and Create read this flag,
    // so it must be refreshed whenever the type changes.
    m_bPlaneCapable = m_nFeatureType == kKindPoint || m_nFeatureType == kKindLine || m_nFeatureType == kKindCircle;
    // The label text is kept in m_strReferenceLabel and merely left blank on screen in absolute
    // mode.
    t[IDC_REFERENCE_LABEL - IDC_FIRST_TEXT] = m_nPcsMode == 0 ? m_strReferenceLabel : CString();
}

// Shows the controls the current type, mode and coordinate choice need. Later calls deliberately
// override earlier ones, so their order counts.
void CCreateGeometryDlg::UpdateControls() {
    auto show = [this](int id, bool on) {
        if (CWnd* item = GetDlgItem(id)) {
            // A hidden control is disabled too, which keeps the keyboard from reaching it.
            item->EnableWindow(on);
            item->ShowWindow(on ? SW_SHOW : SW_HIDE);
        }
    };
    enum Row { Hidden, First, XyThenZIn3d, Full };
    auto showRow = [&](int row, Row how) {
        for (int c = 0; c < 3; ++c) {
            // The first two columns of an XyThenZIn3d row are always on; the third appears in 3D
            // only.
            const bool on = how == Full || (how == First && c == 0) || (how == XyThenZIn3d && (c < 2 || m_n2d3d == 1));
            show(EntryId(row, c) - 1, on);
            show(EntryId(row, c), on);
        }
        show(IDC_FIRST_TEXT + 25 + row, how != Hidden);
    };
    // This comes first because it sets m_bPlaneCapable, which is tested further down.
    SetFieldLabels();
    const bool planar = m_nFeatureType == kKindPoint || m_nFeatureType == kKindLine || m_nFeatureType == kKindCircle;
    showRow(0, planar ? XyThenZIn3d : Full);
    // A point has a single position and needs no caption, so this undoes what showRow has just
    // done for row 0.
    show(IDC_FIRST_TEXT + 25, m_nFeatureType != kKindPoint);
    // Describes rows 1 to 3, so rows[0] belongs to row 1. Row 0 is always visible and was handled
    // above.
    Row rows[3] = {Hidden, Hidden, Hidden};
    switch (m_nFeatureType) {
    case kKindLine: rows[0] = XyThenZIn3d; break;
    case kKindCircle:
    case kKindSphere: rows[0] = First; break;
    case kKindPlane: rows[0] = rows[1] = rows[2] = Full; break;
    case kKindCylinder: rows[0] = Full, rows[1] = First; break;
    case kKindCone: rows[0] = Full, rows[1] = rows[2] = First; break;
    default: break;
    }
    for (int row = 1; row < 4; ++row) showRow(row, rows[row - 1]);
    // A relative line starts at the reference feature: its first end is fixed at zero and Create
    // adds the reference origin to it. The entries are disabled after showRow, which would
    // otherwise enable them again.
    if (m_nFeatureType == kKindLine && m_nPcsMode == 0) {
        int precision = displayPrecision;
        // Keeps the format within 1 to 20 decimals; a value outside that range becomes 1. A
        // precision of 4 shows 0.0000.
        if (precision < 1 || precision > 20) precision = 1;
        for (int c = 0; c < 3; ++c) {
            m_strTexts[EntryId(0, c) - IDC_FIRST_TEXT] = FormatString("%.*lf", precision, 0.0);
            if (CWnd* entry = GetDlgItem(EntryId(0, c))) entry->EnableWindow(FALSE);
        }
    }
    const bool mcs = m_bCreateInMcs != 0;
    // Relies on the ids from IDC_RELATIVE to IDC_ZX being consecutive. The block below then hides
    // again those that the type or mode does not use.
    for (int id = IDC_RELATIVE; id <= IDC_ZX; ++id) show(id, !mcs);
    show(IDC_ATTRIBUTES, !mcs);
    if (!mcs) {
        show(IDC_2D, m_bPlaneCapable != 0);
        show(IDC_3D, m_bPlaneCapable != 0);
        // The plane choice matters in 2D only.
        for (int id = IDC_XY; id <= IDC_ZX; ++id) show(id, m_bPlaneCapable && m_n2d3d == 0);
        show(IDC_ARRAY, true);
    }
}

template <class F>
void CCreateGeometryDlg::Change(F change) {
    // The screen is read first, because the final UpdateData(FALSE) rewrites every exchanged
    // control from the members and would wipe out numbers typed since the last exchange.
    UpdateData(TRUE);
    change();
    UpdateControls();
    if (CWnd* entry = GetDlgItem(EntryId(0, 0))) entry->SetFocus();
    UpdateData(FALSE);
}

void CCreateGeometryDlg::OnFeatureType(UINT nID) {
    Change([&] { m_nFeatureType = kKinds[nID - IDC_POINT]; });
}

void CCreateGeometryDlg::OnPcsRelative() {
    // Without a usable reference feature the mode falls back to absolute, and the exchange at the
    // end of Change moves the radio button back.
    Change([&] { m_nPcsMode = SetReferenceFeature() ? 0 : 1; });
}

void CCreateGeometryDlg::OnPcsAbsolute() {
    Change([&] {
        m_nPcsMode = 1;
        m_strReferenceLabel.clear();
        VecZero(m_dReferenceOrigin, 3);
    });
}

void CCreateGeometryDlg::On2dFeature() {
    Change([&] {
        if (!m_bCreateInMcs) m_n2d3d = 0;
    });
}

void CCreateGeometryDlg::On3dFeature() {
    Change([&] { m_n2d3d = 1; });
}

void CCreateGeometryDlg::OnPlaneChoice(UINT) {
    // Nothing to set here: the exchange in Change has already read the new plane, and the labels
    // and visible controls follow from it. OnCreateInMcs works the same way.
    Change([] {});
}

void CCreateGeometryDlg::OnCreateInMcs() {
    Change([] {});
}

void CCreateGeometryDlg::OnArray() {
    CGeometryArrayDlg builder(this);
    builder.m_nFeatureType = m_nFeatureType;
    // Cancelling keeps the array defined before. Create does not clear it, so it applies to
    // further features added from this dialog.
    if (builder.DoModal() != IDCANCEL) m_bArrayDefined = builder.GetArraySpec(m_arraySpec);
    if (CWnd* entry = GetDlgItem(EntryId(0, 0))) entry->SetFocus();
}

void CCreateGeometryDlg::OnAdd() {
    // The dialog stays open either way. After a success the first entry is selected so that the
    // next number replaces it; after a refusal it only gets the focus, so the text can be
    // corrected.
    if (CreateFeature()) {
        FocusAndSelectAll(EntryId(0, 0));
        return;
    }
    if (CWnd* entry = GetDlgItem(EntryId(0, 0))) entry->SetFocus();
}

void CCreateGeometryDlg::OnOK() {
    if (CreateFeature()) EndDialog(IDOK);
}

// Takes the origin from the feature GetFeature returns for -1 and stores it in current PCS
// coordinates, ready to be added to typed positions. Both refusals return before anything is
// stored, leaving the earlier origin and label in place.
bool CCreateGeometryDlg::SetReferenceFeature() {
    CFeatureHost& features = m_document;
    const ent_tp* last = GetFeature(features, -1, true, false);
    if (!last) {
        AfxMessageBox(Text(kIdsNoFeatures).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsNoFeatures);
        return false;
    }
    if (last->kind == kKindPlane) {
        AfxMessageBox(Text(kIdsNoPlaneReference).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsNoPlaneReference);
        return false;
    }
    const CPcsTable& pcs = features.pcs;
    if (last->kind == kKindLine) {
        // A line serves as reference by its end, so lines can be chained, each starting where the
        // last one stopped.
        pcs.McsToPcs(m_dReferenceOrigin, last->block.line.end, pcs.current, 1);
    } else {
        double machine[3];
        // The location is held in the feature's own PCS, so it passes through machine coordinates
        // to reach the current one: with pcsSlot 3 and current 1 it goes from 3 to machine to 1.
        // Slot 0 is taken as the current PCS.
        pcs.PcsToMcs(machine, last->location, std::int16_t(last->pcsSlot == 0 ? pcs.current : last->pcsSlot), 1);
        pcs.McsToPcs(m_dReferenceOrigin, machine, pcs.current, 1);
    }
    m_strReferenceLabel = FormatTrimmed(last->featureNumber, 0);
    return true;
}

// Reads one entry and converts it to inches. Blank counts as 0; text with anything but blanks
// after the number is refused, so "1.5 " passes and "1.5x" does not. On false, inches is left
// unchanged.
bool CCreateGeometryDlg::Entry(int row, int column, double& inches) const {
    const CString& text = m_strTexts[EntryId(row, column) - IDC_FIRST_TEXT];
    char* end = nullptr;
    // strtod does not reset errno on success, so an old ERANGE would refuse a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    const bool blank = text.find_first_not_of(" \t") == CString::npos;
    // The isfinite test is needed because strtod accepts words such as "inf" and "nan" as numbers.
    if (!blank && (end == text.c_str() || *end != 0 || errno == ERANGE || !std::isfinite(value))) return false;
    const DWORD flags = systemState.generalFlags.GetWord();
    // The factor is display units per inch: with 25.4, a typed 50.8 becomes 2.0.
    inches = blank ? 0.0 : value / GetUnitFactor(&flags);
    return true;
}

// Reads a row as X, Y, Z and fills p only when each entry it needs is valid. In 2D the axis
// outside the plane stays 0: on ZX, entries 3 and 5 give (5, 0, 3).
bool CCreateGeometryDlg::Position(int row, double p[3]) const {
    double typed[3] = {0.0, 0.0, 0.0};
    const bool planar = m_bPlaneCapable && m_n2d3d == 0 && !m_bCreateInMcs;
    if (planar) {
        int first, second;
        PlaneAxes(m_nPlane, first, second);
        if (!Entry(row, 0, typed[first]) || !Entry(row, 1, typed[second])) return false;
    } else {
        for (int c = 0; c < 3; ++c)
            if (!Entry(row, c, typed[c])) return false;
    }
    VecCopy(p, typed, 3);
    return true;
}

// Shows the message for insufficient data in one place. A refused array has already shown its own,
// so it only returns false.
bool CCreateGeometryDlg::CreateFeature() {
    switch (Create()) {
    case Result::Created: return true;
    case Result::Insufficient:
        AfxMessageBox(Text(kIdsInsufficient).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsInsufficient);
        return false;
    default: return false;
    }
}

// The entries are checked before flags are written or features made, so a refusal leaves both as
// they were, though the session's hits are already cleared by then.
CCreateGeometryDlg::Result CCreateGeometryDlg::Create() {
    UpdateData(TRUE);
    CMeasureHost& measure = m_host.GetMeasureHost();
    CFeatureHost& features = m_document;
    CMeasureSession& session = features.session;
    session.ClearHits();
    const bool mcs = m_bCreateInMcs != 0;
    const std::int16_t slot = m_host.GetMeasuring().Pcs().current;
    const bool relative = m_nPcsMode == 0;
    const bool threeD = m_n2d3d == 1 || mcs || !m_bPlaneCapable;
    // In MCS mode the typed numbers are already machine coordinates and are copied, unless always
    // is set; otherwise they are converted from the current PCS.
    auto toMachine = [&](double out[3], const double p[3], bool always) {
        if (mcs && !always)
            VecCopy(out, p, 3);
        else
            m_host.GetMeasuring().Pcs().PcsToMcs(out, p, slot, 1);
    };
    // The typed positions, the reference origin added.
    double typed[4][3] = {}, p[4][3] = {};
    // Text in the X entry decides whether the optional fourth point counts, so a point at X zero
    // needs its 0 typed.
    const bool fourthPoint = !m_strTexts[EntryId(3, 0) - IDC_FIRST_TEXT].empty();
    int rows = 0;
    switch (m_nFeatureType) {
    case kKindPoint:
    case kKindCircle:
    case kKindSphere: rows = 1; break;
    case kKindLine:
    case kKindCylinder: rows = 2; break;
    case kKindPlane: rows = fourthPoint ? 4 : 3; break;
    default: break;
    }
    for (int row = 0; row < rows; ++row) {
        if (!Position(row, typed[row])) return Result::Insufficient;
        // typed keeps the position without the reference origin, because a polar array turns it
        // before the origin is added.
        VecCopy(p[row], typed[row], 3);
        if (relative) VecAdd(p[row], p[row], m_dReferenceOrigin, 3);
    }
    double radius = 0.0;
    const bool sized = m_nFeatureType == kKindCircle || m_nFeatureType == kKindSphere || m_nFeatureType == kKindCylinder;
    // A cylinder's radius is in row 2, below its two ends; a circle's or sphere's is in row 1.
    if (sized && !Entry(m_nFeatureType == kKindCylinder ? 2 : 1, 0, radius)) return Result::Insufficient;
    // An index outside 0 to 2 falls back to XY, which keeps the lookup inside the string. Circles
    // use a different set of codes from points and lines: plane 1 gives 'B' here and '6' below.
    const char planeCode = "ABC"[m_nPlane >= 0 && m_nPlane < 3 ? m_nPlane : 0];
    const char circleCode = "264"[m_nPlane >= 0 && m_nPlane < 3 ? m_nPlane : 0];
    switch (m_nFeatureType) {
    case kKindLine:
        // The limit itself is refused: ends exactly 0.01 inch apart make no line.
        if (PointDistance(p[0], p[1], 3) <= kMinimum) return Result::Insufficient;
        break;
    case kKindCircle:
    case kKindSphere:
        if (radius <= kMinimum) return Result::Insufficient;
        break;
    case kKindCylinder:
        if (radius <= kMinimum || PointDistance(p[0], p[1], 3) <= kMinimum) return Result::Insufficient;
        break;
    default: break;
    }
    // Planes ignore a defined array, so they skip this test and are made once.
    const bool patterned = m_bArrayDefined && m_nFeatureType != kKindPlane;
    if (patterned && !ArrayAppliesTo(m_arraySpec, m_nFeatureType)) {
        AfxMessageBox(Text(kIdsNoPolar).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsNoPolar);
        return Result::Refused;
    }
    Bitflags& global = systemState.generalFlags;
    // Both bits are written whether ticked or not, so the choice made for the previous feature
    // does not carry over. The first is set when Reference Geometry is not ticked.
    global.SetBits(kMeasuredAgain, !m_bReference);
    global.SetBits(kAllowInPcs, m_bAllowInPcs != 0);

    const char projection = threeD ? '5' : (m_nFeatureType == kKindCircle ? circleCode : planeCode);
    const int items = m_nFeatureType == kKindPlane ? 1 : m_bArrayDefined ? int(m_arraySpec.items) : 1;
    const bool polar = m_arraySpec.mode == 1.0;
    double machine[2][3];
    toMachine(machine[0], p[0], false);
    toMachine(machine[1], p[1], m_nFeatureType == kKindLine);
    if (m_nFeatureType == kKindCircle || m_nFeatureType == kKindSphere) AddHit(session, machine[0], projection);
    if (m_nFeatureType == kKindCylinder)
        for (int end = 0; end < 2; ++end) AddHit(session, p[end], '5');
    if (m_nFeatureType == kKindPlane) {
        // Typed in machine coordinates, the points are hits as they stand.
        for (int row = 0; row < rows; ++row) AddHit(session, p[row], '5');
        // A plane is measured from its three or four hits instead of being built by a factory,
        // which is why the loop below excludes it.
        m_host.GetMeasuring().MeasurePlane('C', false);
    }
    for (int item = 0; item < items && m_nFeatureType != kKindPlane; ++item) {
        ent_tp* record = nullptr;
        switch (m_nFeatureType) {
        case kKindPoint: {
            // Each point of an array gets its own single hit, replacing that of the point before.
            session.ClearHits();
            AddHit(session, p[0], planeCode);
            session.requiredHits = 1;
            const double up[3] = {0.0, 0.0, 1.0};
            PointParams params;
            params.slot = slot;
            // The location is in PCS coordinates while the raw and compensated points are in
            // machine coordinates.
            params.location = p[0];
            params.raw = params.compensated = machine[0];
            params.direction = up;
            params.plane = mcs ? '5' : projection;
            params.session = &session;
            record = NewPointFeature(features, params);
            break;
        }
        case kKindLine: {
            session.ClearHits();
            const int hits = Setting("Min. Pts Line", 2);
            // The configured number of hits is met by repeating the second end: with a setting of
            // 4 the hits are the first end once and the second end three times.
            for (int h = 0; h < hits; ++h) AddHit(session, machine[h == 0 ? 0 : 1], projection);
            session.requiredHits = hits;
            double pcs[2][3], location[3] = {}, parallel[3] = {}, fixing[3] = {}, direction[3], rotated[3];
            for (int end = 0; end < 2; ++end) m_host.GetMeasuring().Pcs().McsToPcs(pcs[end], machine[end], slot, 1);
            LineAxisIntercept(pcs[0], pcs[1], location, projection, parallel, fixing, slot);
            VecSub(direction, machine[1], machine[0], 3);
            m_host.GetMeasuring().Pcs().RotateToPcs(rotated, direction, slot);
            // The largest component of the direction in the PCS tells which axis the line mostly
            // follows. In XY, a PCS direction of (1, 5, 0) gives axis 1 and approach '6'. A 3D
            // line has projection '5', matches none of the cases and leaves approachDir1 as it
            // was.
            const int axis = VecMaxAbsIndex(rotated, 3);
            char& approach = systemState.approachDir1;
            if (axis == 0 && projection == 'A') approach = '9';
            if (axis == 0 && projection == 'C') approach = '8';
            if (axis == 1 && projection == 'A') approach = '6';
            if (axis == 1 && projection == 'B') approach = '8';
            if (axis == 2 && projection == 'B') approach = '9';
            if (axis == 2 && projection == 'C') approach = '6';
            systemState.workingPlane = projection;
            LinePlaneParams params;
            params.slot = slot;
            params.first = machine[0];
            params.second = machine[1];
            params.location = location;
            params.plane = projection;
            params.session = &session;
            record = NewLinePlaneFeature(features, kKindLine, params);
            break;
        }
        case kKindCircle: {
            CircleParams params;
            params.method = 'C';
            params.approach = 'C';
            params.slot = slot;
            VecCopy(params.location, p[0], 3);
            VecCopy(params.centre, machine[0], 3);
            params.normal[2] = 1.0;
            params.radius = radius;
            params.sweepAngle = kTwoPi;
            params.plane = projection;
            record = NewCircleFeature(features, params);
            break;
        }
        case kKindSphere: {
            SphereParams params;
            params.method = 'C';
            params.slot = slot;
            params.centre = machine[0];
            params.location = p[0];
            params.radius = radius;
            params.plane = '5';
            record = NewSphereFeature(features, params);
            break;
        }
        case kKindCylinder: {
            double axis[3], rotated[3], ends[2][3], location[3] = {};
            // The sign of the axis is of no consequence, since only the component of largest size
            // is looked for.
            VecSub(axis, p[0], p[1], 3);
            m_host.GetMeasuring().Pcs().RotateToPcs(rotated, axis, slot);
            const char axisCode = "642"[VecMaxAbsIndex(rotated, 3)];
            double line[6], plane[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            VecCopy(line, p[0], 3);
            VecCopy(line + 3, p[1], 3);
            // The location is where the axis line meets the coordinate plane through the origin
            // across its main direction. Choosing the largest component keeps the line from being
            // parallel to that plane. Ends (1, 2, 1) and (1, 2, 5) give the plane Z = 0 and the
            // location (1, 2, 0).
            plane[3 + VecMaxAbsIndex(axis, 3)] = 1.0;
            LinePlaneIntersection(location, line, plane);
            double locationOut[3];
            toMachine(ends[0], p[0], false);
            toMachine(ends[1], p[1], false);
            toMachine(locationOut, location, false);
            CylinderParams params;
            params.method = 'C';
            params.slot = slot;
            params.axisStart = ends[0];
            params.axisEnd = ends[1];
            params.location = locationOut;
            params.radius = radius;
            params.plane = axisCode;
            record = NewCylinderFeature(features, params);
            break;
        }
        default: break;  // a cone makes no record
        }
        // A record that was not appended is not announced, and the loop goes on with the next
        // item.
        if (record && m_host.AddFeature(record)) features.AnnounceCompleted(record, FeatureCompletion::kListed);
        // The last item needs no further position.
        if (item + 1 >= items || !m_bArrayDefined) continue;
        if (polar) {
            // Each copy is worked out from the typed position and its step number, not from the
            // copy before, so the reference origin has to be added afresh every time.
            PolarArrayPosition(typed[0], m_nPlane, m_arraySpec.angleStep, item + 1, p[0]);
            if (relative) VecAdd(p[0], p[0], m_dReferenceOrigin, 3);
            m_host.GetMeasuring().Pcs().PcsToMcs(machine[0], p[0], slot, 1);
            continue;
        }
        // A linear array steps from the previous copy: with an offset of 1 in X, a start at 2
        // moves to 3 and then 4. Both ends get the same offset, so a line or cylinder keeps its
        // length and direction.
        for (int end = 0; end < 2; ++end) {
            VecAdd(p[end], p[end], m_arraySpec.offset, 3);
            VecAdd(machine[end], machine[end], m_arraySpec.offset, 3);
        }
    }
    // Redrawing and saving wait until the whole array is done.
    m_host.RedrawGraphicWindow();
    measure.SaveRecoveryFile();
    return Result::Created;
}
