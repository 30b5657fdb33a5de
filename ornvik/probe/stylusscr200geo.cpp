/*
 * Edits four position tables of the stylus rack, six bays by three axes each, with the rack's
 * speed and blending settings. OnSetActive loads them from the profile, the buttons switch tables,
 * Update shifts the shown one, and leaving the page or finishing writes them back. The grid shows
 * one table at a time, so TakeGrid must move typed cells into m_tables before another table is
 * shown or anything is saved. Stored values are in inch units and are converted for display and
 * input.
 */
#include "ornvik/probe/stylusscr200geo.h"
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/ui/buttonpicture.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/scr200rack.h"

IMPLEMENT_DYNAMIC(StylusSCR200Geo, CPropertyPage)

namespace {
using G = StylusSCR200Geo;
constexpr const char* kProbeSection = "PROBE SYSTEM";
constexpr const char* kBlendSection = "SCR200";
constexpr UINT IDS_SPEED_RANGE = 215, IDS_NOT_A_NUMBER = 4146200;
constexpr int kDefaultSpeed = 2, kMinSpeed = 2, kMaxSpeed = 20;
constexpr int kDecimals = 3;
constexpr const char* kAxes = "XYZ";

// Table 1..4: its key stem and note.
const struct {
    // Joined with the axis index this makes the profile key, as in "Rack n0" or "Rack punom2";
    // after a change of stem, values saved earlier are no longer found.
    const char* stem;
    UINT note;
} kTables[4] = {{"n", 1540}, {"load", 1542}, {"pu", 1541}, {"punom", 1543}};

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::LText, G::IDC_NOTE, "", 8, 4, 260, 24},
        {DlgItemKind::PushButton, G::IDC_NOMINALS, "Bay &Nominals", 8, 30, 62, 14},
        {DlgItemKind::PushButton, G::IDC_LOAD_STAGING, "&Load Staging", 74, 30, 62, 14},
        {DlgItemKind::PushButton, G::IDC_PICKUP_STAGING, "Pickup &Staging", 140, 30, 62, 14},
        {DlgItemKind::PushButton, G::IDC_PICKUP_POSITION, "Pickup &Position", 206, 30, 62, 14},
        {DlgItemKind::CText, -1, "X", 50, 50, 60, 8},
        {DlgItemKind::CText, -1, "Y", 120, 50, 60, 8},
        {DlgItemKind::CText, -1, "Z", 190, 50, 60, 8},
    };
    // One row is a label and three edits at x 50, 120 and 190, under the axis headings. The bay
    // rows run from y 60 to 135, above the Delta row at 156.
    const auto row = [&](int y, const char* label, const int ids[3]) {
        items.push_back({DlgItemKind::LText, -1, label, 8, short(y + 2), 40, 8});
        for (int c = 0; c < 3; ++c)
            items.push_back({DlgItemKind::Edit, ids[c], "", short(50 + c * 70), short(y), 60, 12});
    };
    static const char* const kBayLabels[G::kBays] = {"Bay 1", "Bay 2", "Bay 3", "Bay 4", "Bay 5", "Bay 6"};
    for (int b = 0; b < G::kBays; ++b) row(60 + b * 15, kBayLabels[b], G::kGridIds[b]);
    static const int kDeltaIds[3] = {G::IDC_DELTA_X, G::IDC_DELTA_Y, G::IDC_DELTA_Z};
    row(156, "Delta", kDeltaIds);
    items.push_back({DlgItemKind::PushButton, G::IDC_UPDATE, "Update", 50, 172, 60, 14});
    items.push_back({DlgItemKind::LText, -1, "Speed", 8, 194, 40, 8});
    items.push_back({DlgItemKind::Edit, G::IDC_SPEED, "", 50, 192, 40, 12});
    items.push_back({DlgItemKind::LText, G::IDC_SPEED_RANGE, "", 96, 194, 100, 8});
    items.push_back({DlgItemKind::CheckBox, G::IDC_BLENDING, "Move Blending", 200, 192, 68, 12});
    return items;
}
const CDialogTemplateRegistration kTemplate({G::IDD, "Stylus Rack Bay Geometry", 276, 212, Items()});

