/*
 * Runs one shared modal keypad whose nine buttons change meaning with the picture set loaded. An
 * entry function loads the set, then its option, shows the pad and turns the end code into 0, -1
 * or -2; the answer itself waits in the pad's result. Typed digits are turned into button clicks,
 * so keyboard and mouse both arrive in OnCommand, where AnswerOf decides whether the digit counts.
 * NumberPadCancel can end a showing from outside while DoModal is still running.
 */
#include "numberpad.h"
#include <QIcon>
#include <QPushButton>
#include <QWidget>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/messages.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/buttonpicture.h"

IMPLEMENT_DYNAMIC(CNumberPadButton, CBitmapButton)
IMPLEMENT_DYNAMIC(CNumberPad, CDialogDefault)

namespace {
using P = CNumberPad;

constexpr short kButton = 35;
constexpr short kMargin = 4;
constexpr short kGap = 2;
// Cells start at 4, 41 and 78. Cell(3) is 115, so the pad measures 115 - 2 + 4 = 117, which leaves
// the same margin after the last button as before the first.
constexpr short Cell(int index) { return short(kMargin + index * (kButton + kGap)); }
constexpr short kPadSize = short(Cell(3) - kGap + kMargin);

// Keypad order: 7 8 9 on top, 1 2 3 at the bottom.
CDialogTemplate PadTemplate() {
    static const struct {
        int id;
        const char* text;
    } kKeys[9] = {{P::IDC_DIGIT7, "&7"}, {P::IDC_DIGIT8, "&8"}, {P::IDC_DIGIT9, "&9"},
                  {P::IDC_DIGIT4, "&4"}, {P::IDC_DIGIT5, "&5"}, {P::IDC_DIGIT6, "&6"},
                  {P::IDC_DIGIT1, "&1"}, {P::IDC_DIGIT2, "&2"}, {P::IDC_DIGIT3, "&3"}};
    CDialogTemplate tpl{P::IDD, "", kPadSize, kPadSize, {}};
    for (int i = 0; i < 9; ++i) {
        // The index runs row by row: the key 6 has index 5, so it stands in column 2 of row 1, at
        // x 78 and y 41.
        const short x = Cell(i % 3), y = Cell(i / 3);
        tpl.items.push_back({DlgItemKind::PushButton, kKeys[i].id, kKeys[i].text, x, y, kButton, kButton});
    }
    return tpl;
}
const CDialogTemplateRegistration kTemplate(PadTemplate());

// The control of the digits 1 to 9.
constexpr int kDigitIds[9] = {P::IDC_DIGIT1, P::IDC_DIGIT2, P::IDC_DIGIT3, P::IDC_DIGIT4, P::IDC_DIGIT5,
                              P::IDC_DIGIT6, P::IDC_DIGIT7, P::IDC_DIGIT8, P::IDC_DIGIT9};

// Bitmaps of the digits 1 to 9 per set.
constexpr UINT kDirectionPictures[9] = {113, 114, 115, 116, 117, 118, 119, 120, 121};
// Differs from the plain direction set in digits 3 and 7, the two keys that AnswerOf accepts only
// in this set.
constexpr UINT kPointDirectionPictures[9] = {113, 114, 10024, 116, 117, 118, 10023, 120, 121};
constexpr UINT kPlanePictures[9] = {122, 123, 124, 125, 126, 127, 719, 129, 130};
constexpr UINT kSizePictures[9] = {103, 104, 106, 107, 108, 109, 110, 111, 112};
// Digits 2, 4, 6 and 8 of the size set in its variants 0 and 1.
constexpr UINT kSizeVariant0[4] = {104, 107, 109, 111};
// A variant replaces just these four pictures; the other five stay as kSizePictures set them.
constexpr UINT kSizeVariant1[4] = {161, 112, 112, 160};

struct PictureCaption {
    UINT bitmap;
    const char* caption;
    ButtonArrow arrow = {};
};
// What the pictures show; the blank ones show nothing. The directions point as their keys lie on the pad,
// +Z up and +Y away from the operator.
constexpr PictureCaption kCaptions[] = {
    // directions
    {113, "-Y", {-1, -1}}, {114, "-Z", {0, -1}}, {115, ""}, {116, "-X", {-1, 0}}, {117, "Centre"}, {118, "+X", {1, 0}},
    {119, ""}, {120, "+Z", {0, 1}}, {121, "+Y", {1, 1}}, {10023, "OR"}, {10024, "IR"},
    // planes
    {123, "XY"}, {125, "ZX"}, {127, "YZ"}, {130, "3D"},
    // size kinds
    {104, "ID"}, {107, "IR"}, {109, "OD"}, {111, "OR"}, {112, ""}, {161, "D."}, {160, "R."},
};

bool AutoDirection() { return systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable); }

