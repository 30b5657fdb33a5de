/*
 * Lays out and paints the status band. GetTexts computes each text's position, font and bounds
 * from the client size and a measuring function, without drawing; OnPaint supplies the measurer,
 * keeps the result in m_painted and draws it. The setters change only stored strings and
 * invalidate, so a change shows at the next paint. The rotary panel is a child window that
 * painting creates, moves or removes to match the machine flags. SetPcs must have been called
 * before the first layout, because the layout dereferences m_pPcs.
 */
#include "statuswnd.h"
#include <algorithm>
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
constexpr int kTextHeight = 36, kLineHeight = 18, kCountHeight = 72, kCaptionHeight = 13;
// In tenths of a degree, so a quarter turn clockwise.
constexpr int kCaptionEscapement = -900;  // the caption runs downwards
constexpr int kMargin = 10;
constexpr int kSmallestLine = 10;
constexpr COLORREF kLinkLostRed = RGB(192, 0, 0);

void MakeFont(CFont& font, int height, int escapement = 0) {
    font.CreateFont(height, 0, escapement, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// %1 to %9 of the text replaced by the parts, as the message formatter does.
CString FillParts(const CString& format, const std::vector<CString>& parts) {
    CString out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The digit is one-based and the parts are zero-based: "%2-%1" with the parts a and b
        // gives "b-a". A placeholder beyond the parts vanishes, and a % not followed by 1 to 9 is
        // copied as it stands.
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

CString CoordinateSystemText(const CPcsTable& pcs) {
    // Index 0 is answered without reading a record. For the others the type is tested before the
    // number, so -1 selects kIcs only in a record of type 'P'.
    if (pcs.current == 0) return AfxLoadString(kMcs);
    const view_tp& record = pcs.Record(pcs.current);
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
    // The loop does not stop at a match, so the last set bit in table order wins: with Bilateral
    // and MMC both set, text 1393 is shown. With none set the result is empty.
    for (const auto& f : kFormats)
        if (systemState.generalFlags.TestBits(f.bit)) text = AfxLoadString(f.text);
    return text;
}

CString StylusText(const CFeatureHost* host) {
    const Stylus_tp* stylus = host ? host->GetCurrentStylus() : nullptr;
    // No host and no current stylus both become 0, which shares the "no stylus" text with ids
    // below 1.
    const int number = stylus ? stylus->id : 0;
    return number < 1 ? AfxLoadString(kNoStylus) : AfxFormatStringId(kStylus, number);
}
}  // namespace

StatusWnd::StatusWnd() : m_strStatusText("Status is Initializing") {
    MakeFont(m_CaptionFont, kCaptionHeight, kCaptionEscapement);
    MakeFont(m_PanelFont, kLineHeight);
    MakeFont(m_TextFont, kTextHeight);
    MakeFont(m_CountFont, kCountHeight);
    MakeFont(m_LineFont, kLineHeight);
}

// Defined here because destroying the unique_ptr needs the complete CRAxisWnd, which the header
// only declares.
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
    // A second flash would save the first one's text as the text to put back, so it is dropped
    // while one runs.
    if (m_nFlashTime >= 1) return;
    m_strSavedText = m_strStatusText;
    m_strStatusText = text;
    m_nFlashTime = int(milliseconds);
    Invalidate();
    SetTimer(kFlashTimer, milliseconds);
}

void StatusWnd::SetLinkNotice(const CString& text) {
    // Kept apart from m_strStatusText, so status texts and flashes go on changing behind the
    // notice, and the current one appears once the notice is emptied.
    m_strLinkNotice = text;
    Invalidate();
}

void StatusWnd::ShowIPRecorded() {
    if (m_nFlashTime > 0) return;
    FlashText("IP Recorded", kIpRecordedMs);
}

void StatusWnd::SetRotaryAngle(double degrees) {
    // The panel exists only once a paint has created it; until then the angle is not kept.
    if (m_pRotaryPanel) m_pRotaryPanel->SetAngle(degrees);
}

void StatusWnd::SetCount(int count) {
    m_nCount = count;
    // Zero is drawn as "0"; a negative count gives an empty string, which also frees its room in
    // the layout.
    m_strCountText = count < 0 ? CString() : FormatString("%d", count);
    Invalidate();
}

void StatusWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFlashTimer) return;
    // The timer would otherwise repeat; one tick ends the flash.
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
    // A disabled probe replaces the whole line, not just one part of it.
    if (frame && frame->m_bProbeDisabled) return AfxLoadString(kProbeDisabledLine);
    const Bitflags& flags = systemState.generalFlags;
    const bool reduced = IsPimoraWithoutPlus();
    const int clearanceCs = frame ? frame->CoordSys().m_nActiveClearanceCs : -1;
    // The order of the parts is fixed by the placeholder numbers in the string resource: the
    // coordinate system is %1 and the manual-entry note %7. Parts that do not apply are passed
    // empty so that the later ones keep their numbers.
    return FillParts(AfxLoadString(kStatusLine),
                     {CoordinateSystemText(*m_pPcs), AfxLoadString(flags.TestBits(Bitflags::Metric) ? kMetric : kInch),
                      AfxLoadString(flags.TestBits(Bitflags::Polar) ? kPolar : kCartesian),
                      reduced ? CString() : ToleranceFormatText(), reduced ? CString() : StylusText(m_pDocument),
                      clearanceCs < 1 ? CString() : AfxFormatStringId(kBoundaryCs, clearanceCs),
                      frame && frame->m_bKeyboardIps ? CString("Manual IP Entry - Active") : CString()});
}

