// The Pimora bar: its template, read-out and zero offsets.
#include "pimdialogbar.h"
#include <QWidget>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/buttonpicture.h"

IMPLEMENT_DYNAMIC(PimDialogBar, CDialogBar)

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr int kValueIds[3] = {PimDialogBar::IDC_VALUE_X, PimDialogBar::IDC_VALUE_Y, PimDialogBar::IDC_VALUE_Z};
// In X, Y, Z order like the other axis tables; the ids themselves do not ascend, so they cannot be
// computed from the first.
constexpr int kLetterIds[3] = {5622, 5624, 5623};
constexpr UINT kLetterStrings[3] = {1039, 1040, 1041};
// Pixel heights indexed by the read-out size, from kSmall to kLarge.
constexpr int kFontHeights[3] = {30, 38, 48};
// The buttons' pictures: up, pressed and disabled, three ids per button in the order of the rows.
constexpr UINT kPictureBase = 33600;
constexpr int kPictureWidth = 42;
constexpr int kPictureHeight = 38;

// The buttons as they stand, row by row, with the captions they show.
struct PimButton {
    UINT id;
    const char* caption;
};
// The position in this table decides both the place on the bar and the picture ids, so moving an
// entry also moves it to other pictures.
constexpr PimButton kRows[5][6] = {
    {{57601, "Open"}, {57604, "Save As"}, {57607, "Print"}, {10179, "Options"}, {10028, "Stylus"}, {10012, "Header"}},
    {{10041, "Orient"}, {10042, "Align"}, {10043, "Origin"}, {10049, "Inc>PCS"}, {10044, "Rotate"},
     {10045, "Translate"}},
    {{10047, "Recall PCS"}, {10108, "Comment"}, {10050, "Point"}, {10054, "Circle"}, {10052, "Line"},
     {10056, "Plane"}},
    {{10058, "Sphere"}, {10060, "Cylinder"}, {10062, "Cone"}, {10073, "Con Line"}, {10074, "Con Circle"},
     {10075, "Con Plane"}},
    {{10630, "Form Tol"}, {10067, "Bisector"}, {10070, "Intersect"}, {10068, "Distance"}, {10071, "Angle"},
     {10080, "Recall"}},
};

CDialogTemplate BarTemplate() {
    CDialogTemplate tpl{PimDialogBar::IDD, "Entry Edition", 224, 246, {}};
    constexpr short rowY[5] = {5, 37, 69, 101, 133};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            const short columnX[6] = {5, 42, 79, 116, short(row == 1 ? 154 : 153), 190};
            tpl.items.push_back({DlgItemKind::PushButton, int(kRows[row][col].id), kRows[row][col].caption,
                                 columnX[col], rowY[row], 28, 25});
        }
    constexpr int zeroIds[3] = {5219, 5220, 5658};
    const char* zeroTexts[3] = {"Zero X", "Zero Y", "Zero Z"};
    for (int axis = 0; axis < 3; ++axis) {
        const short y = short(171 + 20 * axis);
        tpl.items.push_back({DlgItemKind::RText, kValueIds[axis], "0.000", 16, y, 114, 20});
        tpl.items.push_back({DlgItemKind::LText, kLetterIds[axis], "", 134, y, 39, 20});
        tpl.items.push_back({DlgItemKind::CheckBox, zeroIds[axis], zeroTexts[axis], 175, y, 44, 17});
    }
    return tpl;
}
// Registered during static initialization; the tables BarTemplate reads are constexpr and
// therefore ready by then.
const CDialogTemplateRegistration kTemplate(BarTemplate());

// The stored height indexes the fonts; any other number is taken as the middle one.
int ValidSize(int size) { return size >= PimDialogBar::kSmall && size <= PimDialogBar::kLarge ? size : PimDialogBar::kMedium; }
}  // namespace

// The same ids as in kRows but in another order, so an index into one table does not fit the
// other.
const UINT PimDialogBar::kButtons[kButtonCount] = {
    57601, 57604, 57607, 10012, 10028, 10179, 10041, 10042, 10043, 10049, 10047, 10044, 10045, 10050, 10054,
    10052, 10056, 10058, 10060, 10062, 10073, 10074, 10075, 10108, 10067, 10080, 10068, 10070, 10071, 10630};

PimDialogBar::PimDialogBar() {
    CProfile& profile = AfxGetProfile();
    // The size is checked at once because it later indexes m_fonts; the precision is checked in
    // Refresh.
    m_nReadoutSize = ValidSize(profile.GetProfileInt(kSection, "Pim DRO Size", kMedium));
    m_nPrecision = profile.GetProfileInt(kSection, "Pim DRO", 3);
}

