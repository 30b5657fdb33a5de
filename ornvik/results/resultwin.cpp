// The results window itself: its drawing objects and settings, the refill of the whole list with the CAD
// replay of a newly opened program, scrolling, the spline sources of the selection and the report text.
#include "resultwin.h"
#include <algorithm>
#include <QWidget>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tagsymbols.h"
#include "ornvik/ui/windowfont.h"
#include "cadreplay.h"
#include "filters.h"
#include "ornvik/model/programstepsforparts.h"
#include "resulthost.h"

// Refills the list and answers questions about it, while the rows themselves are built by the
// dispatcher behind m_pSteps. A refill runs from BeginFill to EndFill: header items first, then
// the remaining records in program order, each replayed on the CAD model beforehand when asked.
// Redrawing and scrolling are held back in between, so a path that leaves the loop early must
// still reach EndFill. Listing a program needs the main window and m_pSteps to be set, since both
// are used directly.
IMPLEMENT_DYNAMIC(ResultWin, CListBox)

namespace {
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT IDS_READ_FAILED = 1003;
constexpr UINT IDS_BANNER_RULE = 1507, IDS_BANNER_SIDES = 1508, IDS_BANNER_NONE = 1509, IDS_BANNER_FEATURES = 1510;
// Header items are listed in this order, wherever they stand in the program. The codes must agree
// with IsHeaderItemCode, which makes the main loop pass them over: a code found here alone would
// be listed twice, one found there alone not at all.
constexpr int kHeaderItemOrder[] = {1061, 1062, 1063, 1072, 1073, 1074, 1075, 2301, 2302, 2303, 1648};
constexpr int kDigitizedPoints = 521;

// Attribute keys and step codes of the CAD replay.
constexpr int kKindCadOrigin = 148, kKindCadRotation = 102, kKindCadTransform = 2568;
constexpr int kKeyCadOrigin = 148, kKeyCadOriginStep = 147, kKeyCadRotation = 102, kKeyCadPick = 978;
constexpr int kKeyAlignOrigin = 942, kKeyAlignRotate = 941, kKeyAlignLevel = 920;

bool IsCadRotationStep(int code) { return StepHas(code, kStepTurnsCad); }

bool IsHeaderItem(const ent_tp& step) { return IsHeaderItemCode(step.GetStepCode()); }
}  // namespace

// The shared defaults let callers read the settings without testing for a document first.
const CReportState& ResultWin::Reporting() const {
    static const CReportState kDefaults;
    return m_pDocument ? m_pDocument->reportState : kDefaults;
}

void ResultWin::CreateFonts() {
    const CProfile& profile = AfxGetProfile();
    // The old font is released first so that the same member can take a new one.
    m_listFont.DeleteObject();
    // The size is in tenths of a point, so the default 120 gives 12 points.
    if (m_listFont.CreatePointFont(profile.GetProfileInt(kSystemSettings, "Dspl font size", 120), "Courier New"))
        SetWindowFont(this, m_listFont);
    // These settings live in the document, so SetDocument has to come before CreateFonts for them
    // to be read.
    if (m_pDocument) {
        CReportState& reporting = m_pDocument->reportState;
        reporting.summary = profile.GetProfileInt(kSystemSettings, "RprtSummary", 1) != 0;
        reporting.peSymbol = ReadTagSymbol(profile, tagsymbols::kPeKey, tagsymbols::kPeDefault);
        reporting.spcSymbol = ReadTagSymbol(profile, tagsymbols::kSpcKey, tagsymbols::kSpcDefault);
    }
    SetHorizontalExtent(kHorizontalExtent);
    // A quick zoom of the graphics ends when the mouse comes back over the list.
    if (QWidget* client = GetClientWidget()) client->setMouseTracking(true);
}

void ResultWin::SetDocument(CFeatureHost& document) {
    m_pDocument = &document;
    document.SetCharacteristicCounter(this);
}

