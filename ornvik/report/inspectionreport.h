// The printed inspection reports of the open part program: the full, the concise and the ordered report.
// They print on a printer or into a PDF file with a hundredth of an inch as the unit, y up, rows at
// negative y, from the origin at the top-left corner inside the page margins; numbers are aligned on their
// decimal point at columns given as fractions of the printable width W.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/wintypes.h"
#include "ornvik/report/reportfonts.h"

class CAbortPrintDlg;
class CDC;
class CFeatureHost;
class CWnd;
class MainObject;
class CReportListing;
class ent_tp;

class CInspectionReport {
public:
    static constexpr int kFullReport = 57607;
    static constexpr int kConciseReport = 606;
    static constexpr int kOrderedReport = 1016;
    // Frame results besides 1 (printed) and -1 (empty program).
    static constexpr int kEmptyOrder = -8;
    static constexpr int kPrintFailed = -2;
    static constexpr int kPrintCancelled = -3;

    // The listing whose report order, picked features and counts the report prints, the host of the
    // program, and the main window disabled while printing (may be null).
    CInspectionReport(const CReportListing& listing, CFeatureHost& host, CWnd* mainWnd);

    // The print dialog (the default printer without a dialog during an automatic run), then the report.
    void PrintReport(int kind);
    // The PDF file the print dialog offers; a file printed into is offered again next time.
    CString ProposedPdfFile() const;
    int PrintFullReport(CDC* dc, int kind);
    int PrintOrderedReport(CDC* dc, int kind);
    static int GapBeforeBlock(int yOffset, int lineHeight, bool noGap, int kind);
    // The tolerance summary and class letter below the footer of the last page.
    void PrintSummary(CDC* dc, int W, int H);

    // Value cells and characteristic cells.
    void DrawValueCell(CDC* dc, bool metric, int angleMode, double value, int precision, int column, double y,
                       int status, UINT labelId, UINT unitId, int W, int kind, int fontMode,
                       const CString& suffix);
    void PrintCharacteristicCells(CDC* dc, bool zeroNominalBar, bool metric, int layoutMode, double lower,
                                  double upper, double actual, double nominal, int deviationColumn, double y,
                                  int deviationStyle, double unitFactor, int W, int kind, bool showTolerances,
                                  bool deviationGiven, const CString& marker, int angleMode);
    int ReportRowFilter(int kind, bool rowTagged, int index, const ent_tp& f) const;
    static int ConciseColumn(int n);
    void CountToleranceZone(int zone);

    // Step blocks and tolerance symbols.
    int PrintTranslateStep(CDC* dc, double y, const ent_tp& step, int W, int kind);
    int PrintRotateStep(CDC* dc, double y, const ent_tp& step, int W, int kind);
    int PrintRequalifyStep(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& step, int W,
                           int H, int kind);
    void DrawToleranceSymbol(CDC* dc, int kind, int stepCode, int W, int lineHeight, double y);

    // Page header and footer.
    int PrintPageHeader(CDC* dc, int W, int H, int kind);
    int PrintReportHeader(CDC* dc, int W, int H, UINT drawFlags);
    int PrintOotMessage(CDC* dc, int W, int H, int yTop);
    int ComputeLinesPerPage(CDC* dc, double yStart, int lineHeight, int W, int H, int kind);
    int PrintColumnTitles(CDC* dc, int W, int H, int kind);
    void PrintPageFooter(CDC* dc, int W, int H, int page);