// Size and precision are written back when the bar is destroyed; the zero offsets are not stored.
PimDialogBar::~PimDialogBar() {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSection, "Pim DRO", m_nPrecision);
    profile.WriteProfileInt(kSection, "Pim DRO Size", m_nReadoutSize);
}

// The fonts have to be built before SetReadoutSize hands one of them to the controls, and Refresh
// comes last to fill in the values.
void PimDialogBar::InitControls() {
    for (int i = 0; i < 3; ++i) {
        m_fonts[i] = QFont("Arial");
        m_fonts[i].setPixelSize(kFontHeights[i]);
        m_fonts[i].setWeight(QFont::Bold);
        SetDlgItemText(kLetterIds[i], AfxLoadString(kLetterStrings[i]).c_str());
    }
    int index = 0;
    for (const auto& row : kRows)
        for (const PimButton& button : row) {
            // Three consecutive ids per button: "Align" is at index 7, so it gets 33621 up, 33622
            // pressed and 33623 disabled.
            const UINT up = kPictureBase + 3 * UINT(index);
            RegisterButtonPictures(up, up + 1, up + 2, kPictureWidth, kPictureHeight, button.caption);
            CBitmapButton& picture = m_buttons[index++];
            // A button that already has its window is not attached again. One that cannot be
            // attached is skipped, but index has already moved on, so the later buttons keep their
            // own pictures.
            if (!picture.IsWindow() && !picture.Attach(button.id, this)) continue;
            picture.LoadBitmaps(up, up + 1, 0, up + 2);
            picture.SizeToContent();
        }
    SetReadoutSize(m_nReadoutSize);
    Refresh();
}

void PimDialogBar::SetReadoutSize(int size) {
    // A size out of range leaves the current one in place.
    if (size < kSmall || size > kLarge) return;
    m_nReadoutSize = size;
    for (int i = 0; i < 3; ++i)
        for (int id : {kValueIds[i], kLetterIds[i]})
            if (CWnd* item = GetDlgItem(id)) item->GetSafeHwnd()->setFont(m_fonts[size]);
}

void PimDialogBar::ShowPosition(double x, double y, double z) {
    m_MachinePosition[0] = x;
    m_MachinePosition[1] = y;
    m_MachinePosition[2] = z;
    Refresh();
}

// Gives the position in the current part coordinate system, or the plain machine position when
// current is 0. Refresh and OnZero both use it, so an offset is taken from the same coordinates
// that are displayed. m_pPcs must be set before either runs.
void PimDialogBar::ShownPosition(double shown[3]) const {
    for (int i = 0; i < 3; ++i) shown[i] = m_MachinePosition[i];
    if (m_pPcs->current != 0) m_pPcs->McsToPcs(shown, m_MachinePosition, m_pPcs->current, 1);
}

void PimDialogBar::Refresh() {
    // A number of decimals outside 1 to 5 is replaced by 3 and stored at once, so a bad profile
    // entry does not come back at the next start.
    if (m_nPrecision < 1 || m_nPrecision > 5) {
        m_nPrecision = 3;
        AfxGetProfile().WriteProfileInt(kSection, "Pim DRO", m_nPrecision);
    }
    double shown[3];
    ShownPosition(shown);
    // Positions and offsets are kept in inches and converted only for display. With 2.5 shown and
    // an offset of 0.5, metric gives (2.5 - 0.5) * 25.4, which reads "50.800" at three decimals.
    // Switching units therefore leaves the offsets valid.
    const double factor = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    for (int i = 0; i < 3; ++i) {
        m_strValue[i] = FormatString("%.*lf", m_nPrecision, (shown[i] - m_dZero[i]) * factor);
        // The text is kept in m_strValue even while the bar has no window, so positions may arrive
        // before it is created.
        if (IsWindow()) SetDlgItemText(kValueIds[i], m_strValue[i].c_str());
    }
}

void PimDialogBar::OnZero(int axis) {
    if (axis < 0 || axis > 2) return;
    double shown[3];
    ShownPosition(shown);
    // Works as a toggle: the first press stores the present reading as the offset, so the axis
    // reads zero, and the next press clears it and brings back the full coordinate.
    m_dZero[axis] = m_dZero[axis] != 0.0 ? 0.0 : shown[axis];
    Refresh();
}