void ResultWin::FillList(bool onlyIfVisible, int noHistory, bool replayCad) {
    systemState.machineFlags.SetBits(CMMflags::OotExists, false);
    // Every characteristic counts, whether the window shows it or not.
    if (m_pDocument) m_pDocument->RecountCharacteristics();
    // A hidden window keeps its old lines. The recount has already run by now, and BeginFill has
    // not, so there is nothing to undo.
    if (onlyIfVisible && !IsWindowVisible()) return;
    ResetContent();
    m_ootNumbers.clear();
    BeginFill();
    MainObject* program = m_pDocument ? m_pDocument->GetProgramObject(1) : nullptr;
    if (program && !m_pDocument->IsProgramEmpty(0)) {
        CResultHost& host = *m_pMainWnd;
        host.refillRecordCount = program->steps->GetCount();
        // Cleared before the header items, because their rows are part of this refill too and the
        // banner test at the end relies on the flag.
        m_bOotLineListed = false;
        // Motion lines of a step follow its rows, added by the dispatcher, as for a newly output step.
        for (int code : kHeaderItemOrder) {
            if (ent_tp* item = program->FindStep(code)) {
                // This changes the program's own record: a deleted header item is restored, not
                // merely shown.
                item->flags.SetBits(Bitflags::Deleted, false);
                m_pSteps->OutputFeature(item, 1, false);
            }
        }
        int maxId = 0;
        const bool selectedOnly = Reporting().printSelectedOnly;
        const POSITION first = program->steps->GetHeadPosition();
        for (POSITION pos = first; pos;) {
            const POSITION at = pos;
            auto* record = static_cast<ent_tp*>(program->steps->GetNext(pos));
            if (!record) continue;
            if (selectedOnly && !Reporting().IsSelectedForPrint(record->featureNumber)) continue;
            // The replay comes before the header test, so a header item listed above still has its
            // CAD operation applied here, at its place in the program.
            if (replayCad && !ReplayCad(*record)) {
                // The list keeps the rows added before the failed record, and EndFill makes them
                // visible again.
                EndFill();
                return;
            }
            if ((at == first && !selectedOnly) || IsHeaderItem(*record)) continue;
            maxId = std::max(maxId, int(record->uniqueId));
            // The global modes follow each record while its rows are output. Those of the last
            // record remain afterwards and reach the banner.
            systemState.generalFlags.SetWord(record->flags.GetWord());
            ResetRowCells();
            m_pSteps->OutputFeature(record, noHistory, replayCad);
        }
        uniqueIdCounter = unsigned(maxId);
        if (OotFilter() && !m_bOotLineListed) AddNoOutOfToleranceBanner(systemState.generalFlags);
    }
    // The last record may have been a deleted one, and its flag must not stay behind in the global
    // modes.
    systemState.generalFlags.SetBits(Bitflags::Deleted, false);
    EndFill();
}

void ResultWin::BeginFill() {
    SetRedraw(FALSE);
    const CProfile& profile = AfxGetProfile();
    m_bShowHits = profile.GetProfileInt("Showcode", "Printhits", 0) != 0;
    m_bShowMotion = profile.GetProfileInt("Showcode", "Print Motion", 0) != 0;
    m_bFilling = true;
    DeferScrolling();
}

void ResultWin::EndFill() {
    m_bFilling = false;
    // Scrolling comes before redrawing is switched back on, so the jump itself is not painted.
    ScrollToDeferredTop();
    SetRedraw(TRUE);
    Invalidate();
}

// True tells the caller that it began the deferral and has to end it; a nested caller gets false
// and leaves the scrolling to the outer one. An index of -1 means that no line was asked for,
// whereas 0 is a real request for the first line.
bool ResultWin::DeferScrolling() {
    if (m_bScrollDeferred) return false;
    m_bScrollDeferred = true;
    m_deferredTopIndex = -1;
    return true;
}

void ResultWin::ScrollToDeferredTop() {
    m_bScrollDeferred = false;
    if (m_deferredTopIndex >= 0) SetTopIndex(m_deferredTopIndex);
}

void ResultWin::AddNoOutOfToleranceBanner(const Bitflags& flags) {
    ResetRowCells();
    const UINT lines[6] = {IDS_BANNER_RULE, IDS_BANNER_SIDES, IDS_BANNER_NONE, IDS_BANNER_FEATURES, IDS_BANNER_SIDES,
                           IDS_BANNER_RULE};
    for (int i = 0; i < 6; ++i) {
        m_cells[i] = AfxLoadString(lines[i]);
        // Shown explicitly, because the banner appears just when the out-of-tolerance filter is
        // on, and that filter hides new cells.
        m_show[i] = true;
    }
    m_currentCell = 5;
    CommitRow(false, 0, flags);
}

