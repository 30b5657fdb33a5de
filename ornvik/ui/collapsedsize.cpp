/*
 * Measures a dialog once, while the stored full width is still 0, then applies the chosen size and
 * has the dialog refresh its enabled controls.
 */
#include "collapsedsize.h"
#include "cdialogdefault.h"

void ApplyCollapsedSize(CDialogDefault& dialog, CCollapsedSize& sizes, int markerId, bool full) {
    if (sizes.full.cx == 0) {
        CRect window, line;
        dialog.GetWindowRect(&window);
        sizes.full = window.Size();
        sizes.collapsed = sizes.full;
        if (CWnd* marker = dialog.GetDlgItem(markerId)) {
            marker->GetWindowRect(&line);
            // A window top of 100 and a marker top of 340 give a height of 240.
            sizes.collapsed = CSize(window.Width(), line.top - window.top);
        }
    }
    const CSize size = full ? sizes.full : sizes.collapsed;
    dialog.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    dialog.EnableVisibleControls();
}
