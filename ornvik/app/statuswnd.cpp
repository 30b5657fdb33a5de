#include "statuswnd.h"
#include "displaymode.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "mainwnd.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "raxiswnd.h"

IMPLEMENT_DYNAMIC(StatusWnd, CWnd)

namespace {
constexpr UINT kProbeDisabledLine = 689;
constexpr UINT kStatusLine = 753;
constexpr UINT kTolOff = 754;
constexpr UINT kBoundaryCs = 951;
constexpr UINT kPcs = 1224;
constexpr UINT kMcs = 1225;
constexpr UINT kMetric = 1226;
constexpr UINT kPolar = 1227;
constexpr UINT kCartesian = 1228;
constexpr UINT kStylus = 1229;
constexpr UINT kInch = 1239;
constexpr UINT kEstablished = 1249;
constexpr UINT kNoStylus = 1252;
constexpr UINT kFixturePcs = 1598;
constexpr UINT kIcs = 59183;
constexpr UINT kIpRecordedMs = 250;
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kPanelBackground = RGB(192, 192, 192);
constexpr COLORREF kCaptionGrey = RGB(128, 128, 128);
constexpr COLORREF kLinkLostRed = RGB(192, 0, 0);

void MakeFont(CFont& font, int height, int escapement = 0) {
    font.CreateFont(height, 0, escapement, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// %1 to %9 of the text replaced by the parts, as the message formatter does.
CString FillParts(const CString& format, const std::vector<CString>& parts) {
    CString out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const size_t n = size_t(format[i + 1] - '1');
            if (n < parts.size()) out += parts[n];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

CString CoordinateSystemText() {
    if (CurrentPcsSlot == 0) return AfxLoadString(kMcs);
    const view_tp& record = PcsRecord(CurrentPcsSlot);
    if (record.type != 'P') return AfxFormatStringId(kFixturePcs, int(record.number));
    if (record.number == -1) return AfxLoadString(kIcs);
    return AfxFormatStringId(kPcs, int(record.number));
}

CString ToleranceFormatText() {
    if (!systemState.tolerancingOn) return AfxLoadString(kTolOff);
    static const struct {
        DWORD bit;
        UINT text;
    } kFormats[] = {{Bitflags::Bilateral, 755}, {Bitflags::MMC, 1393}, {Bitflags::LMC, 1394}, {Bitflags::RFS, 1395}};
    CString text;
    for (const auto& f : kFormats)
        if (systemState.generalFlags.TestBits(f.bit)) text = AfxLoadString(f.text);
    return text;
}

CString StylusText() {
    const CFeatureHost* host = GetFeatureHost();
    const Stylus_tp* stylus = host ? host->GetCurrentStylus() : nullptr;
    const int number = stylus ? stylus->id : 0;
    return number < 1 ? AfxLoadString(kNoStylus) : AfxFormatStringId(kStylus, number);
}
}  // namespace

StatusWnd::StatusWnd() : m_strStatusText("Status is Initializing") {
    MakeFont(m_CaptionFont, 13, -900);
    MakeFont(m_PanelFont, 18);
    MakeFont(m_TextFont, 36);
    MakeFont(m_CountFont, 72);
    MakeFont(m_LineFont, 18);
}

StatusWnd::~StatusWnd() = default;

void StatusWnd::SetStatusText(const CString& text) {
    if (text.IsEmpty()) {
        m_strStatusText = m_strLastSetText;
    } else {
        m_strStatusText = text;
        m_strLastSetText = text;
    }
    Invalidate();
}

void StatusWnd::FlashText(const CString& text, UINT milliseconds) {
    if (m_nFlashTime >= 1) return;
    m_strSavedText = m_strStatusText;
    m_strStatusText = text;
    m_nFlashTime = int(milliseconds);
    Invalidate();
    SetTimer(kFlashTimer, milliseconds);
}

void StatusWnd::SetLinkNotice(const CString& text) {
    m_strLinkNotice = text;
    Invalidate();
}

void StatusWnd::ShowIPRecorded() {
    if (m_nFlashTime > 0) return;
    FlashText("IP Recorded", kIpRecordedMs);
}

void StatusWnd::SetRotaryAngle(double degrees) {
    if (m_pRotaryPanel) m_pRotaryPanel->SetAngle(degrees);
}

void StatusWnd::SetCount(int count) {
    m_nCount = count;
    m_strCountText = count < 0 ? CString() : FormatString("%d", count);
    Invalidate();
}

void StatusWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFlashTimer) return;
    KillTimer(kFlashTimer);
    m_nFlashTime = 0;
    m_strStatusText = m_strSavedText;
    Invalidate();
}

void StatusWnd::OnDestroy() {
    if (systemState.machineFlags.TestBits(CMMflags::RotaryAxis) && m_pRotaryPanel) {
        if (m_pRotaryPanel->IsWindow()) m_pRotaryPanel->DestroyWindow();
        m_pRotaryPanel.reset();
    }
    CWnd::OnDestroy();
}

CString StatusWnd::GetStatusLine() const {
    const auto* frame = dynamic_cast<const MainWnd*>(GetParent());
    if (frame && frame->m_bProbeDisabled) return AfxLoadString(kProbeDisabledLine);
    const Bitflags& flags = systemState.generalFlags;
    const bool reduced = IsPimoraWithoutPlus();
    const int clearanceCs = frame ? frame->m_nActiveClearanceCs : -1;
    return FillParts(AfxLoadString(kStatusLine),
                     {CoordinateSystemText(), AfxLoadString(flags.TestBits(Bitflags::Metric) ? kMetric : kInch),
                      AfxLoadString(flags.TestBits(Bitflags::Polar) ? kPolar : kCartesian),
                      reduced ? CString() : ToleranceFormatText(), reduced ? CString() : StylusText(),
                      clearanceCs < 1 ? CString() : AfxFormatStringId(kBoundaryCs, clearanceCs),
                      frame && frame->m_bKeyboardIps ? CString("Manual IP Entry - Active") : CString()});
}

std::vector<CStatusText> StatusWnd::GetTexts(int w, int h, int lineHeight) const {
    std::vector<CStatusText> texts = {
        {m_strLinkNotice.IsEmpty() ? m_strStatusText : m_strLinkNotice, 10, 10, TA_LEFT | TA_TOP, CStatusText::kText,
         m_strLinkNotice.IsEmpty() ? COLORREF(0) : kLinkLostRed},
        {GetStatusLine(), 10, h - 10, TA_LEFT | TA_BOTTOM, CStatusText::kLine, 0},
        {m_strCountText, int(0.98 * w), h, TA_RIGHT | TA_BOTTOM, CStatusText::kCount, 0},
    };
    const view_tp& record = PcsRecord(CurrentPcsSlot);
    if (record.IsComplete()) return texts;
    const int x = w - 200;
    const int spacing = 25;
    int y = 5;
    texts.push_back({"AXIS  ORIGIN", x, y, TA_CENTER | TA_TOP, CStatusText::kPanel, 0});
    static const char* const kAxes[] = {"X", "Y", "Z"};
    const CString established = AfxLoadString(kEstablished);
    for (int i = 0; i < 3; ++i) {
        y += lineHeight;
        texts.push_back({record.established[i] ? established : CString(kAxes[i]), x - spacing, y, TA_CENTER | TA_TOP,
                         CStatusText::kPanel, 0});
        texts.push_back({record.established[3 + i] ? established : CString(kAxes[i]), x + spacing, y,
                         TA_CENTER | TA_TOP, CStatusText::kPanel, 0});
    }
    texts.push_back({"PCS SETUP", x + 62, y + 12, TA_RIGHT | TA_BOTTOM, CStatusText::kCaption, kCaptionGrey});
    return texts;
}

CFont* StatusWnd::FontOf(CStatusText::Font font) {
    switch (font) {
    case CStatusText::kLine: return &m_LineFont;
    case CStatusText::kCount: return &m_CountFont;
    case CStatusText::kPanel: return &m_PanelFont;
    case CStatusText::kCaption: return &m_CaptionFont;
    default: return &m_TextFont;
    }
}

void StatusWnd::PlaceRotaryPanel(int w, int h) {
    if (!systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
        if (m_pRotaryPanel && m_pRotaryPanel->IsWindow()) m_pRotaryPanel->DestroyWindow();
        m_pRotaryPanel.reset();
        return;
    }
    if (!m_pRotaryPanel) m_pRotaryPanel = std::make_unique<CRAxisWnd>();
    if (!m_pRotaryPanel->IsWindow()) {
        m_pRotaryPanel->SetBackgroundColor(kPanelBackground);
        m_pRotaryPanel->Create(nullptr, "RAxis", WS_CHILD | WS_VISIBLE, CRect(w - h - 240, 5, w - 250, h - 5), this, 0);
    } else {
        // Moving a child repaints this window: only a change of place may move it, or paints never end.
        CRect now;
        m_pRotaryPanel->GetWindowRect(&now);
        ScreenToClient(&now);
        const CRect wanted(w - h - 240, 5, w - 250, h - 5);
        if (now != wanted) m_pRotaryPanel->MoveWindow(wanted.left, wanted.top, h - 10, h - 10);
    }
}

void StatusWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const int w = rect.Width(), h = rect.Height();
    dc.FillSolidRect(&rect, kButtonFace);
    dc.SetBkMode(TRANSPARENT);
    PlaceRotaryPanel(w, h);

    const view_tp& record = PcsRecord(CurrentPcsSlot);
    dc.SelectObject(&m_PanelFont);
    const int lineHeight =
        dc.GetTextExtent(CurrentPcsSlot == 0 ? CString("MCS") : FormatString("PCS %d", int(record.number))).cy;
    for (const CStatusText& t : GetTexts(w, h, lineHeight)) {
        if (t.text.IsEmpty()) continue;
        dc.SelectObject(FontOf(t.font));
        dc.SetTextAlign(t.align);
        dc.SetTextColor(t.color);
        dc.TextOut(t.x, t.y, t.text);
    }
}
