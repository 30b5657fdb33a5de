// The feature commands that probe nothing: the math functions over picked features, the ASCII point import,
// the feature-selection tool, the deletion of the steps after a feature, the tolerance of a chosen feature
// and the cone drop test.
#include <algorithm>
#include <string>
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructpart.h"
#include "ornvik/model/busyboxforparts.h"
#include "ornvik/model/programundoforparts.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/construct/mathfunction.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/asciipoints.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
constexpr const char* kSource = "MainWnd";
constexpr UINT kIdsAveRad = 2459, kIdsDeleteFeatureLabel = 4115001, kIdsImportStopped = 4115002;
constexpr UINT kIdsEnterNewValue = 624;
constexpr const char* kNotVectorFile = "This is not a properly formatted Vector Point data file.";
constexpr int kQuietUndo = 846;

// Yields null for a missing program and for ids of 0 or less, so callers have one result to test.
ent_tp* FindById(const MainObject* program, int id) { return program && id > 0 ? program->FindFeatureById(id) : nullptr; }
}  // namespace

// ---- Math functions -----------------------------------------------------------------------------------

BOOL CConstructPart::OnMathCommand(UINT nID) {
    // The command counts as handled whether or not a feature was made.
    OnMathFunction(nID);
    return TRUE;
}

// Collects the input ids from the running step or from the user's picks, evaluates them, and makes
// either a point or a value feature from the result. Returns 1 when a feature was added and 0
// otherwise. Until Evaluate has succeeded no record exists, so the early exits have only the picks
// to free and the step to end, which EndMathFunction does.
int CConstructPart::OnMathFunction(UINT command) {
    CFeatureHost& features = FeatureHost();
    CMeasureHost& measure = MeasureHost();
    const CConstructRun run = CConstructRun::Current(FeatureHost().runStatus);
    const ent_tp* master = run.Master();
    std::vector<int> ids;
    if (master) {
        // The number of source entries takes precedence, and the source count serves when there
        // are none. Sources are numbered from 1.
        const int count = run.SourceEntries() > 0 ? run.SourceEntries() : run.SourceCount();
        for (int n = 1; n <= count; ++n) {
            // The default of -1 marks a source that could not be supplied, and one such source
            // ends the whole function.
            const double id = run.SourceAt(n, -1.0);
            if (id < 0.0) return EndMathFunction(0);
            ids.push_back(int(id));
        }
    } else if (m_pConstructSel) {
        // The selection holds two numbers per pick with the id first, so pick n is at index 2 * n.
        for (int n = 0; n < m_nConstructSel; ++n) ids.push_back(int(m_pConstructSel[2 * n]));
    }
    MainObject* program = features.GetProgramObject(1);
    CMathFunctionInputs inputs;
    std::int16_t slot = FeatureHost().pcs.current;
    for (int id : ids) {
        // A missing input would leave the means and limits of fewer features than the count says.
        const ent_tp* input = FindById(program, id);
        if (!input) return EndMathFunction(0);
        inputs.Add(*input);
        // The slot of the last input stands in the end; the current slot is just the starting
        // value.
        slot = std::int16_t(input->pcsSlot);
    }
    CMathFunctionInputs::Result result;
    if (!inputs.Evaluate(command, result)) return EndMathFunction(0);

    ent_tp* record = nullptr;
    const Bitflags flags = systemState.generalFlags;
    features.session.command = int(command);
    if (result.point) {
        double machine[3];
        const double none[3] = {0.0, 0.0, 0.0};
        // The result is in the current coordinate system, while raw and compensated take machine
        // coordinates, so both forms are passed on.
        FeatureHost().pcs.PcsToMcs(machine, result.values, FeatureHost().pcs.current, 1);
        PointParams p;
        p.slot = slot;
        p.method = result.method;
        // The parameters hold pointers to locals of this function, so those must live until
        // NewPointFeature returns.
        p.flags = &flags;
        p.raw = p.compensated = machine;
        p.location = result.values;
        p.direction = none;
        p.plane = result.plane;
        record = NewPointFeature(features, p);
    } else {
        Bitflags valueFlags = flags;
        // Polar is cleared in a copy, so this one record is affected and the system's own flags
        // are not.
        if (result.ballBarKey) valueFlags.SetBits(Bitflags::Polar, false);
        record =
            NewType68Feature(features, result.values, result.plane, slot, 0, 0, result.method, &valueFlags, nullptr);
        if (result.ballBarKey) {
            // The data array has to exist before an attribute can be set through the record.
            record->CreateDataArray();
            record->attributes->SetAttribIndex(result.ballBarKey, result.ballBarKey);
        }
        if (command == ID_MATH_DIAMETER_AVERAGING && !master) record->description = AfxLoadString(kIdsAveRad);
    }
    measure.ShowToleranceSheet(record);
    m_host.AddFeature(record);
    if (master) measure.ApplyProgramStepAttributes(record);
    record->auxInt3 = inputs.Count();
    // Outside a run the record remembers its sources: each id is stored as an attribute and each
    // source gains a reference, once per pick. The ids were all found by the loop that added the
    // inputs, before the record was made.
    if (!master) {
        record->CreateDataArray();
        for (int id : ids) {
            record->attributes->AddAttribValue(kKeySourceFeature, id);
            ent_tp::AddReference(FindById(program, id));
        }
    }
    features.AnnounceCompleted(record, FeatureCompletion::kListed);
    measure.SaveRecoveryFile();
    // The step is ended here on success and in EndMathFunction on failure, so each path ends it
    // once.
    measure.AutoStepComplete();
    FreeConstructSel();
    return 1;
}

