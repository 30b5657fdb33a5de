// The CAD model turned by quarter and half turns about the axes of the current coordinate system, or
// mirrored in its planes, each change recorded as a program step.
#include "framework/gui/cmdtarget.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/featurehost.h"

namespace {
constexpr double kRadiansPerDegree = 0.01745329251994329;

enum class CadMove { Rotate, Mirror };

// The change a command (or its stored step code) makes: a turn by degrees about the current axis, or a
// mirror in the plane of the two current axes.
struct CadModelMove {
    int command;
    int stepCode;
    CadMove move;
    int axis;       // turn: the axis (0 X, 1 Y, 2 Z); mirror: the first axis of the plane
    int planeAxis;  // mirror: the second axis of the plane
    double degrees;
};

constexpr CadModelMove kCadModelMoves[] = {
    {2445, 1930, CadMove::Rotate, 2, 0, 90},   {2446, 1931, CadMove::Rotate, 2, 0, -90},
    {2447, 1932, CadMove::Rotate, 1, 0, -90},  {2448, 1933, CadMove::Rotate, 1, 0, 90},
    {2449, 1934, CadMove::Rotate, 0, 0, -90},  {2450, 1935, CadMove::Rotate, 0, 0, 90},
    {2453, 2453, CadMove::Rotate, 0, 0, 180},  {2454, 2454, CadMove::Rotate, 1, 0, 180},
    {2455, 2455, CadMove::Rotate, 2, 0, 180},  {2592, 2592, CadMove::Mirror, 1, 2, 0},
    {2593, 2593, CadMove::Mirror, 0, 2, 0},    {2594, 2594, CadMove::Mirror, 0, 1, 0},
};

const CadModelMove* FindCadModelMove(int code) {
    for (const CadModelMove& m : kCadModelMoves)
        if (m.command == code || m.stepCode == code) return &m;
    return nullptr;
}

IwVector3d CurrentAxis(const CPcsTable& pcs, int axis) {
    const double* row = pcs.Record(pcs.current).axes[axis];
    return {row[0], row[1], row[2]};
}
}  // namespace

int CCadPart::RotateCadModel(int code) {
    const CadModelMove* move = FindCadModelMove(code);
    if (!move || !m_pCadModel) {
        m_bCadReplay = false;
        return IW_SUCCESS;
    }
    IwStatus status = IW_SUCCESS;
    IwAxis2Placement placement;
    const CPcsTable& pcs = m_host.FeatureHost().pcs;
    if (move->move == CadMove::Rotate) {
        // Turned from the machine frame about the current axis, so that the turn is the same about any
        // current system and its inverse command gives the model back.
        placement.SetCanonical({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        status = placement.RotateAboutAxis(move->degrees * kRadiansPerDegree, CurrentAxis(pcs, move->axis));
        if (status == IW_SUCCESS) status = m_pCadModel->Transform(placement);
    } else {
        status = placement.SetCanonical({0, 0, 0}, CurrentAxis(pcs, move->axis), CurrentAxis(pcs, move->planeAxis));
        if (status == IW_SUCCESS) status = m_pCadModel->Mirror(placement);
    }
    if (status != IW_SUCCESS) iwos_ErrorMessage(status, __FILE__, __LINE__);

    m_host.FeatureHost().BuildFeatureLists(CGraphicWin::kBuildWithCad);
    m_host.GraphicWin().ComputeViewExtents(true);
    m_host.GraphicWin().OnRefresh();

    if (!m_bCadReplay) {
        if (ent_tp* step = m_pSteps->CreateCommandStep(UINT(move->command), 0.0, "")) {
            m_pSteps->OutputFeature(step, 1, false);
            m_host.SaveRecoveryFile();
        }
    }
    m_bCadReplay = false;
    return status;
}

void CCadPart::OnUpdateCadModelCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCadModel != nullptr); }