void RefuseText(const CString& field) {
    AfxMessageBox(AfxFormatStringId(IDS_NOT_A_NUMBER, field.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// An empty offset adds nothing.
bool ParseDelta(const CString& text, char axis, double& value) {
    // Set first so that a blank text, accepted on the next line, yields 0 and not an undefined
    // value.
    value = 0.0;
    if (CString(text).Trim().IsEmpty()) return true;
    if (AfxParseWholeDouble(text, value)) return true;
    RefuseText(FormatString("Delta %c", axis));
    return false;
}
}  // namespace

BEGIN_MESSAGE_MAP(StylusSCR200Geo, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, StylusSCR200Geo::IDC_LOAD_STAGING, StylusSCR200Geo::IDC_PICKUP_POSITION, OnShowTable)
    ON_BN_CLICKED(StylusSCR200Geo::IDC_NOMINALS, OnNominals)
    ON_BN_CLICKED(StylusSCR200Geo::IDC_UPDATE, OnUpdate)
END_MESSAGE_MAP()

StylusSCR200Geo::StylusSCR200Geo() : CPropertyPage(IDD) {}

// Multiply to show, divide to store: 0.175 in a table reads 4.445 in metric mode. The flag is read
// at each call, so the unit must not change between showing a text and taking it back.
double StylusSCR200Geo::UnitFactor() const {
    return systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
}

void StylusSCR200Geo::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    for (int b = 0; b < kBays; ++b)
        for (int c = 0; c < 3; ++c) DDX_Text(pDX, kGridIds[b][c], grid[b][c]);
    DDX_Text(pDX, IDC_DELTA_X, deltaX);
    DDX_Text(pDX, IDC_DELTA_Y, deltaY);
    DDX_Text(pDX, IDC_DELTA_Z, deltaZ);
    DDX_Text(pDX, IDC_SPEED, speedText);
    DDX_Text(pDX, IDC_SPEED_RANGE, speedRangeText);
    DDX_Text(pDX, IDC_NOTE, noteText);
    DDX_Check(pDX, IDC_BLENDING, blending);
}

// The page's own defaults for absent keys: the bay places of the rack, its approach, and the seat and
// upper levels.
void StylusSCR200Geo::LoadTables() {
    const CProfile& p = AfxGetProfile();
    const bool scr200 = systemState.machineFlags.TestBits(CMMflags::Scr200);
    const double approach = scr200 ? -0.875 : -0.68, seat = scr200 ? -0.175 : 0.0, upper = scr200 ? 0.0 : 0.12;
    // Both arrays follow the order of kTables. With the Scr200 flag the defaults for Y and Z are 0
    // and -0.175 for "n", -0.875 and -0.175 for "load", -0.875 and 0 for "pu", and 0 and 0 for
    // "punom"; X is the same in the four.
    const double defaultY[4] = {0.0, approach, approach, 0.0};
    const double defaultZ[4] = {seat, seat, upper, upper};
    for (int b = 0; b < kBays; ++b) {
        const CString section = CScr200Rack::BaySection(b);
        const double defaults[4][3] = {{CScr200Rack::DefaultBayX(b), defaultY[0], defaultZ[0]},
                                       {CScr200Rack::DefaultBayX(b), defaultY[1], defaultZ[1]},
                                       {CScr200Rack::DefaultBayX(b), defaultY[2], defaultZ[2]},
                                       {CScr200Rack::DefaultBayX(b), defaultY[3], defaultZ[3]}};
        for (int t = 0; t < 4; ++t)
            for (int c = 0; c < 3; ++c)
                m_tables[t][b][c] = p.GetProfileDouble(
                    section.c_str(), FormatString("Rack %s%d", kTables[t].stem, c).c_str(), defaults[t][c]);
    }
}

BOOL StylusSCR200Geo::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const struct {
        UINT id, up, down;
    } kButtons[4] = {{IDC_NOMINALS, 495, 496}, {IDC_LOAD_STAGING, 469, 468}, {IDC_PICKUP_STAGING, 499, 500},
                     {IDC_PICKUP_POSITION, 501, 502}};
    for (int i = 0; i < 4; ++i)
        AttachButtonPicture(m_tableButtons[i], kButtons[i].id, this, kButtons[i].up, kButtons[i].down);
    return TRUE;
}

BOOL StylusSCR200Geo::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    const CProfile& p = AfxGetProfile();
    const double factor = UnitFactor();
    LoadTables();
    m_speed = p.GetProfileInt(kProbeSection, "SCR200 Speed", kDefaultSpeed);
    // Both members get the same text, so that Save can tell a typed speed from an untouched one.
    m_shownSpeed = speedText = FormatString("%.0f", m_speed * factor);
    blending = p.GetProfileInt(kBlendSection, "SCR200 Blend", 0) != 0;
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, false);
    speedRangeText = AfxLoadString(IDS_SPEED_RANGE);
    speedRangeText.Replace("%1", FormatString("%.0f", kMinSpeed * factor).c_str());
    speedRangeText.Replace("%2", FormatString("%.0f", kMaxSpeed * factor).c_str());
    deltaX.Empty(), deltaY.Empty(), deltaZ.Empty();
    // ShowTable ends in UpdateData(FALSE), which also puts the speed, range, blending and empty
    // deltas on screen, so they are set before it.
    ShowTable(kNominal);
    return CPropertyPage::OnSetActive();
}