// Nothing made: a run's step still ends, so that the run goes on. The picks served one function either way.
int CConstructPart::EndMathFunction(int result) {
    // The picks are freed even outside a run, where nothing else is left to end. The result passes
    // through unchanged so that callers can return this call directly.
    FreeConstructSel();
    if (CConstructRun::Current(FeatureHost().runStatus).IsActive()) {
        CFeatureHost& features = FeatureHost();
        features.WriteTraceLog(LOG_GENERAL, "The math function made no feature", kSource, features.session.command, 0);
        MeasureHost().AutoStepComplete();
    }
    return result;
}

// ---- ASCII import -------------------------------------------------------------------------------------

void CConstructPart::OnImportAscii() {
    CMeasureHost& measure = MeasureHost();
    CString path;
    // Leaving the file prompt without a name ends the command before any state is touched.
    if (!m_host.PromptFileName(TRUE, path, 'A')) return;
    CFileException error;
    if (!m_importFile.Open(path.c_str(), CFile::modeRead | CFile::typeText, &error)) {
        AfxMessageBox(kNotVectorFile, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    measure.SetRemainingHits(-1);
    const CString counting = "Counting No. of Entities..";
    measure.ShowPrompt(counting);
    // The box must be open before the reading starts, since the progress callback in
    // ImportPolyline writes its count into the current box.
    m_pBusyBox->OpenGenMsgBox(counting, CString(), false, false);
    // The return value is not needed: a failed import has shown its own message, and the box, the
    // file and the result list are dealt with alike in both cases.
    ReadAsciiSection("POLYLINE");
    measure.CloseGenMsgBox();
    m_importFile.Close();
    FeatureHost().FillResults(1, 1, 0);
    measure.ShowPrompt(CString());
}

// Returns -1 without an open file. A 0 says no more than that the file was open, as an import that
// made nothing ends here too.
int CConstructPart::ReadAsciiSection(const CString& keyword) {
    if (!m_importFile.IsOpen()) return -1;
    CString end = keyword;
    end.MakeUpper();
    // Rewinding makes the read start at the top wherever the file position was left.
    m_importFile.SeekToBegin();
    ImportPolyline(FormatString("%s_END", end.c_str()));
    return 0;
}

// Builds one cloud feature from all points of the file. The record is set up and numbered before
// the reading, because the points go straight into its hit list and need its stylus id; a failed
// read therefore has to undo the numbering.
void CConstructPart::ImportPolyline(const CString&) {
    CFeatureHost& features = FeatureHost();
    auto* record = new ent_tp;
    record->kind = kKindCloud;
    record->method = 'M';
    record->approachDirection = 'S';
    record->plane = '5';
    record->flags = systemState.generalFlags.GetWord();
    record->locked = features.libraryLock;
    record->pcsSlot = FeatureHost().pcs.current;
    record->stylusId = std::int16_t(GetCurrentStylusId(features));
    record->AssignUniqueId(FeatureHost().runStatus.Active());
    ++features.featureCount;
    // The counter is raised first, so the new record gets the number after the last one.
    ++features.lastFeatureNumber;
    record->featureNumber = features.lastFeatureNumber;
    record->hits = new CObList;

    // The whole file at once: a read per line would cost a call per point of a large cloud.
    std::string text(size_t(m_importFile.GetLength()), '\0');
    // In text mode Read can deliver fewer characters than the file's length, so the string is cut
    // to what arrived. Without that, the rest would be parsed as zero bytes.
    text.resize(m_importFile.Read(text.data(), UINT(text.size())));
    AsciiPoints read;
    // The box is looked up at each callback, so counting goes on without one.
    const bool whole = ReadAsciiPoints(text, *record->hits, record->stylusId, read, [](int counted) {
        if (GenMsgBox* box = GenMsgBox::Current()) box->SetText(nullptr, FormatString("%d", counted).c_str());
    });
    // Two failures meet here: a read that stopped, reported with its line number and text, and a
    // complete read that found no points, reported as a wrong format.
    if (!whole || read.points == 0) {
        // Nothing of the file is appended, and the feature number is given back.
        delete record;
        --features.featureCount;
        --features.lastFeatureNumber;
        // The counting box is closed before the message comes up; OnImportAscii closes it again on
        // its way out.
        MeasureHost().CloseGenMsgBox();
        const CString text =
            whole ? CString(kNotVectorFile) : AfxFormatStringId(kIdsImportStopped, read.badLineNumber, read.badLine.c_str());
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    record->pointCount = record->HitCount();
    record->CreateDataArray();
    // The lowest and highest coordinates found while reading are kept as two corner points, so the
    // extent is known without walking the hits.
    record->attributes->SetAttribXYZ(kKeyDigitizeVector1, read.lowest[0], read.lowest[1], read.lowest[2]);
    record->attributes->SetAttribXYZ(kKeyDigitizeVector2, read.highest[0], read.highest[1], read.highest[2]);
    m_host.AddFeature(record);
    features.AnnounceCompleted(record, FeatureCompletion::kDrawn);
}

// ---- Feature selection --------------------------------------------------------------------------------

void CConstructPart::OnFeatureSelectionTool() {
    CFeatureSelection dialog(*this, FeatureHost().pcs, FeatureHost().runStatus);
    // The dialog gets the number of coordinate systems and the current one's number before it
    // opens.
    dialog.m_nPcsCount = FeatureHost().pcs.counter;
    dialog.m_nCurrentPcs = FeatureHost().pcs.Record(FeatureHost().pcs.current).number;
    if (dialog.DoModal() != IDOK) return;
    const UINT command = UINT(dialog.m_nCommand);
    // The first five commands take over the number of features selected in the dialog, the next
    // four leave m_nConstructSel as it stands, and any other command ends the tool.
    switch (command) {
    case ID_CONSTRUCT_CYLINDER:
    case ID_FIT_CYLINDER_FROM_ARCS:
    case ID_CONSTRUCT_LINE:
    case ID_CONSTRUCT_CIRCLE:
    case ID_CONSTRUCT_PLANE: m_nConstructSel = dialog.m_nSelected; break;
    case ID_CONSTRUCT_BISECTOR:
    case ID_CONSTRUCT_DISTANCE:
    case ID_CONSTRUCT_INTERSECT:
    case ID_CONSTRUCT_ANGLE: break;
    default: return;
    }
    // A command that is not taken up leaves nobody to use the selection, so it is freed here.
    if (!m_constructing.OnCommand(command)) FreeConstructSel();
}

// Lets the user choose one feature and returns its id, or 0 on cancel or an empty selection. Of
// several selected features the first counts.
int CConstructPart::ChooseJumpFeature(CWnd* pParent) {
    FeatureHost().ClearSelection();
    CFeatureSelection dialog(*this, FeatureHost().pcs, FeatureHost().runStatus, pParent);
    dialog.m_nPcsCount = FeatureHost().pcs.counter;
    dialog.m_nCurrentPcs = FeatureHost().pcs.Record(FeatureHost().pcs.current).number;
    dialog.m_bJumpMode = 1;
    if (dialog.DoModal() != IDOK || !m_pConstructSel || m_nConstructSel < 1) return 0;
    return int(m_pConstructSel[0]);
}

// ---- Deleting, tolerances, analysis -------------------------------------------------------------------

int CConstructPart::OnUndo(int code) { return m_pUndo->OnUndo(code); }

// Offers a feature number, then undoes features from the end until the number entered is the last
// one left. The session's hits are cleared before the prompt, so they are gone even when the user
// cancels.
void CConstructPart::OnDeleteRecordsAfter() {
    CFeatureHost& features = FeatureHost();
    CMeasureHost& measure = MeasureHost();
    measure.SetRemainingHits(-1);
    features.session.ClearHits();
    features.session.requiredHits = 1;
    const ent_tp* last = ::GetFeature(features, -1, false, false);
    if (!last) {
        AfxMessageBox("Warning! There are no features available to delete!", MB_OK | MB_ICONEXCLAMATION);
        measure.ShowPrompt(CString());
        return;
    }
    // The last feature's number is offered unless exactly one feature is picked in the graphics.
    // Pick ids are feature ids shifted by kIdOffset, which has to be taken off before the lookup.
    int number = last->featureNumber;
    const CGraphicSelection& picks = m_host.GetPicks();
    if (picks.GetCount() == 1)
        if (const ent_tp* picked =
                FindById(features.GetProgramObject(1), picks.GetAt(0) - CGraphicSelection::kIdOffset))
            number = picked->featureNumber;
    CDataEntry entry;
    entry.SetParams(1.0, number, features.lastFeatureNumber, 0, "Delete all Features after specified feature number",
                    kIdsDeleteFeatureLabel);
    if (entry.DoModal() == IDOK) {
        const int keep = entry.GetIntegerResult();
        m_pBusyBox->OpenGenMsgBox("Deleting Feature(s).", CString(), false, false);
        // Keeping 7 of 10 undoes 10, 9 and 8, as long as each undo lowers the last number by one;
        // entering the last number deletes nothing. An undo that reports 0 must end the loop,
        // since the number might then never fall.
        while (keep < features.lastFeatureNumber) {
            if (GenMsgBox* box = GenMsgBox::Current())
                box->SetText(nullptr,
                             FormatString("Deleting Feature Number :%d", int(features.lastFeatureNumber)).c_str());
            if (!OnUndo(kQuietUndo)) break;
        }
        measure.CloseGenMsgBox();
        features.FillResults(1, 1, 0);
        m_host.RedrawGraphicWindow();
    }
    measure.ShowPrompt(CString());
}

// Opens the tolerance sheet for a feature chosen by number. It does nothing during a run or when
// there is no feature, and a number that belongs to no feature ends it quietly.
void CConstructPart::OnEditTolerance() {
    CFeatureHost& features = FeatureHost();
    const ent_tp* last = ::GetFeature(features, -1, false, false);
    if (FeatureHost().runStatus.Active() || !last) return;
    MainObject* program = features.GetProgramObject(1);
    CDataEntry entry;
    entry.SetParams(1.0, last->featureNumber, program->GetMaxFeatureNumber(), 0,
                    "Enter the feature number you wish to apply or change the tolerance values.", kIdsEnterNewValue);
    if (entry.DoModal() != IDOK) return;
    ent_tp* feature = program->FindFeatureByNumber(entry.GetIntegerResult());
    if (!feature) return;
    // Tolerancing is switched on just for the sheet, and the user's setting is put back
    // afterwards. A return added between these lines would leave it on.
    const BYTE tolerancing = systemState.tolerancingOn;
    systemState.tolerancingOn = 1;
    feature->ShowFeatureToleranceSheet(false, FeatureHost().runStatus.Active());
    systemState.tolerancingOn = tolerancing;
    features.FillResults(1, 1, 0);
    MeasureHost().SaveRecoveryFile();
}

// Enables the command under the condition OnEditTolerance tests for itself: no run active and at
// least one feature present.
void CConstructPart::OnUpdateFeatureCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!FeatureHost().runStatus.Active() && ::GetFeature(FeatureHost(), -1, false, false) != nullptr);
}

// Without a geometric feature there is nothing to test.
void CConstructPart::OnConeDropTest() {
    // The test is given the feature's unique id, not its feature number.
    if (const ent_tp* last = ::GetFeature(FeatureHost(), -1, false, false))
        m_constructing.ConeDropTest(last->GetUniqueId());
}