// The end code of a showing as the entry functions give it.
int ShowingResult(INT_PTR code, const CNumberPad& pad) {
    if (code == CNumberPad::kClosedByHit) return -2;
    // Ended without a digit (Escape, or no window): cancelled.
    if (code != IDOK || !pad.GetResult()) return -1;
    return 0;
}
}  // namespace

// CNumberPadButton

void CNumberPadButton::ShowPicture(UINT bitmapId, const char* caption) {
    // The pictures can be chosen before the pad has a window. The call then does nothing, and
    // OnInitDialog shows them later.
    if (!IsWindow()) return;
    SetWindowText(caption);
    // The pad's own pictures, unless the program already holds others under these ids.
    constexpr int kPictureSize = 48;
    ButtonArrow arrow;
    // A picture without an entry in the table keeps the empty arrow.
    for (const auto& c : kCaptions)
        if (c.bitmap == bitmapId) arrow = c.arrow;
    RegisterButtonPictures(bitmapId, 0, 0, kPictureSize, kPictureSize, caption, arrow);
    LoadBitmaps(bitmapId);
}

// TRUE means the key is used up and goes no further; FALSE lets it take its normal way to the
// focused button.
BOOL CNumberPadButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_CHAR) return CBitmapButton::PreTranslateMessage(pMsg);
    const UINT ch = UINT(pMsg->wParam);
    // The focused button takes the space bar itself.
    if (ch == ' ') return FALSE;
    auto* pad = dynamic_cast<CNumberPad*>(GetParent());
    if (!pad) return FALSE;
    if (ch >= '1' && ch <= '9') {
        pad->PressDigit(int(ch - '0'));
        return TRUE;
    }
    pad->SendMessage(WM_CHAR, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

// CNumberPad

CNumberPad::CNumberPad() : CDialogDefault(IDD, nullptr) {}

int CNumberPad::DigitControlId(int digit) { return digit >= 1 && digit <= 9 ? kDigitIds[digit - 1] : 0; }

UINT CNumberPad::GetPicture(int digit) const { return digit >= 1 && digit <= 9 ? m_bitmaps[digit - 1] : 0; }

// A picture not listed in kCaptions falls back to the digit itself: picture 719 on key 7 of the
// plane set gets the caption "7".
const char* CNumberPad::PictureCaption(UINT bitmapId, int digit) {
    for (const auto& c : kCaptions)
        if (c.bitmap == bitmapId) return c.caption;
    static const char* const kDigits[10] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return digit >= 1 && digit <= 9 ? kDigits[digit] : "";
}

void CNumberPad::LoadPictures(int set) {
    // The pad outlives each showing, so the same set is often still loaded. Its size variant and
    // extra choice then also carry over, which is why the entry functions set their option after
    // this call.
    if (set == m_nPictureSet) return;
    const UINT* pictures = nullptr;
    switch (set) {
    case kSetDirection: pictures = kDirectionPictures; break;
    case kSetPointDirection: pictures = kPointDirectionPictures; break;
    case kSetPlane: pictures = kPlanePictures; break;
    case kSetSize: pictures = kSizePictures; break;
    default: return;
    }
    for (int i = 0; i < 9; ++i) m_bitmaps[i] = pictures[i];
    // The size pictures just loaded are those of variant 0.
    if (set == kSetSize) m_bSizeVariant = 0;
    m_nPictureSet = set;
    ShowPictures();
}

void CNumberPad::SetSizeVariant(BYTE variant) {
    // Without the size set the call is ignored, so LoadPictures has to come first.
    if (m_nPictureSet != kSetSize || variant == m_bSizeVariant) return;
    const UINT* pictures = variant == 1 ? kSizeVariant1 : kSizeVariant0;
    // The digits 2, 4, 6 and 8 lie at the indexes 1, 3, 5 and 7.
    for (int i = 0; i < 4; ++i) m_bitmaps[2 * i + 1] = pictures[i];
    m_bSizeVariant = variant;
    ShowPictures();
}

void CNumberPad::SetExtraChoice(BYTE extra) {
    if (m_nPictureSet == kSetDirection || m_nPictureSet == kSetPlane || m_nPictureSet == kSetPointDirection)
        m_bExtraChoice = extra;
}

// Most answers are the digit's own character; key 7 of the plane set answers 'E' instead. A 0
// keeps the pad open, as OnCommand then ignores the click.
char CNumberPad::AnswerOf(int digit) const {
    const char key = char('0' + digit);
    switch (m_nPictureSet) {
    case kSetDirection:
        if (digit == 3 || digit == 7) return 0;
        if (digit == 5 && !m_bExtraChoice) return 0;
        return key;
    case kSetPointDirection:
        if (digit == 5 && !m_bExtraChoice) return 0;
        return key;
    case kSetPlane:
        if (digit == 2 || digit == 4 || digit == 6) return key;
        if (digit == 7) return 'E';
        if (digit == 9 && m_bExtraChoice) return key;
        return 0;
    case kSetSize:
        if (digit == 2 || digit == 6 || digit == 8) return key;
        if (digit == 4 && m_bSizeVariant != 1) return key;
        return 0;
    default: return 0;
    }
}

BOOL CNumberPad::OnInitDialog() {
    // Qt hides a window when its flags change, so this is done before the pad is shown. Only the
    // window type is replaced; the other flags stay.
    if (QWidget* w = GetSafeHwnd()) w->setWindowFlags((w->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    CDialogDefault::OnInitDialog();
    // The pad is shared, so the answer of the last showing must be cleared or it could be taken
    // for a new one.
    m_cResult = 0;
    for (int i = 0; i < 9; ++i) {
        CNumberPadButton& button = m_buttons[i];
        // A button that is still attached is not attached a second time.
        if (!button.IsWindow() && !button.Attach(UINT(kDigitIds[i]), this)) continue;
        // Enter belongs to the pad, not to the focused digit.
        if (auto* b = qobject_cast<QPushButton*>(button.GetSafeHwnd())) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
    }
    ShowPictures();
    CenterWindow();
    return TRUE;
}

void CNumberPad::ShowPictures() {
    for (int i = 0; i < 9; ++i) m_buttons[i].ShowPicture(m_bitmaps[i], PictureCaption(m_bitmaps[i], i + 1));
}

BOOL CNumberPad::PreTranslateMessage(MSG* pMsg) {
    // Return is caught here before the dialog's own key handling can turn it into a button press.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnOK();
        return TRUE;
    }
    return CDialogDefault::PreTranslateMessage(pMsg);
}

// Enter leaves the pad open: only a digit or Escape ends it.
void CNumberPad::OnOK() {}

BOOL CNumberPad::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    for (int digit = 1; digit <= 9; ++digit) {
        if (kDigitIds[digit - 1] != id) continue;
        // Other notifications from a digit button are swallowed, so that only a click can answer.
        if (HIWORD(wParam) != BN_CLICKED) return TRUE;
        if (const char answer = AnswerOf(digit)) {
            // The answer is stored before the dialog ends, because ShowingResult reads it as soon
            // as DoModal returns.
            m_cResult = answer;
            EndDialog(IDOK);
        }
        return TRUE;
    }
    return CDialogDefault::OnCommand(wParam, lParam);
}

// The click goes through the button itself and so reaches OnCommand just as a mouse click does.
// With the pad closed there is no button, and the result is FALSE.
BOOL CNumberPad::PressDigit(int digit) {
    const int id = DigitControlId(digit);
    CWnd* button = id ? GetDlgItem(id) : nullptr;
    if (!button) return FALSE;
    button->SendMessage(BM_CLICK);
    return TRUE;
}

CNumberPad& TheNumberPad() {
    static CNumberPad pad;
    return pad;
}

int NumberPadSelectPlane(BYTE extraChoice) {
    CNumberPad& pad = TheNumberPad();
    if (pad.IsOpen()) return -1;
    pad.LoadPictures(CNumberPad::kSetPlane);
    pad.SetExtraChoice(extraChoice);
    // A probe hit does not end the plane pad, so only Escape or a digit can.
    return ShowingResult(pad.DoModal(), pad) == 0 ? 0 : -1;
}

int NumberPadSelectDirection(UINT commandId, BYTE extraChoice) {
    CNumberPad& pad = TheNumberPad();
    if (AutoDirection()) {
        pad.SetResult('E');
        return -2;
    }
    if (pad.IsOpen()) return -1;
    const bool lineOrPlane = commandId == ID_MEASURE_LINE || commandId == ID_MEASURE_LINE_MULTI ||
                             commandId == ID_MEASURE_PLANE || commandId == ID_MEASURE_PLANE_MULTI;
    // Lines and planes get the set without answers on 3 and 7; other commands get the set that has
    // them.
    pad.LoadPictures(lineOrPlane ? CNumberPad::kSetDirection : CNumberPad::kSetPointDirection);
    pad.SetExtraChoice(extraChoice);
    return ShowingResult(pad.DoModal(), pad);
}

int NumberPadSelectAxis(BYTE sizeVariant) {
    CNumberPad& pad = TheNumberPad();
    if (AutoDirection()) {
        pad.SetResult('E');
        return -2;
    }
    if (pad.IsOpen()) return -1;
    pad.LoadPictures(CNumberPad::kSetSize);
    // Needed even for variant 0, since the pad may still hold variant 1 from its last showing.
    pad.SetSizeVariant(sizeVariant);
    return ShowingResult(pad.DoModal(), pad);
}

int NumberPadCancel() {
    CNumberPad& pad = TheNumberPad();
    if (!pad.IsOpen()) return 0;
    const int set = pad.GetPictureSet();
    if (set != CNumberPad::kSetDirection && set != CNumberPad::kSetSize) return -1;
    // The waiting DoModal returns this code, and ShowingResult passes it on as -2.
    pad.EndDialog(CNumberPad::kClosedByHit);
    return 0;
}