// Overwrites the grid, so typed cells not yet taken are lost; OnShowTable and OnUpdate run
// TakeGrid first. m_shown keeps the displayed text for comparison.
void StylusSCR200Geo::ShowTable(Table table) {
    m_current = table;
    const double factor = UnitFactor();
    for (int b = 0; b < kBays; ++b)
        for (int c = 0; c < 3; ++c)
            m_shown[b][c] = grid[b][c] = FormatString("%.*f", kDecimals, m_tables[table - 1][b][c] * factor);
    noteText = AfxLoadString(kTables[table - 1].note);
    UpdateData(FALSE);
}

// Works in two passes: the cells are parsed into a local array, and m_tables changes only if none
// was refused. The caller runs UpdateData(TRUE) first, since this reads the members and not the
// controls.
bool StylusSCR200Geo::TakeGrid() {
    const double factor = UnitFactor();
    double taken[kBays][3];
    for (int b = 0; b < kBays; ++b)
        for (int c = 0; c < 3; ++c) {
            taken[b][c] = m_tables[m_current - 1][b][c];
            // An untouched cell keeps its stored value, because the text has just three decimals:
            // in inches a stored 0.12345 shows as 0.123 and would be cut to that if parsed back.
            if (grid[b][c] == m_shown[b][c]) continue;
            double value = 0.0;
            if (!AfxParseWholeDouble(grid[b][c], value)) {
                RefuseText(FormatString("Bay %d %c", b + 1, kAxes[c]));
                return false;
            }
            taken[b][c] = value / factor;
        }
    for (int b = 0; b < kBays; ++b)
        for (int c = 0; c < 3; ++c) {
            m_tables[m_current - 1][b][c] = taken[b][c];
            // The accepted text becomes the new reference, so another call without typing in
            // between leaves the values alone.
            m_shown[b][c] = grid[b][c];
        }
    return true;
}

void StylusSCR200Geo::OnShowTable(UINT id) {
    UpdateData(TRUE);
    if (!TakeGrid()) return;
    ShowTable(id == IDC_NOMINALS            ? kNominal
              : id == IDC_LOAD_STAGING      ? kLoadStaging
              : id == IDC_PICKUP_STAGING    ? kPickUpStaging
                                            : kPickUpPosition);
}

void StylusSCR200Geo::OnUpdate() {
    UpdateData(TRUE);
    double delta[3];
    // The deltas are checked before the grid is taken, and the first refusal ends the update with
    // the tables unchanged.
    if (!ParseDelta(deltaX, 'X', delta[0]) || !ParseDelta(deltaY, 'Y', delta[1]) ||
        !ParseDelta(deltaZ, 'Z', delta[2]) || !TakeGrid())
        return;
    const double factor = UnitFactor();
    const CString* texts[3] = {&deltaX, &deltaY, &deltaZ};
    for (int c = 0; c < 3; ++c) {
        if (CString(*texts[c]).Trim().IsEmpty()) continue;
        // The offset is added to the full stored values, after typed cells are in: in metric mode
        // a delta of 2.54 raises the coordinate of each bay by 0.1.
        for (int b = 0; b < kBays; ++b) m_tables[m_current - 1][b][c] += delta[c] / factor;
    }
    deltaX.Empty(), deltaY.Empty(), deltaZ.Empty();
    ShowTable(m_current);
}

// Speed and grid are checked before the first write, so a refused text leaves the profile as it
// was. The four tables are written, not just the one on screen.
bool StylusSCR200Geo::Save() {
    UpdateData(TRUE);
    const double factor = UnitFactor();
    int speed = m_speed;
    // The shown speed is rounded, so untouched text is not parsed back: a stored 3 shows as 76 in
    // metric mode, and 76 / 25.4 is about 2.99, which would truncate to 2.
    if (speedText != m_shownSpeed) {
        double typed = 0.0;
        // The cast to int below is undefined for values beyond its range, so huge numbers are
        // refused like unreadable text.
        if (!AfxParseWholeDouble(speedText, typed) || std::fabs(typed) > 1e9) {
            RefuseText("Speed");
            return false;
        }
        speed = int(std::trunc(std::trunc(typed) / factor));
    }
    if (!TakeGrid()) return false;
    CProfile& p = AfxGetProfile();
    for (int b = 0; b < kBays; ++b) {
        const CString section = CScr200Rack::BaySection(b);
        for (int t = 0; t < 4; ++t)
            for (int c = 0; c < 3; ++c)
                p.WriteProfileDouble(section.c_str(), FormatString("Rack %s%d", kTables[t].stem, c).c_str(),
                                     m_tables[t][b][c]);
    }
    m_speed = speed;
    m_shownSpeed = speedText;
    p.WriteProfileInt(kProbeSection, "SCR200 Speed", speed);
    p.WriteProfileInt(kBlendSection, "SCR200 Blend", blending != 0);
    return true;
}

// A false from Save, after its message, keeps the operator on this page to correct the text.
BOOL StylusSCR200Geo::OnKillActive() { return Save(); }

BOOL StylusSCR200Geo::OnWizardFinish() { return Save(); }
