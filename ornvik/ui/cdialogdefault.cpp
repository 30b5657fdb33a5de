#include "cdialogdefault.h"
#include <QApplication>
#include <cstring>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/controls.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/model/systemstate.h"
#include "ctlcolor.h"
#include "mainwndhooks.h"

IMPLEMENT_DYNAMIC(CDialogDefault, CDialog)

namespace {
constexpr UINT kBitmap1Up = 733;
constexpr UINT kBitmap1Down = 734;
constexpr UINT kBitmap2Up = 735;
constexpr UINT kBitmap2Down = 736;
constexpr UINT kNotAvailable = 1257;
constexpr const char* kWebSiteSection = "SYSTEM SETTINGS";
constexpr const char* kWebSiteKey = "Web Site";
constexpr const char* kDefaultWebSite = "https://www.ornvik.com/support/";

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct ColouredControl {
    int id;
    bool setsText;
    COLORREF text;
};
constexpr ColouredControl kColoured[] = {
    {CDialogDefault::IDC_NOTE, true, kBlue},     {CDialogDefault::IDC_NOTE2, true, kBlue},
    {CDialogDefault::IDC_WARNING, true, kRed},   {CDialogDefault::IDC_SLIDER1, false, 0},
    {CDialogDefault::IDC_SLIDER2, false, 0},     {CDialogDefault::IDC_SLIDER3, false, 0},
};

// One brush per coloured control, shared by every dialog and kept until the program ends.
CBrush& ButtonFaceBrush(size_t index) {
    static CBrush brushes[std::size(kColoured)];
    if (!brushes[index].IsCreated()) brushes[index].CreateSolidBrush(AfxGetButtonFaceColor());
    return brushes[index];
}

struct DirectionLabel {
    char code;
    UINT stringId;
};
constexpr DirectionLabel kDirections[] = {{'6', 1447}, {'4', 1448}, {'9', 1449},
                                          {'1', 1450}, {'8', 1451}, {'2', 1452}};
}  // namespace

BEGIN_MESSAGE_MAP(CDialogDefault, CDialog)
    ON_COMMAND(IDC_WEBHELP, OnWebHelp)
END_MESSAGE_MAP()

CDialogDefault::CDialogDefault() = default;

CDialogDefault::CDialogDefault(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CDialogDefault::~CDialogDefault() = default;

BOOL CDialogDefault::OnInitDialog() {
    m_toolTip.Create(this);
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    m_bMediaGraph = FALSE;
    const struct {
        CBitmapButton& button;
        int id;
        UINT up, down;
    } bitmapButtons[] = {{m_bitmapButton1, IDC_BITMAP1, kBitmap1Up, kBitmap1Down},
                         {m_bitmapButton2, IDC_BITMAP2, kBitmap2Up, kBitmap2Down}};
    for (const auto& b : bitmapButtons) {
        if (!GetDlgItem(b.id)) continue;
        // Without its bitmaps the button stays a plain button.
        if (!b.button.Attach(b.id, this) || !b.button.LoadBitmaps(b.up, b.down)) {
            TRACE("dialog %u: bitmap button %d has no bitmaps", GetTemplateID(), b.id);
            continue;
        }
        b.button.SizeToContent();
    }
    m_bHasMainWnd = MainWndHooks().HasMainWindow();
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) { return OnCtlColor(pDC, pWnd, kind); });
    return CDialog::OnInitDialog();
}

void CDialogDefault::SetNoteText(UINT stringId) {
    m_strNoteText = stringId ? AfxLoadString(stringId) : CString();
    SetDlgItemText(IDC_NOTE, m_strNoteText.c_str());
}

void CDialogDefault::SetNoteText(const char* text) {
    m_strNoteText = text ? text : "";
    SetDlgItemText(IDC_NOTE, m_strNoteText.c_str());
}

void CDialogDefault::SetWarningText(UINT stringId) {
    SetDlgItemText(IDC_WARNING, stringId ? AfxLoadString(stringId).c_str() : "");
}

void CDialogDefault::SetWarningTextFormat(UINT stringId, const char* argument) {
    SetDlgItemText(IDC_WARNING, stringId ? AfxFormatStringId(stringId, argument ? argument : "").c_str() : "");
}

int CDialogDefault::AddComboItem(int controlId, const char* text, DWORD_PTR itemData) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(controlId));
    int index = combo ? combo->AddString(text) : CB_ERR;
    if (index < 0) return -1;
    combo->SetItemData(index, itemData);
    return index;
}

UINT CDialogDefault::GetDirectionStringId(int controlId) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(controlId));
    int selection = combo ? combo->GetCurSel() : CB_ERR;
    if (selection < 0) return kNotAvailable;
    char code = char(combo->GetItemData(selection));
    for (const DirectionLabel& d : kDirections) {
        if (d.code != code) continue;
        systemState.approachDir1 = code;
        return d.stringId;
    }
    return kNotAvailable;
}

void CDialogDefault::FocusAndSelectAll(int controlId) {
    CWnd* control = GetDlgItem(controlId);
    if (!control) return;
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
}

