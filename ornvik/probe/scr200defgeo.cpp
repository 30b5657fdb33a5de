/*
 * Turns one of twelve rack mountings and three axis flips into the points of all six bays and
 * stores them in the profile. BuildBayTable computes the points both for the pictures and for
 * GenerateBayTable, which writes them, so the drawing and the stored table agree. A click on a
 * mounting or a flip box regenerates the whole table and then repaints, with the page's flip and
 * orientation members as shared state. The rack code reads the same sections back before it queues
 * bay moves.
 */
#include "scr200defgeo.h"
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/messages.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/picturebutton.h"
#include "ornvik/probe/scr200rack.h"

namespace {
constexpr const char* kOrientSection = "SCR200";
constexpr UINT IDS_NOTE = 30;
constexpr int kMountings = SCR200DefGeo::IDC_LAST_MOUNTING - SCR200DefGeo::IDC_FIRST_MOUNTING + 1;
constexpr int kPerPlane = 4;
// Indexes of a bay's four points. BayPoints fills them and kPointStems names them in this order,
// so the three must change together.
enum { kN, kPunom, kPu, kLoad };

// The SCR200's bay places are the stored six-decimal values, not 30 and 35 mm steps.
constexpr double kScr200X[CScr200Rack::kBayCount] = {0.0, 1.181102, 2.362204, 4.921259, 6.102361, 7.283464};
constexpr double kMcr20Pitch = 1.1811023622047245;

// Picture places in dialog units: a heading over each plane's column of four.
constexpr short kPictureW = 78, kPictureH = 44, kColumnX = 8, kColumnStep = 86, kFirstRowY = 58, kRowStep = 48;

// The pictures are not in the template; OnInitDialog creates them. The flip ids must stay
// consecutive, because the message map takes them as a range.
const CDialogTemplateRegistration kPage({SCR200DefGeo::IDD, "Orientation of the Stylus Rack", 276, 280, {
    {DlgItemKind::LText, SCR200DefGeo::IDC_NOTE, "", 8, 6, 260, 26},
    {DlgItemKind::GroupBox, -1, "Axis Control", 8, 248, 260, 28},
    {DlgItemKind::CheckBox, SCR200DefGeo::IDC_FLIP_X, "Flip X Axis Directions", 12, 260, 84, 12},
    {DlgItemKind::CheckBox, SCR200DefGeo::IDC_FLIP_Y, "Flip Y Axis Directions", 98, 260, 84, 12},
    {DlgItemKind::CheckBox, SCR200DefGeo::IDC_FLIP_Z, "Flip Z Axis Directions", 184, 260, 84, 12},
}});

// Which components of the rack coordinates lie in each plane's picture: across and up.
constexpr int kPlaneAxes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
constexpr const char* kAxisNames = "XYZ";

using Point = std::array<double, 3>;

// The four points of one bay for a mounting: X the bay's place, h the approach offset, l the upper and
// m the seat level.
std::array<Point, 4> BayPoints(int mounting, double X, double h, double l, double m) {
    // Ids 5641 to 5644 lie in XY, 5645 to 5648 in XZ and 5649 to 5652 in YZ, with l and m along
    // the remaining axis. The default case is 5652, since BuildBayTable has already refused ids
    // outside the range. With an SCR200, 5641 puts bay 2's n at (1.181102, 0, -0.175) and its pu
    // at (1.181102, -0.875, 0).
    switch (mounting) {
    case 5641: return {{{X, 0, m}, {X, 0, l}, {X, h, l}, {X, h, m}}};
    case 5642: return {{{0, -X, m}, {0, -X, l}, {h, -X, l}, {h, -X, m}}};
    case 5643: return {{{-X, 0, m}, {-X, 0, l}, {-X, -h, l}, {-X, -h, m}}};
    case 5644: return {{{0, X, m}, {0, X, l}, {-h, X, l}, {-h, X, m}}};
    case 5645: return {{{X, -m, 0}, {X, -l, 0}, {X, -l, h}, {X, -m, h}}};
    case 5646: return {{{0, -m, X}, {0, -l, X}, {h, -l, X}, {h, -m, X}}};
    case 5647: return {{{-X, -m, 0}, {-X, -l, 0}, {-X, -l, -h}, {-X, -m, -h}}};
    case 5648: return {{{0, -m, X}, {0, -l, X}, {-h, -l, X}, {-h, -m, X}}};
    case 5649: return {{{m, X, 0}, {l, X, 0}, {l, X, h}, {m, X, h}}};
    case 5650: return {{{m, 0, -X}, {l, 0, -X}, {l, h, -X}, {m, h, -X}}};
    case 5651: return {{{m, -X, 0}, {l, -X, 0}, {l, -X, -h}, {m, -X, -h}}};
    default: return {{{m, 0, X}, {l, 0, X}, {l, -h, X}, {m, -h, X}}};
    }
}

const char* const kPointStems[4] = {"n", "punom", "pu", "load"};
}  // namespace

