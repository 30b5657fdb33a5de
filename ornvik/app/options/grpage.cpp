/*
 * Edits the display switches, drawing aids and cursor choice of the graphics window. OnSetActive
 * reads them from the profile and UpdateData moves them to the controls. Saving is split: OnApply
 * stores the quick zoom, data cloud and wire-frame switches and updates the window, while
 * OnKillActive calls OnApply first and then stores the snap angle, point size, auto zoom and
 * cursor. The frame may be null; then only the profile and the machine flags change.
 */
#include "grpage.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNCREATE(DefaultGrPage, CSystemOptionsPage)

namespace {
using P = DefaultGrPage;
constexpr const char* kGraphics = "Graphic Settings";
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr UINT kFeatureToolBar = 310;

const CDialogTemplateRegistration kTemplate({P::IDD, "Graphic Controls", 320, 200, {
    {DlgItemKind::GroupBox, -1, "Feature Display", 7, 7, 150, 75},
    {DlgItemKind::CheckBox, P::IDC_QUICK_ZOOMS, "Activate Quick Zooms", 15, 20, 135, 10},
    {DlgItemKind::CheckBox, P::IDC_DATA_CLOUD, "Data Clouds as Points", 15, 34, 135, 10},
    {DlgItemKind::CheckBox, P::IDC_WIRE, "", 15, 48, 135, 10},
    {DlgItemKind::CheckBox, P::IDC_AUTO_ZOOM, "Auto Zoom", 15, 62, 135, 10},
    {DlgItemKind::GroupBox, -1, "Drawing Aids", 165, 7, 150, 50},
    {DlgItemKind::LText, -1, "Snap Angle :", 173, 22, 60, 10},
    {DlgItemKind::Edit, P::IDC_SNAP_ANGLE, "", 240, 20, 40, 12},
    {DlgItemKind::LText, -1, "Point Size :", 173, 38, 60, 10},
    {DlgItemKind::Edit, P::IDC_POINT_SIZE, "", 240, 36, 40, 12},
    {DlgItemKind::GroupBox, -1, "Graphic Cursor", 165, 62, 150, 60},
    {DlgItemKind::RadioButton, P::IDC_CURSOR_ARROW, "", 173, 76, 12, 10, WS_GROUP},
    {DlgItemKind::RadioButton, P::IDC_CURSOR_CROSS, "", 173, 92, 12, 10},
    {DlgItemKind::RadioButton, P::IDC_CURSOR_HAND, "", 173, 108, 12, 10},
    {DlgItemKind::CText, -1, "\u2196", 190, 75, 16, 12},
    {DlgItemKind::CText, -1, "+", 190, 91, 16, 12},
    {DlgItemKind::CText, -1, "\u261D", 190, 107, 16, 12},
}});
}  // namespace

BEGIN_MESSAGE_MAP(DefaultGrPage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_QUICK_ZOOMS, OnChange)
    ON_BN_CLICKED(IDC_DATA_CLOUD, OnChange)
    ON_BN_CLICKED(IDC_WIRE, OnChange)
    ON_BN_CLICKED(IDC_AUTO_ZOOM, OnChange)
    ON_EN_CHANGE(IDC_SNAP_ANGLE, OnEditChange)
    ON_EN_CHANGE(IDC_POINT_SIZE, OnEditChange)
END_MESSAGE_MAP()

void DefaultGrPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    // Filling an edit control raises EN_CHANGE just as typing does. While this is set OnEditChange
    // ignores it, so showing the page does not mark it modified.
    m_bShowing = !pDX->m_bSaveAndValidate;
    DDX_Check(pDX, IDC_QUICK_ZOOMS, m_bQuickZooms);
    DDX_Check(pDX, IDC_DATA_CLOUD, m_bDataCloud);
    DDX_Check(pDX, IDC_WIRE, m_bWire);
    DDX_Check(pDX, IDC_AUTO_ZOOM, m_bAutoZoom);
    DDX_Text(pDX, IDC_SNAP_ANGLE, m_nSnapAngle);
    // Each range check directly follows the exchange of its own field, because a failure is
    // reported against the control exchanged last.
    DDV_MinMaxInt(pDX, m_nSnapAngle, kMinSnapAngle, kMaxSnapAngle);
    DDX_Text(pDX, IDC_POINT_SIZE, m_nPointSize);
    DDV_MinMaxInt(pDX, m_nPointSize, kMinPointSize, kMaxPointSize);
    // Names the first button of the group; the value is the position within it, so the template's
    // order of arrow, cross and hand gives 0, 1 and 2.
    DDX_Radio(pDX, IDC_CURSOR_ARROW, m_nCursor);
    m_bShowing = false;
}

