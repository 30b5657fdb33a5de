// The Point event of the table control: a hit, an intermediate point or a point taken at the position.
#include "mainwnd.h"

bool MainWnd::OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j, double k) {
    if (m_pointHook) {
        m_pointHook(x, y, z, r, type, tag, i, j, k);
        return true;
    }
    return m_hitEntry.OnPoint(x, y, z, r, type, tag, i, j, k);
}

// The control's events carry no result.
void MainWnd::OnPointEvent(double x, double y, double z, double r, short type, double tag, double i, double j,
                           double k) {
    OnPoint(x, y, z, r, type, tag, i, j, k);
}