// A mounting's picture, or a plane's heading: our own drawing of the rack seen on its base plane, the bays
// as rings with their approach, bay 1 filled; the chosen mounting shows pressed.
class SCR200DefGeo::Picture : public CPictureButton {
public:
    Picture(SCR200DefGeo& page, int id) : CPictureButton(page, id), m_page(page) {}

protected:
    // The headings use ids 702 to 704, below the first mounting, so one comparison separates them
    // from the mountings.
    bool IsClickable() const override { return GetId() >= IDC_FIRST_MOUNTING; }
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        const bool heading = GetId() < IDC_FIRST_MOUNTING;
        PaintFace(dc, client, !heading && m_page.orientation == GetId());
        if (heading)
            DrawAxes(dc, client, GetId() - IDC_PLANE_PICTURE);
        else
            DrawRack(dc, client);
    }

private:
    // The base plane's two axes as arrows from a corner, named at their tips.
    static void DrawAxes(CDC& dc, const CRect& r, int plane) {
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        const int ox = r.left + 8, oy = r.bottom - 6, across = r.Width() / 3, up = r.Height() - 12;
        dc.MoveTo(ox, oy);
        dc.LineTo(ox + across, oy);
        dc.MoveTo(ox, oy);
        dc.LineTo(ox, oy - up);
        dc.SelectObject(old);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(ox + across + 4, oy - 14, FormatString("%c", kAxisNames[kPlaneAxes[plane][0]]));
        dc.TextOut(ox + 6, oy - up - 4, FormatString("%c", kAxisNames[kPlaneAxes[plane][1]]));
    }
    void DrawRack(CDC& dc, const CRect& r) const {
        RackBayPoints table;
        // Each picture combines its own mounting with the page's current flips, so a flip changes
        // all twelve drawings, not just the chosen one.
        if (!BuildBayTable(GetId(), m_page.flipX, m_page.flipY, m_page.flipZ, table)) return;
        const int plane = (GetId() - IDC_FIRST_MOUNTING) / kPerPlane;
        const int a = kPlaneAxes[plane][0], b = kPlaneAxes[plane][1];
        double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
        for (const auto& bay : table)
            for (const Point& p : bay) {
                lo[0] = std::min(lo[0], p[a]), hi[0] = std::max(hi[0], p[a]);
                lo[1] = std::min(lo[1], p[b]), hi[1] = std::max(hi[1], p[b]);
            }
        // The floor of 1e-9 keeps the next line from dividing by zero if all points coincide.
        const double span = std::max({hi[0] - lo[0], hi[1] - lo[1], 1e-9});
        // The larger span fills 80 percent of the shorter side: 88 pixels and a span of 7.283
        // inches give about 9.7 pixels per inch.
        const double scale = std::min(r.Width(), r.Height()) * 1.0 / span * 0.8;
        const double cx = (lo[0] + hi[0]) / 2, cy = (lo[1] + hi[1]) / 2;
        const auto at = [&](const Point& p) {
            return CPoint(int(std::lround(r.CenterPoint().x + (p[a] - cx) * scale)),
                          int(std::lround(r.CenterPoint().y - (p[b] - cy) * scale)));
        };
        CPen body(PS_SOLID, 3, RGB(96, 96, 96)), approach(PS_SOLID, 2, RGB(0, 96, 200));
        CBrush first(RGB(200, 40, 40)), other(RGB(255, 255, 255));
        CPen* oldPen = dc.SelectObject(&body);
        dc.MoveTo(at(table[0][kN]));
        dc.LineTo(at(table[CScr200Rack::kBayCount - 1][kN]));
        dc.SelectObject(&approach);
        CBrush* oldBrush = dc.SelectObject(&other);
        const int ring = std::max(2, std::min(r.Width(), r.Height()) / 22);
        for (int i = 0; i < CScr200Rack::kBayCount; ++i) {
            // On the base plane punom falls on n and load on pu, because they differ just along
            // the hidden axis, so two points per bay are enough.
            const CPoint n = at(table[i][kN]), pu = at(table[i][kPu]);
            dc.MoveTo(n);
            dc.LineTo(pu);
            dc.SelectObject(i == 0 ? &first : &other);
            dc.Ellipse(n.x - ring, n.y - ring, n.x + ring, n.y + ring);
        }
        // The old objects go back before the local pens and brushes are destroyed, as GDI must not
        // delete an object still selected into a DC.
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }

    SCR200DefGeo& m_page;
};

