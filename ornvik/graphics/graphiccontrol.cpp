/*
 * Lets the operator tune the light and material values of the graphics window, with one table
 * giving each value its edit field, optional slider, profile key, member and default. The working
 * values live in the graphics window, not in the dialog: the texts are read into its members
 * before each render and filled from them again on reset. A slider writes its edit field first and
 * then takes the same path as the Render button. A second set of values, taken when the dialog
 * opens, is what Reset goes back to.
 */
#include "graphiccontrol.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/graphics/graphicwin.h"

IMPLEMENT_DYNAMIC(CGraphicControl, CDialogDefault)

using G = CGraphicWin;
using D = CGraphicControl;

// The columns are edit id, slider id or 0, profile key, member and default. The table has to stand
// above kTemplate, whose initialisation walks it through Items().
const CGraphicControl::Field CGraphicControl::kFields[kValueCount] = {
    {5022, 0, "m_Light_specular", &G::m_Light_specular, 1.0},
    {5023, 0, "m_Light_shininess", &G::m_Light_shininess, 25.0},
    {5024, 0, "m_Light_PositionOne", &G::m_Light_PositionOne, 90.0},
    {5025, 0, "m_Light_PositionTwo", &G::m_Light_PositionTwo, 90.0},
    {2040, 0, "m_Light_PositionThree", &G::m_Light_PositionThree, 150.0},
    {2056, D::IDC_LIGHT_AMBIENT_SLIDER, "m_Light_ambient", &G::m_Light_ambient, 0.1},
    {2041, D::IDC_LIGHT_DIFFUSE_SLIDER, "m_Light_diffuse", &G::m_Light_diffuse, 1.0},
    {2042, D::IDC_MODEL_AMBIENT_SLIDER, "m_Light_Model_ambient", &G::m_Light_Model_ambient, 1.0},
    {2043, D::IDC_SHININESS_SLIDER, "m_Material_shininess", &G::m_Material_shininess, 50.0},
    {2051, D::IDC_SPECULAR_SLIDER, "m_Material_specular", &G::m_Material_specular, 0.2},
    {2048, 0, "m_Material_diffuseOne", &G::m_Material_diffuseOne, 0.5},
    {2049, 0, "m_Material_diffuseTwo", &G::m_Material_diffuseTwo, 0.5},
    {2050, 0, "m_Material_diffuseThree", &G::m_Material_diffuseThree, 0.28},
    {2052, 0, "m_Material_Back_shininess", &G::m_Material_Back_shininess, 50.0},
    {2053, 0, "m_Material_Back_specular", &G::m_Material_Back_specular, 0.2},
    {2055, D::IDC_MATERIAL_AMBIENT_SLIDER, "m_Material_ambient", &G::m_Material_ambient, 1.0},
};

namespace {
constexpr int kDecimals = 2;

// The shininess slider shows the value itself; the others hundredths.
bool IsShininess(int slider) { return slider == D::IDC_SHININESS_SLIDER; }

// Lays out one row per table entry, 14 units apart: row 0 is at y = 6, row 15 at 216, and the
// buttons follow at 6 + 224 + 4 = 234. The dialog height of 254 is derived from the same count, so
// a new table row moves everything along.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items;
    for (int i = 0; i < D::kValueCount; ++i) {
        const D::Field& f = D::kFields[i];
        const short y = short(6 + 14 * i);
        // Skipping two characters drops the "m_", so the key "m_Light_ambient" is labelled
        // "Light_ambient".
        items.push_back({DlgItemKind::LText, -1, f.key + 2, 6, y, 110, 12});
        items.push_back({DlgItemKind::Edit, f.edit, "", 118, y, 50, 12});
        if (f.slider) items.push_back({DlgItemKind::Slider, f.slider, "", 172, y, 100, 12});
    }
    const short y = short(6 + 14 * D::kValueCount + 4);
    items.push_back({DlgItemKind::PushButton, D::IDC_RENDER, "Render", 6, y, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_RESET, "Reset", 60, y, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_DEFAULTS, "Defaults", 114, y, 50, 14});
    items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 168, y, 50, 14});
    items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 222, y, 50, 14});
    return items;
}
const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik Graphic Controls", 278, short(6 + 14 * D::kValueCount + 24),
                                             Items()});
}  // namespace

