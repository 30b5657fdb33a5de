// The Point event of the table control: a hit, an intermediate point or a point taken at the position.
#include "mainwnd.h"

// Hit entry (compensation, stylus offset, the current-hit list) goes here; until then the hook sees the point.
void MainWnd::OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j, double k) {
    if (m_pointHook) m_pointHook(x, y, z, r, type, tag, i, j, k);
}