IMPLEMENT_DYNAMIC(SCR200DefGeo, CPropertyPage)

BEGIN_MESSAGE_MAP(SCR200DefGeo, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, SCR200DefGeo::IDC_FIRST_MOUNTING, SCR200DefGeo::IDC_LAST_MOUNTING, OnMounting)
    ON_CONTROL_RANGE(BN_CLICKED, SCR200DefGeo::IDC_FLIP_X, SCR200DefGeo::IDC_FLIP_Z, OnFlip)
END_MESSAGE_MAP()

SCR200DefGeo::SCR200DefGeo() : CPropertyPage(IDD) {}

// Defined here because destroying the unique_ptr members needs the complete Picture, which the
// header merely declares.
SCR200DefGeo::~SCR200DefGeo() = default;

// Leaves out untouched when the id is refused. The dimensions follow the rack fitted at the time
// of the call, so one mounting gives different numbers for an SCR200 and an MCR20.
bool SCR200DefGeo::BuildBayTable(int mounting, bool flipX, bool flipY, bool flipZ, RackBayPoints& out) {
    if (mounting < IDC_FIRST_MOUNTING || mounting > IDC_LAST_MOUNTING) return false;
    const bool scr200 = systemState.machineFlags.TestBits(CMMflags::Scr200);
    const double h = scr200 ? -0.875 : -0.68, l = scr200 ? 0.0 : 0.13, m = scr200 ? -0.175 : 0.0;
    const double sign[3] = {flipX ? -1.0 : 1.0, flipY ? -1.0 : 1.0, flipZ ? -1.0 : 1.0};
    for (int i = 0; i < CScr200Rack::kBayCount; ++i) {
        const double x = scr200 ? kScr200X[i] : i * kMcr20Pitch;
        const std::array<Point, 4> points = BayPoints(mounting, x, h, l, m);
        // A flip negates one component of every point. Mounting 5643 puts SCR200 bay 2 at X
        // -1.181102, and flip X turns that into 1.181102.
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 3; ++c) out[i][k][c] = points[k][c] * sign[c];
    }
    return true;
}

bool SCR200DefGeo::GenerateBayTable(int mounting, bool flipX, bool flipY, bool flipZ) {
    RackBayPoints table;
    if (!BuildBayTable(mounting, flipX, flipY, flipZ, table)) return false;
    CProfile& profile = AfxGetProfile();
    for (int i = 0; i < CScr200Rack::kBayCount; ++i) {
        const CString section = CScr200Rack::BaySection(i);
        // Writes 72 values under keys such as "Rack punom2", the names CScr200Rack::LoadBayTable
        // reads. With a stem renamed on one side, the rack would miss the stored points.
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 3; ++c)
                profile.WriteProfileDouble(section.c_str(), FormatString("Rack %s%d", kPointStems[k], c).c_str(),
                                           table[i][k][c]);
    }
    profile.WriteProfileInt(kOrientSection, "SCR200 Orient", mounting);
    return true;
}

