// The print frame: the printer (dialog or default printer), the page layout from the margins, the loop
// over the program's features with its filters and page breaks, and the tolerance summary.
#include <algorithm>
#include <chrono>
#include <cmath>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/reportfilters.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/ui/abortprintjob.h"
#include "inspectionreport.h"
#include "reportcommon.h"
#include "tolerancestate.h"

namespace {
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr const char* kLastPdfKey = "Last Report PDF";
constexpr UINT IDS_SUMMARY_ZONES = 617, IDS_CLASS = 618, IDS_SUMMARY = 619;
constexpr UINT IDS_PRINT_FAILED = 4124001, IDS_PRINT_CANCELLED = 4124002;
constexpr int kDeletedFlag = 0x1000, kCompactFlag = 0x40;

// The mask leaves out bit 10, so a feature with only 0x0400 set counts as untagged, while 0x0401
// counts as tagged.
bool HasPrintTag(const ent_tp& f) { return (f.printFlags.GetWord() & 0xFBFF) != 0; }

bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// Names the features that get no extra row after their block. PrintOneFeature heeds this only
// while report lines are on; with lines off, the blank row is the only divider and is added
// regardless.
bool NoSeparator(const ent_tp& f) {
    if (f.kind == kKindPlanarProfile) return true;
    if (f.kind != kKindStep) return false;
    switch (f.GetStepCode()) {
    case 100: case 103: case 139: case 140: case 143: case 452: case 928: case 750: case 755: case 756: return true;
    default: return false;
    }
}
}  // namespace

CInspectionReport::CInspectionReport(const CReportListing& listing, CFeatureHost& host, CWnd* mainWnd)
    : m_listing(listing), m_host(host), m_mainWnd(mainWnd) {
    // A pen of width 0 is one device pixel wide in any mapping mode; the grey pen's 2 is in
    // logical units and scales with the mode.
    m_pens[0].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    m_pens[1].CreatePen(PS_SOLID, 2, RGB(192, 192, 192));
    m_brushes[0].CreateSolidBrush(RGB(240, 240, 240));
    m_brushes[1].CreateSolidBrush(RGB(192, 192, 192));
}

MainObject* CInspectionReport::Program() const { return m_host.GetProgramObject(1); }

// Takes the part after the last slash and splits it at the last dot, so "parts/flange.v2.prg"
// gives the stem "flange.v2" and the extension ".prg". A name without a dot gets an empty
// extension.
CString CInspectionReport::Title(int kind) const {
    const CString path = m_host.programFileName;
    const size_t slash = path.find_last_of('/');
    const CString name = slash == CString::npos ? path : CString(path.substr(slash + 1));
    const size_t dot = name.find_last_of('.');
    const CString stem = dot == CString::npos ? name : CString(name.substr(0, dot));
    const CString ext = dot == CString::npos ? CString() : CString(name.substr(dot));
    return FormatString(kind == kConciseReport ? "Concise Report : %s%s" : "Ornvik Inspection Report : %s%s",
                        stem.c_str(), ext.c_str());
}

// The last file printed into, else one named after the program beside it (or in the inspection folder).
CString CInspectionReport::ProposedPdfFile() const {
    const CString last = AfxGetProfile().GetProfileString("Settings", kLastPdfKey, "");
    if (!last.IsEmpty()) return last;
    const CString path = m_host.programFileName;
    if (path.IsEmpty()) return PathJoin(AfxGetDefaultInspectionFolder(), "Report.pdf");
    return PathWithoutExtension(path) + ".pdf";
}

// During an active run no dialog may hold up the program, so the default printer is taken;
// otherwise the operator chooses. If no printer is attached, nothing prints and m_lastResult keeps
// its earlier value.
void CInspectionReport::PrintReport(int kind) {
    CDC dc;
    CPrintDialog dialog(FALSE, PD_USEDEVMODECOPIES | PD_PAGENUMS);
    bool attached = false;
    if (m_host.runStatus.Active()) {
        attached = dialog.GetDefaults() && dialog.CreatePrinterDC(dc);
    } else {
        dialog.SetProposedFile(ProposedPdfFile());
        if (dialog.DoModal() == IDOK) {
            attached = dialog.CreatePrinterDC(dc);
            // Remembered only when the output goes to a file, so that ProposedPdfFile can offer it
            // next time.
            if (!dialog.GetOutputFile().IsEmpty())
                AfxGetProfile().WriteProfileString("Settings", kLastPdfKey, dialog.GetOutputFile().c_str());
        }
    }
    if (attached) m_lastResult = PrintFullReport(&dc, kind);
    if (m_mainWnd) m_mainWnd->EnableWindow(TRUE);
    if (dc.IsValid()) dc.DeleteDC();
}