BEGIN_MESSAGE_MAP(CGraphicControl, CDialogDefault)
    ON_COMMAND(IDC_RENDER, OnRender)
    ON_COMMAND(IDC_RESET, OnReset)
    ON_COMMAND(IDC_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

CGraphicControl::CGraphicControl(CGraphicWin& graphics, CWnd* parent) : CDialogDefault(IDD, parent), m_graphics(graphics) {}

BOOL CGraphicControl::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    FillFields();
    // Taken before any slider or button can change a member, so that Reset has the values from the
    // opening.
    for (int i = 0; i < kValueCount; ++i) m_saved[i] = m_graphics.*kFields[i].member;
    for (const Field& f : kFields) {
        auto* slider = f.slider ? dynamic_cast<CSliderCtrl*>(GetDlgItem(f.slider)) : nullptr;
        if (!slider) continue;
        CString text;
        // The position is worked out from the text just filled in, so slider and field start from
        // the same rounded number.
        GetDlgItemText(f.edit, text);
        const double value = std::atof(text.GetString());
        // Shininess runs to 128, the largest exponent OpenGL takes. The others run from 0 to 1 in
        // hundredths: 0.2 stands at position 20, a shininess of 50 at position 50.
        slider->SetRange(0, IsShininess(f.slider) ? 128 : 100);
        slider->SetPos(int(IsShininess(f.slider) ? value : value * 100.0));
    }
    return TRUE;
}

void CGraphicControl::FillFields() {
    for (const Field& f : kFields)
        SetDlgItemText(f.edit, FormatString("%.*lf", kDecimals, double(m_graphics.*f.member)).GetString());
}

// A field that holds no number reads as 0, as the text-to-double conversion gives it.
void CGraphicControl::ReadFields() {
    // All the fields are read, not just the last one changed, so numbers typed in other rows take
    // effect at the same render.
    for (const Field& f : kFields) {
        CString text;
        GetDlgItemText(f.edit, text);
        m_graphics.*f.member = float(std::atof(text.GetString()));
    }
}

void CGraphicControl::OnRender() {
    // The members have to hold the new numbers before the GL state is set up, and the picture is
    // drawn last.
    ReadFields();
    m_graphics.InitGLState();
    m_graphics.OnRefresh();
}

void CGraphicControl::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    // Without a control the id is 0, the same as the table's mark for "no slider". The test of
    // f.slider in the loop keeps such a call from matching the first row that has none.
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    for (const Field& f : kFields) {
        if (!f.slider || f.slider != id) continue;
        const int pos = static_cast<CSliderCtrl*>(pScrollBar)->GetPos();
        // Position 37 becomes the text "0.37", or "37" for shininess. The member is not set here;
        // OnRender reads it back from the text.
        SetDlgItemText(f.edit, IsShininess(id) ? FormatString("%d", pos).GetString()
                                               : FormatString("%.*lf", kDecimals, pos / 100.0).GetString());
        OnRender();
        return;
    }
    CDialogDefault::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CGraphicControl::OnReset() {
    // The members come first because FillFields prints what they hold.
    for (int i = 0; i < kValueCount; ++i) m_graphics.*kFields[i].member = m_saved[i];
    FillFields();
}

// The CAD lists carry the material too, so the defaults rebuild them.
void CGraphicControl::OnDefaults() {
    // The defaults go in through the saved values, so a later Reset returns to the defaults and no
    // longer to the values from the opening.
    for (int i = 0; i < kValueCount; ++i) m_saved[i] = float(kFields[i].defaultValue);
    OnReset();
    m_graphics.InitGLState();
    m_graphics.RebuildAndRender();
}

void CGraphicControl::OnOK() {
    // What is stored are the graphics window's members, under the same keys as in the table.
    for (const Field& f : kFields) AfxGetProfile().WriteProfileDouble("Graphic Settings", f.key, double(m_graphics.*f.member));
    CDialogDefault::OnOK();
}
