/*
 * Registers its methods for dispatch in the constructor and answers them from two flags and
 * short-lived CTrackerDlg objects. StartFileCtrls and AddRec each build a fresh dialog object per
 * call, but only StartFileCtrls shows it; AddRec uses it to load, extend and store the database.
 * The two flags govern StartFileCtrls and not AddRec, so a record can be added while the tracker
 * is off.
 */
#include "orntrackerctrl.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "controls/orntracker/trackerstrings.h"
#include "orntrackerppg.h"
#include "trackerdlg.h"

IMPLEMENT_DYNAMIC(COrnTrackerCtrl, CWnd)

COrnTrackerCtrl::COrnTrackerCtrl(const OrnControlSite* site) : COleControl(site) {
    DispMethod(dispidStartFileCtrls, &COrnTrackerCtrl::StartFileCtrls);
    DispMethod(dispidSetTrackerOn, &COrnTrackerCtrl::SetTrackerOn);
    DispMethod(dispidIsTrackerActive, &COrnTrackerCtrl::IsTrackerActive);
    DispMethod(dispidSetEditOn, &COrnTrackerCtrl::SetEditOn);
    DispMethod(dispidSetTrackerOff, &COrnTrackerCtrl::SetTrackerOff);
    DispMethod(dispidSetEditToolsOff, &COrnTrackerCtrl::SetEditToolsOff);
    DispMethod(dispidAddRec, &COrnTrackerCtrl::AddRec);
}

COrnTrackerCtrl::~COrnTrackerCtrl() {
    // The window goes while the object is still a COrnTrackerCtrl, before the base destructors
    // run.
    if (IsWindow()) DestroyWindow();
}

BOOL COrnTrackerCtrl::CreateControlWindow() {
    if (!Create(nullptr, TrackerString(1).c_str(), WS_CHILD, CRect(0, 0, 2, 2), nullptr, 0)) return FALSE;
    SetControlWidget(GetSafeHwnd());
    return TRUE;
}

INT_PTR COrnTrackerCtrl::ShowPropertyPage() {
    COrnTrackerPropPage page;
    CPropertySheet sheet(TrackerString(2).c_str(), this);
    sheet.AddPage(&page);
    return sheet.DoModal();
}

short COrnTrackerCtrl::StartFileCtrls(const CString& fileName) {
    if (!m_trackerActive) return -2;
    CTrackerDlg window;
    window.m_databaseName = fileName;
    window.m_editControls = m_editControls;
    window.DoModal();
    return 0;
}

short COrnTrackerCtrl::AddRec(DATE start, DATE stop, const CString& fixture1, const CString& fixture2,
                              const CString& fixture3, const CString& op, const CString& serial, short zoneB,
                              short zoneC, short zoneD, short oot, short total, const CString& file) {
    CTrackerDlg window;
    window.m_databaseName = file;
    window.m_noHeaderDisplay = true;
    // A failed load returns before a record is allocated and before the store below, so the file
    // on disk stays as it was.
    if (!window.ReadWriteDatabase(false, file)) return -1;
    auto* record = new CTrackerAttrib;
    record->m_serialNumber = serial;
    record->m_startTime = COleDateTime(start);
    record->m_stopTime = COleDateTime(stop);
    record->m_operator = op;
    record->m_totalAttributes = total;
    record->m_ootCount = oot;
    record->m_zoneDCount = zoneD;
    record->m_zoneCCount = zoneC;
    record->m_zoneBCount = zoneB;
    // Needs the four counts above to be set already, since RejectedCount() adds them up: a total
    // of 20 with B 4, C 3, D 1 and OOT 2 gives 20 - 10 = 10.
    record->m_zoneACount = record->m_totalAttributes - record->RejectedCount();
    record->m_fixture1 = fixture1;
    record->m_fixture2 = fixture2;
    record->m_fixture3 = fixture3;
    window.AddRecord(record);
    // Until this store the new record exists only in the dialog's database in memory.
    if (!window.ReadWriteDatabase(true, file)) {
        TRACE("OrnTracker: the record of %s was not stored\n", file.c_str());
        return -1;
    }
    return 1;
}

void COrnTrackerCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&rect, &white);
    dc.Ellipse(rect.left, rect.top, rect.right, rect.bottom);
}

void COrnTrackerCtrl::OnAboutBox() { MessageBox(TrackerString(1).c_str(), "About OrnTracker Control", MB_OK); }
