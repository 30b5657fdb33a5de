// The construct part's commands and their enabling, the construction selection, and the replay of stored
// construction steps.
#include "ornvik/construct/constructpart.h"
#include "ornvik/construct/settingsforconstruct.h"
#include <algorithm>
#include "framework/core/stringtable.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/creategeometry.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/construct/recall.h"
#include "ornvik/construct/recallpcs.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIdsRecallPrompt = 1123, kIdsRecallRange = 1409;
}  // namespace

// The cone drop test before the constructions' entry of its id.
BEGIN_MESSAGE_MAP(CConstructPart, CCmdTarget)
    ON_COMMAND_EX_RANGE(ID_MATH_AVERAGE, ID_MATH_SPREAD, OnMathCommand)
    ON_COMMAND_EX_RANGE(ID_MATH_DIAMETER_AVERAGING, ID_MATH_DIAMETER_AVERAGING, OnMathCommand)
    ON_COMMAND(ID_IMPORT_ASCII, OnImportAscii)
    ON_COMMAND_EX_RANGE(ID_CREATE_POINT, ID_CREATE_POINT, OnCreateGeometry)
    ON_COMMAND_EX_RANGE(ID_CREATE_LINE, ID_CREATE_CIRCLE, OnCreateGeometry)
    ON_COMMAND_EX_RANGE(ID_CREATE_PLANE, ID_CREATE_CYLINDER, OnCreateGeometry)
    ON_COMMAND(ID_FEATURE_SELECTION, OnFeatureSelectionTool)
    ON_COMMAND(ID_DELETE_RECORDS_AFTER, OnDeleteRecordsAfter)
    ON_COMMAND(ID_EDIT_TOLERANCE, OnEditTolerance)
    ON_COMMAND(ID_CONE_DROP_TEST, OnConeDropTest)
    ON_COMMAND(ID_OFFSET_PLANE, OnConstructOffsetPlane)
    ON_COMMAND(ID_OFFSET_LINE, OnConstructOffsetLine)
    ON_COMMAND(ID_OFFSET_POINT, OnConstructOffsetPoint)
    ON_COMMAND(ID_RECALL_FEATURE, OnRecallFeature)
    ON_COMMAND(ID_RECALL_PCS_COMPONENTS, OnRecallPcsBaseComponents)
    ON_UPDATE_COMMAND_UI(ID_RECALL_PCS_COMPONENTS, OnUpdateRecallPcs)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_SELECTION, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_TOLERANCE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_PLANE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_LINE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_POINT, OnUpdateFeatureCommand)
    ON_COMMAND_EX_RANGE(ID_CONSTRUCT_SPHERE, ID_CONSTRUCT_CYLINDER, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_INTERSECT_CYLINDER_PLANE, ID_INTERSECT_CYLINDER_PLANE, OnConstruct)
    // 10072 between them is the coordinate-system part's fit of features.
    ON_COMMAND_EX_RANGE(ID_CONSTRUCT_BISECTOR, ID_CONSTRUCT_ANGLE, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_CONSTRUCT_LINE, ID_CONSTRUCT_PLANE, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, OnConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONSTRUCT_SPHERE, ID_CONSTRUCT_CYLINDER, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONE_DROP_TEST, ID_CONE_DROP_TEST, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INTERSECT_CYLINDER_PLANE, ID_INTERSECT_CYLINDER_PLANE, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONSTRUCT_BISECTOR, ID_CONSTRUCT_ANGLE, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONSTRUCT_LINE, ID_CONSTRUCT_PLANE, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, OnUpdateConstruct)
END_MESSAGE_MAP()

CFeatureHost& CConstructPart::FeatureHost() { return m_document; }

// Returns TRUE even for a disabled command: it then counts as handled, and MFC routes it no
// further.
BOOL CConstructPart::OnConstruct(UINT nID) {
    if (m_constructing.IsEnabled(nID)) m_constructing.OnCommand(nID);
    return TRUE;
}

// Goes through OnConstruct, so a call from code is subject to the same enabling as the menu.
void CConstructPart::ConstructBisector() { OnConstruct(ID_CONSTRUCT_BISECTOR); }

// Asks the same question as OnConstruct, so what is greyed and what is ignored cannot drift apart.
void CConstructPart::OnUpdateConstruct(CCmdUI* pCmdUI) { pCmdUI->Enable(m_constructing.IsEnabled(pCmdUI->m_nID)); }

// Runs a command on given features instead of the highlighted ones. The selection must be stored
// before the command reads it. It is freed here only when the command was not taken; otherwise it
// is left to the construction. IsEnabled is not consulted on this path.
void CConstructPart::RunSelectedConstruction(UINT command, const std::vector<int>& uniqueIds) {
    SetConstructSel(uniqueIds);
    if (!m_constructing.OnCommand(command)) FreeConstructSel();
}

MainObject* CConstructPart::SelectionProgram() { return FeatureHost().EnsureProgramObject(1); }

void CConstructPart::ClearGraphicsSelection() { FeatureHost().ClearSelection(); }

void CConstructPart::FillResults() { FeatureHost().FillResults(1, 1, 0); }

void CConstructPart::SaveRecoveryFile() { MeasureHost().SaveRecoveryFile(); }