int StatusWnd::FontHeight(CStatusText::Font font) {
    switch (font) {
    case CStatusText::kText: return kTextHeight;
    case CStatusText::kCount: return kCountHeight;
    case CStatusText::kCaption: return kCaptionHeight;
    default: return kLineHeight;
    }
}

std::vector<CStatusText> StatusWnd::GetTexts(int w, int h, const CStatusMeasure& measure) const {
    std::vector<CStatusText> texts;
    // Placed by its alignment; the caption runs downwards, its end at the reference point.
    auto add = [&](const CString& text, int x, int y, UINT align, CStatusText::Font font,
                   COLORREF color = 0) -> CStatusText& {
        CStatusText t;
        t.text = text;
        t.x = x;
        t.y = y;
        t.align = align;
        t.font = font;
        t.color = color;
        t.height = FontHeight(font);
        const CSize size = measure(t.font, t.height, t.text);
        if (t.font == CStatusText::kCaption) {
            // The size is measured unrotated, so width and height change places. A caption 70 wide
            // and 13 high at (502, 70) covers 502 to 515 across and 0 to 70 down.
            t.bounds = CRect(t.x, t.y - size.cx, t.x + size.cy, t.y);
        } else {
            // TA_CENTER contains the TA_RIGHT bit, so it has to be compared as a whole and tested
            // first; otherwise centred text would count as right-aligned.
            const int left = (t.align & TA_CENTER) == TA_CENTER ? t.x - size.cx / 2
                             : t.align & TA_RIGHT                 ? t.x - size.cx
                                                                  : t.x;
            const int top = t.align & TA_BOTTOM ? t.y - size.cy : t.y;
            t.bounds = CRect(left, top, left + size.cx, top + size.cy);
        }
        texts.push_back(t);
        // The reference points into the vector and is valid only until the next add, so callers
        // use it at once.
        return texts.back();
    };
    // The texts on the left end before what stands on the right: the count, the rotary panel, the set-up panel.
    int right = w - kMargin;
    const CStatusText& count = add(m_strCountText, int(0.98 * w), h, TA_RIGHT | TA_BOTTOM, CStatusText::kCount);
    // An empty count still has a position near the right edge, so it is left out to keep it from
    // narrowing the texts on the left.
    if (!count.text.IsEmpty()) right = std::min(right, int(count.bounds.left) - kMargin);
    const bool rotary = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    if (rotary) right = std::min(right, int(RotaryPanelRect(w, h).left) - kMargin);

    const view_tp& record = m_pPcs->Record(m_pPcs->current);
    if (!record.IsComplete()) {
        const CString title = "AXIS  ORIGIN";
        const CSize titleSize = measure(CStatusText::kPanel, kLineHeight, title);
        const int line = measure(CStatusText::kPanel, kLineHeight,
                                 m_pPcs->current == 0 ? CString("MCS") : FormatString("PCS %d", int(record.number))).cy;
        // The title and three rows within the band: higher up, and closer together only when they must.
        const int step = std::min(line, h / 4);
        int y = std::max(0, std::min(5, h - 4 * step));
        int x = w - 200;
        // The title is centred on x, so half its width is added to keep its left edge a margin
        // clear of the rotary panel.
        if (rotary) x = std::max(x, int(RotaryPanelRect(w, h).right) + kMargin + int(titleSize.cx) / 2);
        const int spacing = 25;
        add(title, x, y, TA_CENTER | TA_TOP, CStatusText::kPanel);
        static const char* const kAxes[] = {"X", "Y", "Z"};
        const CString established = AfxLoadString(kEstablished);
        for (int i = 0; i < 3; ++i) {
            y += step;
            // The first three flags fill the AXIS column and the next three the ORIGIN column; an
            // axis letter stays until its flag is set.
            add(record.established[i] ? established : CString(kAxes[i]), x - spacing, y, TA_CENTER | TA_TOP,
                CStatusText::kPanel);
            add(record.established[3 + i] ? established : CString(kAxes[i]), x + spacing, y, TA_CENTER | TA_TOP,
                CStatusText::kPanel);
        }
        const CString caption = "PCS SETUP";
        const int length = int(measure(CStatusText::kCaption, kCaptionHeight, caption).cx);
        // The caption ends here and extends upwards by its length, so the end is pushed down far
        // enough for its start to stay inside the band. After a last row at 57, a caption 70 long
        // ends at max(69, 70) = 70.
        const int end = std::max(std::min(y + 12, h), std::min(length, h));
        add(caption, x + 62, end, TA_RIGHT | TA_BOTTOM, CStatusText::kCaption, kCaptionGrey);
        // Index 0 is the count, which was dealt with above.
        for (size_t i = 1; i < texts.size(); ++i) right = std::min(right, int(texts[i].bounds.left) - kMargin);
    }

    // Shrunk to the room they have, down to a size that still reads.
    auto fit = [&](CStatusText& t, int smallest) {
        const int room = right - t.x;
        for (CSize size = t.bounds.Size(); size.cx > room && t.height > smallest;) {
            // Scales by the ratio of room to width: height 36, width 400 and room 300 give 27.
            // Taking at least one off each time guarantees the loop ends even when rounding would
            // leave the height unchanged, and a negative room counts as zero, which leads straight
            // to the smallest size.
            t.height = std::max(smallest, std::min(t.height - 1, int(t.height * std::max(room, 0) / size.cx)));
            size = measure(t.font, t.height, t.text);
            const int top = t.align & TA_BOTTOM ? t.y - size.cy : t.y;
            // Starts at t.x without regard to horizontal alignment, so fit is only for
            // left-aligned texts.
            t.bounds = CRect(t.x, top, t.x + size.cx, top + size.cy);
        }
    };
    const bool lost = !m_strLinkNotice.IsEmpty();
    // These two come last because right must already reflect everything on the right-hand side.
    fit(add(lost ? m_strLinkNotice : m_strStatusText, kMargin, kMargin, TA_LEFT | TA_TOP, CStatusText::kText,
            lost ? kLinkLostRed : COLORREF(0)),
        kLineHeight);
    fit(add(GetStatusLine(), kMargin, h - kMargin, TA_LEFT | TA_BOTTOM, CStatusText::kLine), kSmallestLine);
    return texts;
}

