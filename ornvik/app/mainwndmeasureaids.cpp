// The measuring roles of the main window whose subsystems are not built yet. Each answers that it is not
// available, so the measuring code starts none of their commands and greys their menu commands; the
// members below are then never called with one of those commands current, and their queries answer that
// nothing of theirs is open.
#include "mainwnd.h"

// ---- Vector points: the measuring dialog and its drive. The nominal vector is kept all the same: the
// point and plane routines read it. -------------------------------------------------------------------

bool MainWnd::VectorPointsAvailable() const { return false; }
void MainWnd::CloseVectorPointWindows() {}
bool MainWnd::HasVectorPointDialog() const { return false; }

void MainWnd::GetNominalVector(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dNominalVector[axis];
}

void MainWnd::SetNominalVector(const double* v) {
    for (int axis = 0; axis < 3; ++axis) m_dNominalVector[axis] = v[axis];
}

bool MainWnd::GetDriveTeachPoints(double*, double*) const { return false; }
void MainWnd::SetDriveExpectedTarget(const double*) {}
void MainWnd::SetDriveApproachFromIp(const double*) {}
void MainWnd::GetCadNominalPoint(double* out) const {
    for (int axis = 0; axis < 3; ++axis) out[axis] = m_dCadNominalPoint[axis];
}

// ---- Scans: the scan dialogs, scan features, the touch scan and the data point viewer ---------------

bool MainWnd::ScansAvailable() const { return false; }
void MainWnd::PerformScan() {}
bool MainWnd::SetScanLowerZ(double) { return false; }
MainWnd::ScanDialog MainWnd::OpenScanDialog() const { return ScanDialog::None; }
void MainWnd::PassHitToScanDialog() {}
void MainWnd::StartScan() {}
void MainWnd::CreateScanFeature(int) {}
void MainWnd::GetScanClearancePoint(double* out) const { out[0] = out[1] = out[2] = 0.0; }
int MainWnd::PointsPerLine() const { return 0; }
bool MainWnd::IsSelectingDataPoints() const { return false; }
void MainWnd::DeleteSelectedDataPoints() {}

// ---- Automatic feature recognition (the four-point intersect, slot or web and oval slot are in
// mainwndmeasure2.cpp, the one-step coordinate system in mainwndonestep.cpp, the ball bar in
// mainwndballbar.cpp) ----------------------------------------------------------------------------------

void MainWnd::RunCandidateTests() {}
void MainWnd::ShowAutoBoxBar() {}
void MainWnd::HideRecognitionBar() {}
