// The construct part's commands and their enabling, the construction selection, and the replay of stored
// construction steps.
#include "ornvik/construct/constructpart.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"

// The cone drop test before the constructions' entry of its id.
BEGIN_MESSAGE_MAP(CConstructPart, CCmdTarget)
    ON_COMMAND_EX_RANGE(ID_MATH_AVERAGE, ID_MATH_SPREAD, OnMathCommand)
    ON_COMMAND_EX_RANGE(ID_MATH_DIAMETER_AVERAGING, ID_MATH_DIAMETER_AVERAGING, OnMathCommand)
    ON_COMMAND(ID_IMPORT_ASCII, OnImportAscii)
    ON_COMMAND(ID_FEATURE_SELECTION, OnFeatureSelectionTool)
    ON_COMMAND(ID_DELETE_RECORDS_AFTER, OnDeleteRecordsAfter)
    ON_COMMAND(ID_EDIT_TOLERANCE, OnEditTolerance)
    ON_COMMAND(ID_CONE_DROP_TEST, OnConeDropTest)
    ON_COMMAND(ID_OFFSET_PLANE, OnConstructOffsetPlane)
    ON_COMMAND(ID_OFFSET_LINE, OnConstructOffsetLine)
    ON_COMMAND(ID_OFFSET_POINT, OnConstructOffsetPoint)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_SELECTION, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_TOLERANCE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_PLANE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_LINE, OnUpdateFeatureCommand)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_POINT, OnUpdateFeatureCommand)
    ON_COMMAND_EX_RANGE(ID_CONSTRUCT_SPHERE, ID_CONSTRUCT_CYLINDER, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_INTERSECT_CYLINDER_PLANE, ID_INTERSECT_CYLINDER_PLANE, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_CONSTRUCT_BISECTOR, ID_CONSTRUCT_PLANE, OnConstruct)
    ON_COMMAND_EX_RANGE(ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, OnConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONSTRUCT_SPHERE, ID_CONSTRUCT_CYLINDER, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONE_DROP_TEST, ID_CONE_DROP_TEST, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INTERSECT_CYLINDER_PLANE, ID_INTERSECT_CYLINDER_PLANE, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONSTRUCT_BISECTOR, ID_CONSTRUCT_PLANE, OnUpdateConstruct)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, OnUpdateConstruct)
END_MESSAGE_MAP()

CFeatureHost& CConstructPart::FeatureHost() { return m_host.GetMeasureHost().GetFeatureHost(); }

BOOL CConstructPart::OnConstruct(UINT nID) {
    if (m_constructing.IsEnabled(nID)) m_constructing.OnCommand(nID);
    return TRUE;
}

void CConstructPart::OnUpdateConstruct(CCmdUI* pCmdUI) { pCmdUI->Enable(m_constructing.IsEnabled(pCmdUI->m_nID)); }

void CConstructPart::RunSelectedConstruction(UINT command, const std::vector<int>& uniqueIds) {
    SetConstructSel(uniqueIds);
    if (!m_constructing.OnCommand(command)) FreeConstructSel();
}

void CConstructPart::SetConstructSel(const std::vector<int>& uniqueIds) {
    FreeConstructSel();
    if (!uniqueIds.empty()) {
        m_pConstructSel = std::make_unique<double[]>(2 * uniqueIds.size());
        for (size_t i = 0; i < uniqueIds.size(); ++i) {
            m_pConstructSel[2 * i] = uniqueIds[i];
            m_pConstructSel[2 * i + 1] = 0.0;
        }
    }
    // Every construction is given the count, so that none reads past the entries it was left.
    m_nConstructSel = int(uniqueIds.size());
}

bool CConstructPart::ReplayConstruction(const ent_tp& step) { return m_constructing.Replay(step); }

void CConstructPart::FreeConstructSel() {
    m_pConstructSel.reset();
    m_nConstructSel = 0;
}

// The recall of coordinate-system components is not built: its steps are not replayed.
bool CConstructPart::RunReplayCommand(UINT command) {
    switch (command) {
    case ID_OFFSET_PLANE: OnConstructOffsetPlane(); return true;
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

bool CConstructPart::RecallFeature(int, int) { return false; }
