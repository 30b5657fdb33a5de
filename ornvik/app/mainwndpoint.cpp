// The Point event of the table control: a hit, an intermediate point or a point taken at the position.
#include "mainwnd.h"

bool MainWnd::OnPoint(const CTablePoint& point) {
    if (m_pointHook) {
        m_pointHook(point);
        return true;
    }
    return m_hitEntry.OnPoint(point);
}

bool MainWnd::OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j, double k) {
    return OnPoint(CTablePoint(x, y, z, r, type, tag, i, j, k));
}

// The control's events carry no result.
void MainWnd::OnPointEvent(double x, double y, double z, double r, short type, double tag, double i, double j,
                           double k) {
    OnPoint(CTablePoint(x, y, z, r, type, tag, i, j, k));
}