    // Feature blocks.
    bool IsStepReported(const ent_tp* feature, int kind) const;
    bool PrintFeatureHeader(CDC* dc, const ent_tp* feature, double y, int W, int H, int kind);
    int PrintCircleBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                         int kind);
    int PrintCylinderBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                           int kind);
    int PrintSphereBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                         int kind);
    // The apex form (cone mode 3) and the plain cone.
    int PrintConeBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                       int kind);
    // The size at the cone's offset (cone mode 1) and the depth where it has its diameter (cone mode 2).
    int PrintConeSizeAtOffsetBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W,
                                   int H, int kind);
    int PrintConeDepthAtSizeBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W,
                                  int H, int kind);
    int PrintPointBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                        int kind);
    int PrintLineBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                       int kind);
    // The plane's data-point list, when asked for, breaks pages itself.
    int PrintPlaneBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                        int kind);
    int PrintAngleBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                        int kind);
    int PrintDistanceBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                           int kind);
    int PrintType1000Block(CDC* dc, double y, const ent_tp& f, int W, int kind);
    int PrintIntersectionBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                               int kind);
    int PrintSlotBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                       int kind);
    int PrintOvalSlotBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& f, int W, int H,
                           int kind);
    // The result of a form or orientation tolerance step, with its angles and zone in the wide layout.
    int PrintFormToleranceBlock(CDC* dc, double y, int lineHeight, int deviationStyle, const ent_tp& step, int W,
                                int H, int kind);

    // Rows the block of the feature takes, its header line included; 0 when it prints nothing.
    int CountReportRows(int kind, const ent_tp& feature) const;
    // The report's own fonts: the rows, units, titles and watermark.
    CReportFonts& Fonts() { return m_fonts; }

    // Tested, zone B, zone C, zone D, out of tolerance.
    int m_counters[5] = {};
    bool m_zonesUsed = false;
    int m_lineHeight = 14;
    int m_classFontSize = 85;
    int m_linesPerPage = 0;
    // Print state of the running print.
    bool m_reportLines = true;
    int m_deviationStyle = 1;
    int m_currentPrecision = 4;
    int m_pageNumber = 0;
    int m_lastResult = 0;

private:
    static CString Signs(int layoutMode, double actual, double nominal, double low, double high);
    void DrawDeviationBar(CDC* dc, double nominal, double actual, double low, double high, int deviationColumn,
                          double y, int W, int kind);
    struct Slot;
    // The slot, unless the report filter leaves its row out; by default its tolerance row is its output.
    static constexpr int kSameRow = -2;
    void FillSlot(Slot& s, const ent_tp& f, int kind, int output, UINT label, int tagBit, int angleMode = 0,
                  int tolRow = kSameRow) const;
    // The slots of the feature's reported characteristics that the block prints: whether it prints a
    // position, the concise grid's lines below its first, and the direction lines it prints besides.
    struct ListedSlots {
        bool position = false;
        int conciseLines = 0;
        int directions = 0;
    };
    ListedSlots FillListedSlots(const ent_tp& f, int kind, Slot* slots, int count) const;
    // The value of a cone's offset or depth form on its first line, and what it was taken at on the header line.
    int PrintConeFormBlock(CDC* dc, double y, int deviationStyle, const ent_tp& f, int W, int kind, double value,
                           UINT label, int tolRow, double at, UINT atLabel);
    int PrintSlots(CDC* dc, const ent_tp& f, Slot* slots, int count, double y, int deviationStyle, int W,
                   int kind, const int* conciseLine, const int* conciseColumn);
    int RunFrame(CDC* dc, int kind, bool ordered);
    bool PrintOneFeature(CDC* dc, ent_tp& f, int kind, int W, int H, int& top);
    bool BreakPage(CDC* dc, int kind, int W, int H, int& top);
    bool IsPrinted(const ent_tp& f, bool ordered) const;
    bool PollCancel();
    MainObject* Program() const;
    CString Title(int kind) const;

    const CReportListing& m_listing;
    CFeatureHost& m_host;
    CReportFonts m_fonts;
    // Frame and column lines, the row separators and the deviation bars.
    CPen m_pens[2];
    CBrush m_brushes[2];
    CWnd* m_mainWnd;
    CAbortPrintDlg* m_progress = nullptr;
    POINT m_marginOrigin{0, 0};
    int m_yOffset = 0;
    // The first row below the header of the page last begun.
    int m_pageTop = 0;
    int m_blockLines = 0;
    int m_linesOnPage = 0;
    bool m_cancelled = false;
    bool m_pageFailed = false;
    std::chrono::steady_clock::time_point m_lastPoll;
};