void SCR200DefGeo::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, noteText);
    DDX_Check(pDX, IDC_FLIP_X, flipX);
    DDX_Check(pDX, IDC_FLIP_Y, flipY);
    DDX_Check(pDX, IDC_FLIP_Z, flipZ);
}

void SCR200DefGeo::ReadSettings() {
    const CProfile& p = AfxGetProfile();
    noteText = AfxLoadString(IDS_NOTE);
    // Just a stored 1 counts as on, which is what OnFlip writes; a missing key means off.
    flipX = p.GetProfileInt(kOrientSection, "SCR200 Flip X", 0) == 1;
    flipY = p.GetProfileInt(kOrientSection, "SCR200 Flip Y", 0) == 1;
    flipZ = p.GetProfileInt(kOrientSection, "SCR200 Flip Z", 0) == 1;
    orientation = p.GetProfileInt(kOrientSection, "SCR200 Orient", IDC_FIRST_MOUNTING);
}

BOOL SCR200DefGeo::OnInitDialog() {
    ReadSettings();
    CPropertyPage::OnInitDialog();
    for (int plane = 0; plane < 3; ++plane) {
        const short x = short(kColumnX + plane * kColumnStep);
        // The twelve mountings take the first elements of m_pictures and the headings follow, so
        // plane 0's heading is element 12.
        auto& heading = m_pictures[kMountings + plane];
        heading = std::make_unique<Picture>(*this, IDC_PLANE_PICTURE + plane);
        heading->Create(CRect(x, 34, x + kPictureW, 34 + 22));
        for (int row = 0; row < kPerPlane; ++row) {
            const int id = IDC_FIRST_MOUNTING + plane * kPerPlane + row;
            const short y = short(kFirstRowY + row * kRowStep);
            auto& picture = m_pictures[id - IDC_FIRST_MOUNTING];
            picture = std::make_unique<Picture>(*this, id);
            picture->Create(CRect(x, y, x + kPictureW, y + kPictureH));
        }
    }
    return TRUE;
}

BOOL SCR200DefGeo::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // Reading again on each activation picks up settings changed since the page was created. The
    // controls and the pictures both show these members, so both are refreshed afterwards.
    ReadSettings();
    UpdateData(FALSE);
    RepaintPictures();
    return CPropertyPage::OnSetActive();
}

void SCR200DefGeo::OnMounting(UINT id) {
    // The orientation changes after the table is stored, so the pressed picture shows an accepted
    // mounting. The flip members are current because OnFlip refreshes them at each click.
    if (!GenerateBayTable(int(id), flipX, flipY, flipZ)) return;
    orientation = int(id);
    RepaintPictures();
}

void SCR200DefGeo::OnFlip(UINT id) {
    // The new check states must reach the members first, because the stored value and the
    // regenerated table both come from them.
    UpdateData(TRUE);
    const int value = id == IDC_FLIP_X ? flipX : id == IDC_FLIP_Y ? flipY : flipZ;
    const char* key = id == IDC_FLIP_X ? "SCR200 Flip X" : id == IDC_FLIP_Y ? "SCR200 Flip Y" : "SCR200 Flip Z";
    AfxGetProfile().WriteProfileInt(kOrientSection, key, value ? 1 : 0);
    GenerateBayTable(orientation, flipX, flipY, flipZ);
    RepaintPictures();
}

void SCR200DefGeo::RepaintPictures() {
    // Elements are null until OnInitDialog fills them, hence the check before the window is used.
    for (const auto& p : m_pictures)
        if (p && p->GetSafeHwnd()) p->Invalidate();
}