// Moves only the start of a block: an offset of 100 with a line height of 16 gives 116. The
// caller's m_yOffset does not change, and features marked compact get no gap.
int CInspectionReport::GapBeforeBlock(int yOffset, int lineHeight, bool noGap, int kind) {
    return (kind == kFullReport || kind == kOrderedReport) && !noGap ? yOffset + lineHeight : yOffset;
}

int CInspectionReport::PrintFullReport(CDC* dc, int kind) {
    if (kind == kOrderedReport) return PrintOrderedReport(dc, kind);
    return RunFrame(dc, kind, false);
}

int CInspectionReport::PrintOrderedReport(CDC* dc, int kind) {
    // Checked before RunFrame so that an empty order never starts a print document.
    if (m_listing.ReportOrder().empty()) return kEmptyOrder;
    return RunFrame(dc, kind, true);
}

// The feature loop keeps the normal message loop from running, so a click on Cancel arrives only
// through the pumping here. Between polls the remembered answer is returned, and once set it holds
// until the next RunFrame.
bool CInspectionReport::PollCancel() {
    // The events are looked at a few times a second: often enough for Cancel, rarely enough for speed.
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPoll < std::chrono::milliseconds(50)) return m_cancelled;
    m_lastPoll = now;
    AfxPumpUntilIdle();
    if (m_progress && m_progress->IsCancelled()) m_cancelled = true;
    return m_cancelled;
}