CFont* StatusWnd::FontOf(CStatusText::Font font, int height) {
    if (height == FontHeight(font)) {
        switch (font) {
        case CStatusText::kLine: return &m_LineFont;
        case CStatusText::kCount: return &m_CountFont;
        case CStatusText::kPanel: return &m_PanelFont;
        case CStatusText::kCaption: return &m_CaptionFont;
        default: return &m_TextFont;
        }
    }
    // Each shrunken size is created once and kept with the window, so repeated paints do not make
    // new fonts.
    std::unique_ptr<CFont>& fitted = m_fittedFonts[{int(font), height}];
    if (!fitted) {
        fitted = std::make_unique<CFont>();
        MakeFont(*fitted, height, font == CStatusText::kCaption ? kCaptionEscapement : 0);
    }
    return fitted.get();
}

CStatusMeasure StatusWnd::MeasureOn(CDC& dc) {
    // Holds the device context by reference and must not outlive it. Measuring leaves its font
    // selected, which is why OnPaint selects a font again for each text.
    return [this, &dc](CStatusText::Font font, int height, const CString& text) {
        dc.SelectObject(FontOf(font, height));
        return dc.GetTextExtent(text);
    };
}

void StatusWnd::PlaceRotaryPanel(int w, int h) {
    if (!systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
        if (m_pRotaryPanel && m_pRotaryPanel->IsWindow()) m_pRotaryPanel->DestroyWindow();
        // The option can be switched off while the window lives, so the panel goes at the next
        // paint.
        m_pRotaryPanel.reset();
        return;
    }
    const CRect wanted = RotaryPanelRect(w, h);
    if (!m_pRotaryPanel) m_pRotaryPanel = std::make_unique<CRAxisWnd>();
    if (!m_pRotaryPanel->IsWindow()) {
        m_pRotaryPanel->SetBackgroundColor(kPanelBackground);
        m_pRotaryPanel->Create(nullptr, "RAxis", WS_CHILD | WS_VISIBLE, wanted, this, 0);
    } else {
        // Moving a child repaints this window: only a change of place may move it, or paints never end.
        CRect now;
        m_pRotaryPanel->GetWindowRect(&now);
        // GetWindowRect gives screen coordinates, while the wanted place is in client coordinates;
        // unconverted, the two would not be comparable.
        ScreenToClient(&now);
        // Width and height are both h - 10, the size of RotaryPanelRect: for 640 by 75 it runs
        // from 325 to 390 across and from 5 to 70 down.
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
    m_painted = GetTexts(w, h, MeasureOn(dc));
    for (const CStatusText& t : m_painted) {
        if (t.text.IsEmpty()) continue;
        dc.SelectObject(FontOf(t.font, t.height));
        dc.SetTextAlign(t.align);
        dc.SetTextColor(t.color);
        dc.TextOut(t.x, t.y, t.text);
    }
}