// The first matching branch wins, and record kinds are tested ahead of step codes within the
// chain's early branches. A record without a CAD operation falls through and returns true; false
// comes solely from a model that could not be read.
bool ResultWin::ReplayCad(ent_tp& record) {
    CCadReplay& cad = m_pMainWnd->GetCadReplay();
    const CDataArray& attributes = CDataArray::OrEmpty(record.attributes);
    double v[3];
    const int code = record.GetStepCode();
    if (record.kind == kKindCadOrigin || (code == kStepTranslate && attributes.HasAttrib(kKeyCadOriginStep))) {
        attributes.GetAttribVector(kKeyCadOrigin, v);
        cad.TranslateCadOrigin(v);
    } else if (record.kind == kKindCadRotation || code == kStepRotate) {
        attributes.GetAttribVector(kKeyCadRotation, v);
        // The set-up window stores (axis, radians, 0); the angle is taken from Z where a step has one there.
        const double radians = v[2] != 0.0 ? v[2] : v[1];
        // For example, (3, 1.57, 0) turns by 1.57 about axis 3, while (3, 0, 0.5) turns by 0.5. A
        // zero angle leaves the model alone.
        if (radians != 0.0) cad.RotateCadSystem(int(v[0]), radians);
    } else if (record.kind == kKindCadTransform) {
        cad.SetCadAlignmentRecord(record);
        // One alignment is rerun per record, the first with a positive value: with origin 0,
        // rotate 1 and level 1, just the rotation runs.
        if (attributes.GetAttribValue(kKeyAlignOrigin) > 0.0)
            cad.RerunCadAlignment(ID_CAD_ALIGN_ORIGIN);
        else if (attributes.GetAttribValue(kKeyAlignRotate) > 0.0)
            cad.RerunCadAlignment(ID_CAD_ALIGN_ROTATE);
        else if (attributes.GetAttribValue(kKeyAlignLevel) > 0.0)
            cad.RerunCadAlignment(ID_CAD_ALIGN_LEVEL);
    } else if (code == kStepCadOrigin) {
        attributes.GetAttribVector(kKeyCadPick, v);
        cad.SetOriginFromCadPick(v[0], v[2]);
    } else if (code == kStepCadImport) {
        CString fileName = record.GetStepFilePath();
        int status = cad.SewCadModel(fileName);
        // The model came from another path, so that path is stored in the step. The status then
        // becomes plain success, leaving one failure test for what follows.
        if (status == CCadReplay::kSewnFromElsewhere) {
            record.SetStepFilePath(fileName);
            status = CCadReplay::kSewn;
        }
        if (status != CCadReplay::kSewn) {
            AfxMessageBox(AfxLoadString(IDS_READ_FAILED).c_str(), MB_OK | MB_ICONEXCLAMATION);
            // A running program is stopped as well, and the false return ends the refill, so later
            // records are neither replayed nor listed.
            m_pMainWnd->OnStopAutoRun();
            return false;
        }
        cad.AdoptCadModel(record);
    } else if (code == kStepCadComplete) {
        cad.CompleteCadSystem();
    } else if (IsCadRotationStep(code)) {
        cad.RotateCadModel(code);
    }
    return true;
}

void ResultWin::Refresh(bool redrawGraphics) {
    const int top = GetTopIndex();
    FillList(true, 1, false);
    if (top >= 0 && top < GetCount()) SetTopIndex(top);
    if (!m_pMainWnd) return;
    m_pMainWnd->SaveRecoveryFile();
    if (redrawGraphics) m_pDocument->RefreshGraphics();
}

void ResultWin::ScrollListToFeature(int featureNumber) {
    if (featureNumber == 0) return;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        // Item values carry the offset, so feature 27 is found at value 1000027. The scan runs
        // from the top and stops at the first match.
        if (int(DWORD(GetItemData(i))) - kItemOffset == featureNumber) {
            SetTopIndex(i);
            return;
        }
    }
}

int ResultWin::CountSplineSources() const {
    if (!m_pMainWnd) return 0;
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    int count = 0;
    for (int i = 0; i < selection.GetCount(); ++i) {
        // The selection stores ids with an offset, which is taken off before the lookup. Without a
        // program, the first entry already gives 0.
        const ent_tp* f = program ? program->FindFeatureById(selection.GetAt(i) - CGraphicSelection::kIdOffset) : nullptr;
        // An entry that names no step of the program is no spline source either.
        if (!f) return 0;
        // A line measured another way adds nothing but does not spoil the count: a digitised line,
        // an ordinary line and a cloud give 2, and adding a circle to them gives 0.
        if (f->kind == kKindLine)
            count += f->methodId == kDigitizedPoints ? 1 : 0;
        else if (f->kind == kKindCloud)
            ++count;
        else
            return 0;
    }
    return count;
}