// Prints one whole document and returns 1 on success, -1 when there is nothing to print or no
// device context, or else the failed or cancelled code. The state reset at the top belongs to a
// single run; without that, the summary would add up the counts of earlier reports.
int CInspectionReport::RunFrame(CDC* dc, int kind, bool ordered) {
    std::fill(std::begin(m_counters), std::end(m_counters), 0);
    m_zonesUsed = false;
    m_cancelled = false;
    m_pageFailed = false;
    m_lastPoll = {};
    if (m_host.IsProgramEmpty(0) || !dc) return -1;
    // Not a child of the main window: disabling that would disable its Cancel too.
    CAbortPrintDlg progress(nullptr);
    progress.Create(CAbortPrintDlg::IDD, nullptr);
    progress.ShowWindow(SW_SHOWNOACTIVATE);
    // Points to a local object, so it is set back to null before the function returns.
    m_progress = &progress;
    const CProfile& profile = AfxGetProfile();
    m_reportLines = profile.GetProfileInt(kSystemSettings, "Rprt Lines", 1) != 0;
    // PollCancel handles events in the middle of the loop, so the main window is disabled to keep
    // the operator from changing the program while the list below holds pointers to its features.
    if (m_mainWnd) m_mainWnd->EnableWindow(FALSE);
    const CString title = Title(kind);
    progress.SetDocumentText(title.c_str());
    progress.SetPageText("Starting Document...");
    int result = 1;
    // True from a successful StartDoc until a successful EndDoc. Every other way out leaves it
    // set, and AbortDoc then discards the unfinished job.
    bool docStarted = false;
    auto fail = [&](const char* what) {
        TRACE("%s", what);
        result = kPrintFailed;
    };
    DOCINFO info;
    info.lpszDocName = title.c_str();
    if (dc->StartDoc(&info) <= 0) fail("StartDoc");
    else if (docStarted = true; dc->StartPage() <= 0) fail("StartPage");
    if (result == 1) {
        progress.SetPageText("Starting Page...");
        dc->SetViewportOrg(0, 0);
        CSize size(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        // Margins are in thousandths of an inch, the unit of this mode, so they are subtracted
        // here. The result goes through device units into hundredths: a printable area of 8500 by
        // 11000 with margins of 500 on all sides becomes 7500 by 10000, then W = 750 and H = 1000.
        dc->SetMapMode(MM_HIENGLISH);
        dc->DPtoLP(&size);
        const RECT margins = m_listing.PageMargins();
        size.cx = std::abs(size.cx) - (margins.left + margins.right);
        size.cy = std::abs(size.cy) - (margins.top + margins.bottom);
        CSize device = size;
        dc->LPtoDP(&device);
        // In this mode y grows upwards, so a point below the top edge has a negative y. The
        // conversion relies on the viewport origin still being 0, 0.
        POINT origin{margins.left, -margins.top};
        dc->LPtoDP(&origin);
        dc->SetMapMode(MM_LOENGLISH);
        CSize page = device;
        dc->DPtoLP(&page);
        const int W = std::abs(page.cx), H = std::abs(page.cy);
        m_deviationStyle = profile.GetProfileInt(kSystemSettings, "Rprt dev nom", 1);
        m_marginOrigin = origin;
        dc->SetViewportOrg(origin.x, origin.y);
        dc->SelectObject(&m_fonts[CReportFonts::kRow]);
        TEXTMETRIC tm;
        // Measured with the row font selected and in the final mapping mode, so the line height
        // comes out in hundredths of an inch like W and H.
        if (dc->GetTextMetrics(&tm)) m_lineHeight = tm.tmHeight;
        int top = PrintPageHeader(dc, W, H, kind);
        // Set again so that the footer and the rows count from the margin corner, whatever origin
        // the header printing leaves.
        dc->SetViewportOrg(origin.x, origin.y);
        m_pageNumber = 1;
        PrintPageFooter(dc, W, H, m_pageNumber);
        m_yOffset = m_blockLines = m_linesOnPage = 0;
        std::vector<ent_tp*> features;
        if (ordered) {
            // The upper 16 bits of an entry are the feature's unique id. Entries whose feature is
            // no longer found are passed over, and a feature entered twice is printed twice.
            for (std::uint32_t entry : m_listing.ReportOrder())
                if (ent_tp* f = Program()->FindFeatureById(int(entry >> 16))) features.push_back(f);
        } else {
            Program()->ForEachStep([&](ent_tp& f) {
                features.push_back(&f);
                return true;
            });
        }
        for (ent_tp* f : features) {
            if (PollCancel()) break;
            // False comes back only together with m_pageFailed, which the checks below turn into
            // the result.
            if (!PrintOneFeature(dc, *f, kind, W, H, top)) break;
        }
        if (m_cancelled) {
            result = kPrintCancelled;
        } else if (m_pageFailed) {
            result = kPrintFailed;
        } else {
            // The summary belongs to the last page, so it is drawn before that page is ended.
            PrintSummary(dc, W, H);
            progress.SetPageText("Finished Printing...");
            if (dc->EndPage() <= 0) fail("EndPage");
            else if (dc->EndDoc() <= 0) fail("EndDoc");
            else docStarted = false;
        }
    }
    if (docStarted) dc->AbortDoc();
    TRACE("AT END");
    if (result == kPrintCancelled) m_host.ShowMessage(AfxLoadString(IDS_PRINT_CANCELLED));
    else if (result == kPrintFailed) m_host.ShowMessage(AfxLoadString(IDS_PRINT_FAILED));
    // Enabled before the progress window is destroyed; Windows would otherwise have to pass the
    // activation to some other window, as a disabled one cannot take it.
    if (m_mainWnd) m_mainWnd->EnableWindow(TRUE);
    m_progress = nullptr;
    progress.DestroyWindow();
    return result;
}

// An active filter replaces the answer of the print selection. With both filters on, either match
// is enough: a feature within tolerance that has a print tag is printed.
bool CInspectionReport::IsPrinted(const ent_tp& f, bool ordered) const {
    bool printed = true;
    if (!ordered && m_listing.PrintSelectedOnly()) printed = Contains(m_listing.SelectedForPrint(), f.featureNumber);
    const bool oot = OotFilter() && IsOutOfTolerance(f);
    if (OotFilter() && !TagFilter()) printed = oot;
    else if (OotFilter() && TagFilter()) printed = oot || HasPrintTag(f);
    else if (TagFilter()) printed = HasPrintTag(f);
    return printed;
}

// Ends the page and prepares the next, with header, footer and row counts starting afresh. On
// failure it sets m_pageFailed and returns false, which stops the whole report.
bool CInspectionReport::BreakPage(CDC* dc, int kind, int W, int H, int& top) {
    if (m_progress) m_progress->SetPageText(FormatString("%d", m_pageNumber + 1).c_str());
    if (dc->EndPage() <= 0 || dc->StartPage() <= 0) {
        TRACE("StartPage");
        m_pageFailed = true;
        return false;
    }
    // The mapping mode and origin are set again so that the new page has the same units and margin
    // corner as the first.
    dc->SetMapMode(MM_LOENGLISH);
    dc->SetViewportOrg(m_marginOrigin.x, m_marginOrigin.y);
    // Also kept in m_pageTop for a block that breaks the page itself, where the caller's own top
    // would still be that of the old page.
    top = m_pageTop = PrintPageHeader(dc, W, H, kind);
    dc->SetViewportOrg(m_marginOrigin.x, m_marginOrigin.y);
    ++m_pageNumber;
    PrintPageFooter(dc, W, H, m_pageNumber);
    m_yOffset = m_linesOnPage = m_blockLines = 0;
    return true;
}

// Returns true for a feature that is filtered out as well as for one that was printed; false means
// that a page could not be started. The row count and m_yOffset must advance together, since one
// decides the page breaks and the other where the next block is drawn.
bool CInspectionReport::PrintOneFeature(CDC* dc, ent_tp& f, int kind, int W, int H, int& top) {
    const bool ordered = kind == kOrderedReport;
    if (!ordered && !IsStepReported(&f, kind)) return true;
    if (!IsPrinted(f, ordered)) return true;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    // Counted in advance to keep a block on one page: with 60 rows to a page and 55 used, a block
    // of 7 would reach 62, so the page is broken first.
    const int n = CountReportRows(kind, f);
    if (m_linesOnPage + n > m_linesPerPage && !BreakPage(dc, kind, W, H, top)) return false;
    double y = top - m_yOffset;
    if (!PrintFeatureHeader(dc, &f, y, W, H, kind)) return true;
    // The header row just printed; the blocks add their own rows to it.
    m_blockLines = 1;
    bool noSeparator = NoSeparator(f);
    const DWORD flags = f.flags.GetWord();
    // A feature with this flag gets its header row and nothing below it.
    if (!(flags & kDeletedFlag)) {
        dc->SelectObject(&m_fonts[CReportFonts::kRow]);
        m_currentPrecision = f.GetDisplayPrecision();
        const bool compact = flags & kCompactFlag;
        auto gapY = [&] { return double(top - GapBeforeBlock(m_yOffset, m_lineHeight, compact, kind)); };
        switch (f.kind) {
        case kKindCircle:
            m_blockLines += PrintCircleBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindCylinder:
            m_blockLines += PrintCylinderBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindSphere:
            m_blockLines += PrintSphereBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindCone:
            if (f.block.cone.coneMode == 1)
                m_blockLines += PrintConeSizeAtOffsetBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            else if (f.block.cone.coneMode == 2)
                m_blockLines += PrintConeDepthAtSizeBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            else
                m_blockLines += PrintConeBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindPoint:
            m_blockLines += PrintPointBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindLine:
            m_blockLines += PrintLineBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindPlane: {
            // A break inside the block sets m_blockLines to 0 before the returned count is added,
            // so that count then stands alone for the rows on the new page.
            const int page = m_pageNumber;
            m_blockLines += PrintPlaneBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            if (m_pageFailed) return false;
            // Its data points went on over a page break: the rows go on below that page's header.
            if (m_pageNumber != page) top = m_pageTop;
            break;
        }
        case kKindBallBar: m_blockLines += PrintType1000Block(dc, gapY(), f, W, kind); break;
        case kKindAngle:
            m_blockLines += PrintAngleBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindDistance:
            m_blockLines += PrintDistanceBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
            break;
        case kKindSlot:
            switch (SlotPrintOf(f)) {
            case SlotPrint::Intersection:
                m_blockLines += PrintIntersectionBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
                break;
            case SlotPrint::OvalSlot:
                m_blockLines += PrintOvalSlotBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
                break;
            case SlotPrint::SlotOrWeb:
                m_blockLines += PrintSlotBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
                break;
            case SlotPrint::None: break;
            }
            break;
        // No block is drawn for this kind; one row is merely left free.
        case kKindCloud: m_blockLines += 1; break;
        case kKindPlanarProfile: m_blockLines = 2; break;
        case kKindStylus:
            if (!compact) m_blockLines += 1;
            break;
        case kKindStep:
            switch (f.GetStepCode()) {
            case 101: case 105: m_blockLines += PrintTranslateStep(dc, gapY(), f, W, kind); break;
            case 102: m_blockLines += PrintRotateStep(dc, gapY(), f, W, kind); break;
            case 200:
                // Shifts this block down by a hundredth of an inch, and everything after it on the
                // page too.
                m_yOffset += 1;
                m_blockLines += PrintRequalifyStep(dc, top - m_yOffset, m_lineHeight, m_deviationStyle, f, W, H, kind);
                break;
            case 301: case 302: case 303: case 304: case 305: case 323: case 324: case 325: case 326: case 969:
                m_blockLines += PrintFormToleranceBlock(dc, gapY(), m_lineHeight, m_deviationStyle, f, W, H, kind);
                break;
            case 100: case 103: case 139: case 140: case 143: case 452: case 928: m_blockLines += 1; break;
            case 141: case 142: m_blockLines += 1; break;
            case 750: case 755: case 756:
                if (!compact) m_blockLines += 1;
                break;
            default: break;
            }
            break;
        default: break;
        }
    }
    m_linesOnPage += m_blockLines;
    // A page filled to its last row or beyond is closed at once, without a separator: with 60 rows
    // to a page this happens from 59 on. BreakPage has then reset the offsets, so the lines below
    // must not run.
    if (m_linesOnPage >= m_linesPerPage - 1) return BreakPage(dc, kind, W, H, top);
    m_yOffset += m_blockLines * m_lineHeight;
    // The separator row is a row of its own, so that its line runs below the block's last row rather
    // than through it.
    bool separatorRow = false;
    if (!m_reportLines) {
        separatorRow = true;
    } else if (IsWideReport(kind) && m_blockLines > 1) {
        separatorRow = !noSeparator;
        // With a separator row the line runs through the middle of that row: top -50, offset 200
        // and line height 16 give -258. Without one it lies at the block's lower edge, -250.
        const int yLine = top - m_yOffset - (separatorRow ? m_lineHeight / 2 : 0);
        dc->SelectObject(&m_pens[0]);
        dc->MoveTo(0, yLine);
        dc->LineTo(W, yLine);
    }
    if (separatorRow) {
        m_linesOnPage += 1;
        m_yOffset += m_lineHeight;
    }
    return true;
}

// Counter 0 holds the tested values, 4 those out of tolerance, and 1 to 3 the zones. 40 tested
// with 3 out are reported as 37 in tolerance.
void CInspectionReport::PrintSummary(CDC* dc, int W, int H) {
    (void)W;
    if (!m_listing.ReportSummary()) return;
    const int tested = m_counters[0], oot = m_counters[4];
    const CString text = m_zonesUsed ? AfxFormatStringId(IDS_SUMMARY_ZONES, tested, tested - oot, m_counters[1],
                                                       m_counters[2], m_counters[3], oot)
                                   : AfxFormatStringId(IDS_SUMMARY, tested, tested - oot, oot);
    dc->SelectObject(&m_fonts[CReportFonts::kRow]);
    // Lies more than a full line below H, and so beneath the area of the feature rows.
    CRect box(4, -H - 2 - m_lineHeight, 4, -H - 2 - m_lineHeight);
    // Only measures: it widens the empty box to the text, and that width later places the class
    // beside it.
    dc->DrawText(text, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->SetTextColor(oot > 0 ? RGB(192, 0, 0) : RGB(0, 0, 0));
    dc->DrawText(text, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    dc->SetTextColor(RGB(0, 0, 0));
    if (!m_zonesUsed) return;
    // The highest zone in use decides the letter: counts of 5, 2 and 0 in zones 1 to 3 give "C",
    // and no count in any of them gives "A".
    const char* letter = m_counters[3] > 0 ? "D" : m_counters[2] > 0 ? "C" : m_counters[1] > 0 ? "B" : "A";
    const CString cls = AfxFormatStringId(IDS_CLASS, letter);
    CFont font;
    const bool created = font.CreatePointFont(m_classFontSize * 2, "Arial", dc);
    if (!created) TRACE("Unable to create font\n");
    // If the font could not be created, the class is still printed, in the row font selected
    // above.
    CFont* old = created ? dc->SelectObject(&font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    // The summary begins at x = 4, so this leaves 41 units, 0.41 inch, between its end and the
    // class.
    CRect at(box.Width() + 45, -H - 5, box.Width() + 45, -H - 5);
    dc->DrawText(cls, &at, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc->DrawText(cls, &at, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // The local font must be out of the device context before it is destroyed at the end of the
    // function.
    if (old) dc->SelectObject(old);
}
