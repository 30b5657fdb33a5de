// The rows of one step: the row writer chosen by its kind, and for program steps by its step code, under
// the "Display Report Filters", then the hit and motion lines of the "Showcode" settings.
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featdescription.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "resulthost.h"
#include "resultwin.h"

namespace {
constexpr UINT IDS_FIXTURES = 276, IDS_FILE_NAME = 1648;
constexpr UINT IDS_UNDERLINE = 1620, IDS_COLUMN_TITLES = 1059, IDS_OVERLINE = 1060;
constexpr UINT IDS_PIVOT = 1651, IDS_UNDEFINED = 1334;
constexpr int kMethodIntersect = 342, kMethodSlotWeb = 436, kMethodHiddenStylus = 1455;
constexpr DWORD kTextTag = 0x1, kUserStepTag = 0x1000;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The pivot axis of step 103 by its direction code.
CString PivotAxis(int code) {
    // The axis comes either as a small number or as a digit character, and the two sets cannot
    // collide: '1' is 49, so 1 and '1' both load string 1040, while a plain 4 is neither 0 to 2
    // nor a listed character and gives the undefined text.
    switch (code) {
    case 0: case '4': case '6': return AfxLoadString(1039);
    case 1: case '1': case '9': return AfxLoadString(1040);
    case 2: case '2': case '8': return AfxLoadString(1041);
    default: return AfxLoadString(IDS_UNDEFINED);
    }
}

CString PivotText(const CPcsTable& pcs, const ent_tp& step) {
    return AfxFormatStringId(IDS_PIVOT, int(pcs.Record(pcs.current).number),
                             CurrentFeatureNumber(step.block.step.stepValue), PivotAxis(step.block.step.datumId).c_str());
}

// A key absent from the settings reads as 0, so these extra lines stay off until they are switched
// on.
bool ShowcodeSet(const char* key) { return AfxGetProfile().GetProfileInt("Showcode", key, 0) != 0; }
}  // namespace

// Lists one step and returns false when it is deleted. The row cells are cleared and the header is
// set before any kind of row is written; hit and motion rows follow the step's own rows.
bool ResultWin::OutputStep(const ent_tp& feature, bool replay) {
    // A refill has counted its program already.
    if (!m_bFilling && m_pDocument) m_pDocument->CountCharacteristics(feature);
    // Only the call that gets true here scrolls at the end, after its rows have been added.
    const bool scrollHere = DeferScrolling();
    ResetRowCells();
    AddStepRowHeader(feature);
    const bool deleted = feature.flags.TestBits(Bitflags::Deleted);
    if (deleted) {
        // A deleted step leaves the current modes as they are, and its row follows them.
        AddDeletedRow(systemState.generalFlags);
    } else {
        // The step's flags become the global modes before its writers run. They stay in force
        // afterwards, so a deleted step that comes next is drawn with the modes of the last step
        // that was not deleted.
        systemState.generalFlags.SetWord(feature.flags.GetWord());
        WriteKindRows(feature, replay);
        // A refill goes by the window's own switches, a live listing by the stored settings, which
        // are read again for each step.
        if (m_bFilling ? m_bShowHits : ShowcodeSet("Printhits")) AddHitRows(feature);
        if (m_bFilling ? m_bShowMotion : ShowcodeSet("Print Motion")) AddMotionRows(&feature);
    }
    if (scrollHere) ScrollToDeferredTop();
    return !deleted;
}

// Counts by running the normal row writers with m_pCounting set, so that RowCounts hands them the
// caller's counts instead of the main window's. The filter and the modes are borrowed for the run
// and put back at the end; the early return comes before either is touched.
void ResultWin::CountCharacteristics(const ent_tp& feature, CCharacteristicCounts& into) {
    // A stylus step lists no value; its rows would select the stylus again.
    if (feature.flags.TestBits(Bitflags::Deleted) || feature.kind == kKindStylus) return;
    const DWORD modes = systemState.generalFlags.GetWord();
    const DWORD filter = systemState.reportFilter.GetWord();
    // Counting must not depend on what is listed: with Points filtered out, KindRowWriter would
    // give no writer for a point and nothing would be counted.
    systemState.reportFilter.SetWord(ReportFlags::AllKinds);
    systemState.generalFlags.SetWord(feature.flags.GetWord());
    m_pCounting = &into;
    ResetRowCells();
    WriteKindRows(feature, false);
    // Cells filled while counting are dropped, so they cannot show up in the next listed row.
    ResetRowCells();
    m_pCounting = nullptr;
    systemState.reportFilter.SetWord(filter);
    // This also undoes what a writer did to the modes, such as step 139 clearing PcsStatus.
    systemState.generalFlags.SetWord(modes);
}

// The result is null when nothing is being counted and there is no main window, so callers have to
// test it.
CCharacteristicCounts* ResultWin::RowCounts() {
    if (m_pCounting) return m_pCounting;
    return m_pMainWnd ? &m_pMainWnd->listedCounts : nullptr;
}

