// The table control's keys that drive the taught path under DCC: its intermediate points alone, or the
// whole path of the feature being measured.
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "mainwnd.h"
#include "mainwndautofeature.h"

void MainWnd::OnDccIpStart() {
    // Without a lead-in nothing would move but the hold that gives the joystick back.
    const CPmacPt* first = pendingPath ? pendingPath->GetFirstPt() : nullptr;
    if (!first || !(first->IsKind(CPmacPt::kIP) || first->IsKind(CPmacPt::kGP))) return;
    CMainWndAutoFeatureHost host(*this);
    DrivePath(host, *pendingPath, true);
}

void MainWnd::OnDccPointStart() {
    if (!pendingPath || pendingPath->GetSize() == 0) return;
    // The path's own hits make the feature: hits taken by hand before would count twice.
    m_measuring.ClearHits();
    CMainWndAutoFeatureHost host(*this);
    DrivePath(host, *pendingPath, false);
    RedrawProfileWindow();
}