BOOL DefaultGrPage::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    CreateToolTips({IDC_QUICK_ZOOMS});
    return TRUE;
}

BOOL DefaultGrPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    CProfile& profile = AfxGetProfile();
    m_bQuickZooms = COrnvikApp::GetProfileBool(kSystem, "Quick Zooms", 0) ? 1 : 0;
    m_bDataCloud = profile.GetProfileInt(kGraphics, "Data Cloud", 0) ? 1 : 0;
    // Any non-zero entry becomes 1, because OnApply compares this with m_bListsWire: a stored 5
    // would differ from the 1 of a ticked box and rebuild the lists for nothing.
    m_bWire = profile.GetProfileInt(kGraphics, "wire", 0) ? 1 : 0;
    m_bAutoZoom = profile.GetProfileInt(kGraphics, "AutoZoom", 0) ? 1 : 0;
    m_nSnapAngle = profile.GetProfileInt(kGraphics, "Snap Angle", 15);
    m_nPointSize = profile.GetProfileInt(kGraphics, "Point Size", 1);
    m_nCursor = profile.GetProfileInt(kGraphics, "Cursor", 0);
    // Takes the feature lists as built with the stored switch, so applying without touching it
    // does not rebuild them.
    m_bListsWire = m_bWire;
    // The template leaves this caption empty.
    SetDlgItemText(IDC_WIRE, "Add Wire Frame to Solids");
    UpdateData(FALSE);
    return TRUE;
}

BOOL DefaultGrPage::OnApply() {
    // When a field fails its check, nothing below is stored.
    if (!UpdateData(TRUE)) return FALSE;
    CProfile& profile = AfxGetProfile();
    systemState.machineFlags.SetBits(CMMflags::QuickZooms, m_bQuickZooms != 0);
    COrnvikApp::WriteProfileBool(kSystem, "Quick Zooms", m_bQuickZooms);
    // A double holds all 32 bits of the flag word exactly, whereas a signed int could not
    // represent a word with its top bit set.
    COrnvikApp::WriteProfileDouble(kSystem, "cflags", double(systemState.machineFlags.GetWord()));
    profile.WriteProfileInt(kGraphics, "wire", m_bWire);
    MainWnd* frame = Frame();
    if (frame) frame->m_GraphicWin.m_bAutoZoom = m_bAutoZoom;
    profile.WriteProfileInt(kGraphics, "Data Cloud", m_bDataCloud);
    // The enlarged graphics of a quick zoom end with the option; the stored word keeps the state it had.
    if (!m_bQuickZooms) systemState.machineFlags.SetBits(CMMflags::OnGraphic, false);
    if (frame) {
        frame->m_GraphicWin.LoadDisplayOptions();
        // Compares with the state of the last build, so a second Apply with the same switch skips
        // the rebuild.
        if (m_bWire != m_bListsWire) {
            frame->BuildFeatureLists(CGraphicWin::kBuildWithCad);
            m_bListsWire = m_bWire;
            frame->m_GraphicWin.OnRefresh();
        }
    }
    return CSystemOptionsPage::OnApply();
}

BOOL DefaultGrPage::OnKillActive() {
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    OnApply();
    CProfile& profile = AfxGetProfile();
    // These four entries are stored only here, on leaving the page; OnApply does not write them.
    profile.WriteProfileInt(kGraphics, "Snap Angle", m_nSnapAngle);
    profile.WriteProfileInt(kGraphics, "Point Size", m_nPointSize);
    profile.WriteProfileInt(kGraphics, "AutoZoom", m_bAutoZoom);
    profile.WriteProfileInt(kGraphics, "Cursor", m_nCursor);
    if (MainWnd* frame = Frame()) {
        frame->ReloadToolBar(kFeatureToolBar);
        frame->Invalidate();
        CGraphicWin& graphics = frame->m_GraphicWin;
        graphics.m_SnapAngle = m_nSnapAngle;
        graphics.m_PointSize = m_nPointSize;
        graphics.m_bWire = m_bWire;
        graphics.LoadCursorSetting();
        graphics.OnRefresh();
    }
    return TRUE;
}