// A null result means that the feature gets no rows. Kinds returned without a filter test here
// reach their writer whatever the report filter holds.
ResultWin::RowWriter ResultWin::KindRowWriter(const ent_tp& f) {
    const ReportFlags& filter = systemState.reportFilter;
    auto when = [](bool listed, RowWriter writer) { return listed ? writer : nullptr; };
    switch (f.kind) {
    case kKindPoint: return when(filter.TestBits(ReportFlags::Points), &ResultWin::AddPointRows);
    case kKindLine: return &ResultWin::AddLineRows;
    case kKindCircle:
    case kKindThread: return &ResultWin::AddCircleRows;
    case kKindPlane: return &ResultWin::AddPlaneRows;
    case kKindSphere: return &ResultWin::AddSphereRows;
    case kKindCylinder: return &ResultWin::AddCylinderRows;
    case kKindCone: return &ResultWin::AddConeRows;
    case kKindAngle: return when(filter.TestBits(ReportFlags::Angles), &ResultWin::AddAngleRows);
    case kKindDistance: return when(filter.TestBits(ReportFlags::Distances), &ResultWin::AddDistanceRows);
    case kKindBallBar: return &ResultWin::AddBallBarRows;
    case kKindSlot:
        // Slots are listed under the Points filter, tested before the method is looked at. Method
        // 'R' is then split by its id: 342 goes to the intersect rows, 436 to the slot rows, and
        // other ids list nothing.
        if (!filter.TestBits(ReportFlags::Points)) return nullptr;
        switch (f.method) {
        case 'R':
            return f.methodId == kMethodIntersect ? &ResultWin::AddIntersectRows
                 : f.methodId == kMethodSlotWeb   ? &ResultWin::AddSlotRows
                                                  : nullptr;
        case 'I': return &ResultWin::AddIntersectRows;
        case 'O': return &ResultWin::AddOvalSlotRows;
        default: return &ResultWin::AddSlotRows;
        }
    case kKindCloud: return when(filter.TestBits(ReportFlags::OtherActions), &ResultWin::AddStepRow);
    case kKindPlanarProfile: return when(filter.TestBits(ReportFlags::Planes), &ResultWin::AddStepRow);
    case kKindCircleProfile: return when(filter.TestBits(ReportFlags::Circles), &ResultWin::AddStepRow);
    case kKindSixPoint: return &ResultWin::AddStepRow;
    default: return nullptr;
    }
}

// Program steps and styluses are taken out first because their writers do not fit the
// single-argument RowWriter call: a step is chosen again by its code, and a stylus row needs the
// replay flag.
void ResultWin::WriteKindRows(const ent_tp& f, bool replay) {
    if (f.kind == kKindStep) {
        WriteProgramStepRows(f);
    } else if (f.kind == kKindStylus) {
        if (systemState.reportFilter.TestBits(ReportFlags::ProbesSensors) && f.methodId != kMethodHiddenStylus)
            AddStylusRow(f, replay);
    } else if (RowWriter writer = KindRowWriter(f)) {
        (this->*writer)(f);
    }
}

// Each step code ends in its own return, so a step whose filter is off adds no row and does not
// fall through to the default.
void ResultWin::WriteProgramStepRows(const ent_tp& f) {
    const ReportFlags& filter = systemState.reportFilter;
    const bool systems = filter.TestBits(ReportFlags::CoordinateSystems);
    const bool other = filter.TestBits(ReportFlags::OtherActions);
    const short code = f.block.step.stepCode;
    const bool textTagged = f.printFlags.TestBits(kTextTag);
    switch (code) {
    case 101: case 105:
        if (systems) AddTranslateRow(f);
        return;
    case 102:
        if (systems) AddRotateRow(f);
        return;
    case 103:
        if (systems) AddTextStepRow(code, PivotText(*m_pPcs, f), f.flags, textTagged);
        return;
    case 104: case 110: case 120:
        if (systems) AddStepTitleRow(f);
        return;
    case 139:
        if (other) AddTextStepRow(code, f.GetStepText(), f.flags, textTagged);
        // A recalled coordinate system has its origin.
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        return;
    case 200:
        if (systems) AddRequalifyRow(f);
        return;
    case 301: case 302: case 303: case 305:
        if (other) AddFormStepRow(f);
        return;
    case 323: case 969:
        if (other) AddValueStepRow(f);
        return;
    case 324:
        if (other) AddOrientationStepRow(f);
        return;
    case 325: case 326:
        if (other) AddZoneValueRow(f);
        return;
    case 450:
        if (other) AddSetOutputRow(f);
        return;
    case 451:
        if (other) AddWaitInputRow(f);
        return;
    case 502: case 750: case 752: case 753: case 754: case 755: case 756: case 2790:
        // These codes take their tag from bit 0x1000 of the print flags, not from bit 0x1 as the
        // other text steps do.
        if (other) AddTextStepRow(code, f.GetStepText(), f.flags, f.printFlags.TestBits(kUserStepTag));
        return;
    case 1061: case 1062: case 1063: case 1072: case 1073: case 1074: case 1075:
        // Neither filter is asked for these texts, nor for the fixtures and the file name below,
        // so they are listed even with both groups switched off.
        AddTextRow(UINT(code), f.description, f.flags);
        return;
    case 2301: case 2302: case 2303:
        // An empty fixture adds no row at all.
        if (!f.description.IsEmpty()) AddTextRow(IDS_FIXTURES, f.description, f.flags);
        return;
    case 1648: {
        const CString path = m_pDocument ? m_pDocument->programFileName : CString();
        // The extension is cut first and the folder after it, so a program stored as
        // parts/gear.prg is listed as gear. Without a document the path is empty.
        AddTextRow(IDS_FILE_NAME, PathFileName(PathWithoutExtension(path)), f.flags);
        for (UINT id : {IDS_UNDERLINE, IDS_COLUMN_TITLES, IDS_OVERLINE}) AddLine(AfxLoadString(id), false, 0);
        return;
    }
    default:
        // The range test comes before the filter, and both ends belong to it. Code 137 with
        // coordinate systems switched off therefore lists nothing, even if other actions are on,
        // while code 138 is an ordinary text step.
        if (InRange(code, 131, 137)) {
            if (systems) AddStepTitleRow(f);
        } else if (other) {
            AddTextStepRow(code, f.GetStepText(), f.flags, textTagged);
        }
        return;
    }
}
