/*
 * Opens the colour dialog for the button pressed and puts the result into effect as soon as the
 * dialog ends with OK. The graphics colours share one handler, driven by a table that ties each
 * button to a member of the graphics window and to its profile keys; the read-out colour has a
 * handler of its own and is kept in the profile alone. The custom colours of the dialog sit in one
 * shared array, which is loaded from the profile before each dialog and saved after OK.
 */
#include "colorpage.h"
#include <algorithm>
#include "framework/core/cstring.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"

IMPLEMENT_DYNCREATE(CDefaultColor, CSystemOptionsPage)

namespace {
using P = CDefaultColor;
constexpr const char* kGraphics = "Graphic Settings";
constexpr const char* kVp = "VP";

const CDialogTemplateRegistration kTemplate({P::IDD, "Colors", 320, 200, {
    {DlgItemKind::GroupBox, -1, "Graphic Colors", 7, 7, 150, 110},
    {DlgItemKind::PushButton, P::IDC_SOLID, "Set Solid Color", 17, 20, 130, 14},
    {DlgItemKind::PushButton, P::IDC_WIREFRAME, "Set Wireframe Color", 17, 38, 130, 14},
    {DlgItemKind::PushButton, P::IDC_HIGHLIGHT, "Set Highlight Color", 17, 56, 130, 14},
    {DlgItemKind::PushButton, P::IDC_RUN_HIGHLIGHT, "Set Run Highlight Color", 17, 74, 130, 14},
    {DlgItemKind::PushButton, P::IDC_BACKGROUND, "Set Background Color", 17, 92, 130, 14},
    {DlgItemKind::GroupBox, -1, "Report / Dialog Colors", 165, 7, 150, 35},
    {DlgItemKind::PushButton, P::IDC_VP_TARGET, "VP DRO Target Color", 175, 20, 130, 14},
}});

// Where each graphics colour lives in the window and in the profile.
using Color3 = float[3];
// A new row needs an id from IDC_SOLID to IDC_RUN_HIGHLIGHT, 1000 to 1004, or a wider range in the
// message map; 1005 already belongs to the read-out colour.
const struct {
    int id;
    Color3 CGraphicWin::*member;
    const char* keys[3];
    const char* customKey;
} kColors[] = {
    {P::IDC_SOLID, &CGraphicWin::m_FeatureColor, {"R", "G", "B"}, "CC %d"},
    {P::IDC_WIREFRAME, &CGraphicWin::m_WireColor, {"Wireframe R", "Wireframe G", "Wireframe B"}, "WireFrameColor CC %d"},
    {P::IDC_HIGHLIGHT, &CGraphicWin::m_HighlightColor, {"Highlight R", "Highlight G", "Highlight B"}, "Highlight CC %d"},
    {P::IDC_RUN_HIGHLIGHT, &CGraphicWin::m_AutoHighlightColor,
     {"Auto Highlight R", "Auto Highlight G", "Auto Highlight B"}, "Auto Highlight CC %d"},
    {P::IDC_BACKGROUND, &CGraphicWin::m_BackColor, {"BackR", "BackG", "BackB"}, "BkCC %d"},
};

// A stored colour value, of which the dialog takes the low 24 bits; one that is no such number gives the default.
COLORREF ReadColorValue(const char* section, const char* key, COLORREF def) {
    const double value = COrnvikApp::GetProfileDouble(section, key, double(def));
    // The test is written so that a NaN fails it too. It must come before the cast, because
    // converting a double outside the range of the unsigned type is undefined. A stored 4278190335
    // (0xFF0000FF) passes and is masked to 255, pure red.
    if (!(value >= 0.0 && value <= 4294967295.0)) return def;
    return COLORREF(value) & 0xFFFFFF;
}

void LoadCustomColors(const char* section, const char* keyFormat) {
    // Every dialog uses this same array, so loading replaces whatever set the previous button left
    // there.
    COLORREF* custom = CColorDialog::GetSavedCustomColors();
    for (int i = 0; i < CColorDialog::kCustomColors; ++i)
        custom[i] = ReadColorValue(section, FormatString(keyFormat, i).c_str(), P::kUnsetCustomColor);
}

void SaveCustomColors(const char* section, const char* keyFormat) {
    const COLORREF* custom = CColorDialog::GetSavedCustomColors();
    // The index completes the key: "CC %d" gives "CC 0" for the first colour.
    for (int i = 0; i < CColorDialog::kCustomColors; ++i)
        COrnvikApp::WriteProfileDouble(section, FormatString(keyFormat, i).c_str(), double(custom[i] & 0xFFFFFF));
}
}  // namespace

BEGIN_MESSAGE_MAP(CDefaultColor, CSystemOptionsPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SOLID, IDC_RUN_HIGHLIGHT, OnGraphicColor)
    ON_BN_CLICKED(IDC_VP_TARGET, OnVpTargetColor)
END_MESSAGE_MAP()

COLORREF CDefaultColor::ToColorRef(const float color[3]) {
    // The clamp keeps an out-of-range component from wrapping in the BYTE: 1.2 gives 306 and then
    // 255, a negative one gives 0, and 0.5 gives 127.
    auto byte = [](float component) { return BYTE(std::clamp(int(component * 255.0f), 0, 255)); };
    return RGB(byte(color[0]), byte(color[1]), byte(color[2]));
}

void CDefaultColor::OnGraphicColor(UINT id) {
    MainWnd* frame = Frame();
    const auto* entry = std::find_if(std::begin(kColors), std::end(kColors), [id](const auto& c) { return c.id == int(id); });
    if (!frame || entry == std::end(kColors)) return;
    CGraphicWin& graphics = frame->m_GraphicWin;
    // Points into the graphics window itself, so the loop below changes the live colour as it
    // writes the profile.
    float* color = graphics.*(entry->member);
    CColorDialog dlg(ToColorRef(color), CC_RGBINIT | CC_FULLOPEN, this);
    LoadCustomColors(kGraphics, entry->customKey);
    // On Cancel neither the colour nor the custom colours are stored.
    if (dlg.DoModal() != IDOK) return;
    const COLORREF chosen = dlg.GetColor();
    const BYTE bytes[3] = {GetRValue(chosen), GetGValue(chosen), GetBValue(chosen)};
    for (int i = 0; i < 3; ++i) {
        // Back to the 0 to 1 range of the window: 128 becomes about 0.502.
        color[i] = float(bytes[i]) / 255.0f;
        COrnvikApp::WriteProfileDouble(kGraphics, entry->keys[i], double(color[i]));
    }
    // The clear colour is part of the drawing state.
    if (int(id) == IDC_BACKGROUND) graphics.InitGLState();
    SaveCustomColors(kGraphics, entry->customKey);
    graphics.OnRefresh();
}

void CDefaultColor::OnVpTargetColor() {
    // This colour is one number in the profile, not three components; pure green is 65280.
    CColorDialog dlg(ReadColorValue(kVp, "VP On Target", kDefaultVpTarget), CC_RGBINIT | CC_FULLOPEN, this);
    // The background colour uses the same key format, but in the other section, so the two sets
    // stay apart.
    LoadCustomColors(kVp, "BkCC %d");
    if (dlg.DoModal() != IDOK) return;
    COrnvikApp::WriteProfileDouble(kVp, "VP On Target", double(dlg.GetColor()));
    SaveCustomColors(kVp, "BkCC %d");
}