void CDialogDefault::EnableVisibleControls() {
    CRect dialog;
    GetWindowRect(&dialog);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect, overlap;
        child->GetWindowRect(&rect);
        child->EnableWindow(overlap.IntersectRect(dialog, rect));
    }
}

void CDialogDefault::SaveWindowPlacement(const char* section, const char* key) {
    WINDOWPLACEMENT wp;
    if (!GetWindowPlacement(&wp)) return;
    wp.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
    AfxWriteWindowPlacement(wp, section, key);
}

CBrush* CDialogDefault::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (!pWnd || nCtlColor != CTLCOLOR_STATIC) return nullptr;
    for (size_t i = 0; i < std::size(kColoured); ++i) {
        CWnd* control = GetDlgItem(kColoured[i].id);
        if (!control || control->GetSafeHwnd() != pWnd->GetSafeHwnd()) continue;
        if (kColoured[i].setsText) pDC->SetTextColor(kColoured[i].text);
        CBrush& brush = ButtonFaceBrush(i);
        pDC->SetBkColor(brush.m_color);
        return &brush;
    }
    return nullptr;
}

LONG CDialogDefault::ShowMedia(const char* path, BOOL fit) {
    if (!path || std::strlen(path) >= sizeof m_szMediaPath) {
        QApplication::beep();
        return 1;
    }
    std::strcpy(m_szMediaPath, path);
    // Every file is rendered into a fresh graph.
    ReleaseMediaGraph();
    InitMediaGraph();
    LONG result = PrepareMedia(m_szMediaPath, fit);
    if (result < 0) {
        QApplication::beep();
        return 1;
    }
    return result;
}

LONG CDialogDefault::InitMediaGraph() {
    m_bMediaGraph = TRUE;
    m_pGraph = std::make_unique<CMediaGraph>();
    return S_OK;
}

LONG CDialogDefault::ReleaseMediaGraph() {
    if (!m_bMediaGraph) return S_OK;
    LONG result = S_OK;
    if (m_pGraph && m_pGraph->HasVideoWindow()) {
        m_pGraph->Hide();
        result = m_pGraph->SetOwner(nullptr);
    }
    m_pGraph.reset();
    m_bMediaGraph = FALSE;
    return result;
}

LONG CDialogDefault::PrepareMedia(const char* path, BOOL fit) {
    if (!m_pGraph) return E_FAIL;
    LONG result = m_pGraph->RenderFile(path);
    if (result < 0) {
        AfxMessageBox("Render File Failed - PrepareMedia");
        return result;
    }
    CWnd* area = GetDlgItem(IDC_MEDIA);
    m_pGraph->SetOwner(area ? area->GetSafeHwnd() : nullptr);
    FitVideoWindow(fit);
    result = m_pGraph->Pause();
    UpdateData(FALSE);
    return result;
}

void CDialogDefault::FitVideoWindow(BOOL fit) {
    CWnd* area = GetDlgItem(IDC_MEDIA);
    LONG w = 0, h = 0;
    if (!m_pGraph || !area || !m_pGraph->GetSourceSize(w, h)) return;
    CRect client;
    area->GetClientRect(&client);
    if (m_pGraph->SetWindowPosition(FitMediaRect(client.Width(), client.Height(), int(w), int(h), fit)) < 0)
        AfxMessageBox("Failed to set window position!");
}

CRect CDialogDefault::FitMediaRect(int W, int H, int w, int h, BOOL fit) {
    CRect r(0, 0, W, H);
    if (w <= 0 || h <= 0) return r;
    auto toHeight = [&] {
        int width = int(w * (double(H) / h));
        int x = (W - width) / 2;
        r = CRect(x, 0, x + width, H);
    };
    auto toWidth = [&] {
        int height = int(h * (double(W) / w));
        int y = (H - height) / 2;
        r = CRect(0, y, W, y + height);
    };
    // The choice compares the source's own sides, not the aspect ratios, as the program always did.
    if (h < H && w < W) {
        if (!fit) {
            int x = (W - w) / 2, y = (H - h) / 2;
            r = CRect(x, y, x + w, y + h);
        } else if (h > w) {
            toHeight();
        } else {
            toWidth();
        }
    } else if (h > H && w < W) {
        toHeight();
    } else if (h < H && w > W) {
        toWidth();
    } else if (h > H && w > W) {
        if (h > w) toHeight();
        else toWidth();
    }
    return r;
}

void CDialogDefault::OnWebHelp() {
    if (m_bHasMainWnd) {
        MainWndHooks().ShowWebHelpTopic(short(m_nHelpTopic));
        return;
    }
    MainWndHooks().OpenUrl(AfxGetProfile().GetProfileString(kWebSiteSection, kWebSiteKey, kDefaultWebSite));
}

void CDialogDefault::RefreshMainGraphics() {
    if (m_bHasMainWnd) MainWndHooks().RefreshGraphics();
}

void CDialogDefault::OnMove(int x, int y) {
    CDialog::OnMove(x, y);
    RefreshMainGraphics();
}

void CDialogDefault::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    RefreshMainGraphics();
}

void CDialogDefault::OnDestroy() {
    CDialog::OnDestroy();
    RefreshMainGraphics();
}