// Stores two doubles per entry, the unique identifier and a zero. Identifiers 7 and 9 with 5 rows
// give room for five entries: 7 and 9 first, then three of -1, while the count stays 2. With no
// identifiers and no rows the pointer remains null.
void CConstructPart::StoreConstructSel(const std::vector<int>& uniqueIds, int rows) {
    FreeConstructSel();
    // Room for every highlighted row; the rows not stored name no feature.
    const size_t entries = std::max(size_t(std::max(rows, 0)), uniqueIds.size());
    if (entries > 0) {
        m_pConstructSel = std::make_unique<double[]>(2 * entries);
        for (size_t i = 0; i < entries; ++i) {
            m_pConstructSel[2 * i] = i < uniqueIds.size() ? double(uniqueIds[i]) : -1.0;
            m_pConstructSel[2 * i + 1] = 0.0;
        }
    }
    // Every construction is given the count, so that none reads past the entries it was left.
    m_nConstructSel = int(uniqueIds.size());
}

// With 0 rows there is exactly one entry for each identifier and no padding.
void CConstructPart::SetConstructSel(const std::vector<int>& uniqueIds) { StoreConstructSel(uniqueIds, 0); }

BOOL CConstructPart::OnCreateGeometry(UINT nID) {
    // Pairs each command with the feature kind and the dialog's type choice. The choice is written
    // out because it does not simply count up: the sphere has 4 and the cylinder 6.
    const struct {
        UINT id;
        int kind;
        int choice;
    } kCommands[] = {{ID_CREATE_POINT, kKindPoint, 0},   {ID_CREATE_LINE, kKindLine, 1},
                     {ID_CREATE_CIRCLE, kKindCircle, 2}, {ID_CREATE_PLANE, kKindPlane, 3},
                     {ID_CREATE_SPHERE, kKindSphere, 4}, {ID_CREATE_CYLINDER, kKindCylinder, 6}};
    for (const auto& c : kCommands) {
        if (c.id != nID) continue;
        // Clears the session's command before the dialog opens, so that the command of an earlier
        // construction is not left standing while geometry is created.
        FeatureHost().session.command = 0;
        CCreateGeometryDlg dialog(m_host, m_document);
        dialog.m_nFeatureType = c.kind;
        dialog.m_nTypeChoice = c.choice;
        dialog.DoModal();
        // The view is redrawn however the dialog was closed.
        m_host.RedrawGraphicWindow();
        return TRUE;
    }
    // FALSE lets MFC offer the command to other handlers. It is reached only for an identifier
    // inside the mapped ranges but not in the table.
    return FALSE;
}

bool CConstructPart::ReplayConstruction(const ent_tp& step) { return m_constructing.Replay(step); }

bool CConstructPart::IsDccCapable() const { return m_pSettings->IsDccAvailable(); }

// Resets array and count together, so that a count never stands without its entries. It may be
// called again when nothing is selected.
void CConstructPart::FreeConstructSel() {
    m_pConstructSel.reset();
    m_nConstructSel = 0;
}

// Replays the steps this class carries out itself rather than through m_constructing. True means
// that the command was one of these and its handler was called, not that a feature came of it;
// false leaves the command to the caller.
bool CConstructPart::RunReplayCommand(UINT command) {
    switch (command) {
    case ID_OFFSET_PLANE: OnConstructOffsetPlane(); return true;
    case ID_RECALL_PCS_COMPONENTS: OnRecallPcsBaseComponents(); return true;
    case ID_OFFSET_LINE: OnConstructOffsetLine(); return true;
    case ID_OFFSET_POINT: OnConstructOffsetPoint(); return true;
    case ID_MATH_AVERAGE:
    case ID_MATH_MINIMUM:
    case ID_MATH_MAXIMUM:
    case ID_MATH_SPREAD:
    case ID_MATH_DIAMETER_AVERAGING: OnMathFunction(command); return true;
    default: return false;
    }
}

void CConstructPart::OnRecallPcsBaseComponents() { RecallPcsBaseComponents(m_host, m_document); }

// Unavailable while the file is locked or a run is active. This governs only the menu and toolbar:
// RunReplayCommand calls the recall directly, which a run depends on.
void CConstructPart::OnUpdateRecallPcs(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!systemState.machineFlags.TestBits(CMMflags::FileLock) && !FeatureHost().runStatus.Active());
}

void CConstructPart::OnRecallFeature() {
    CFeatureHost& features = FeatureHost();
    // Without features the dialog's range, 1 to featureCount, would be empty.
    if (features.featureCount <= 0) return;
    features.session.command = ID_RECALL_FEATURE;
    MeasureHost().ShowPrompt(AfxLoadString(kIdsRecallPrompt));
    // Hits already collected in the session are dropped before the recall begins.
    features.session.ClearHits();
    CFeatureRecall dialog(features.pcs, AfxGetMainWnd(), &m_host, &features, &features);
    dialog.SetRange(1, features.featureCount, kIdsRecallRange);
    if (dialog.DoModal() != IDOK) return;
    int number = 0;
    // The number and the option are read only after OK, so cancelling recalls nothing. The command
    // and the prompt set above remain in either case.
    dialog.GetFeature(number);
    RecallFeature(number, 0, dialog.m_nOption);
}

// The CRecall object lives only for this one call. The result is true whatever the recall did, so
// callers cannot read success from it.
bool CConstructPart::RecallFeature(int featureNumber, int mode, int dialogChoice) {
    CRecall(m_host, m_document).RecallFeature(featureNumber, mode, dialogChoice);
    return true;
}
