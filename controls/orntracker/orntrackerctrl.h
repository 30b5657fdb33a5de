// The inspection-tracker control: the main program's way to add a record to the tracker database of
// its part program at the end of a run and to open the tracker window on it. Its own window only
// shows a placeholder.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/olecontrol.h"
#include "framework/gui/wnd.h"

class COrnTrackerCtrl : public COleControl, public CWnd {
    DECLARE_DYNAMIC(COrnTrackerCtrl)
public:
    explicit COrnTrackerCtrl(const OrnControlSite* site);
    ~COrnTrackerCtrl() override;

    BOOL CreateControlWindow();

    // -2 when the tracker is off; else the window on the database, modal; 0.
    short StartFileCtrls(const CString& fileName);
    void SetTrackerOn() { m_trackerActive = true; }
    bool IsTrackerActive() { return m_trackerActive; }
    void SetEditOn() { m_editControls = true; }
    void SetTrackerOff() { m_trackerActive = false; }
    void SetEditToolsOff() { m_editControls = false; }
    // Appends one record to the named database and stores it: 1, or -1 when the database cannot be
    // loaded or stored.
    short AddRec(DATE start, DATE stop, const CString& fixture1, const CString& fixture2, const CString& fixture3,
                 const CString& op, const CString& serial, short zoneB, short zoneC, short zoneD, short oot,
                 short total, const CString& file);

    INT_PTR ShowPropertyPage();

protected:
    void OnPaint() override;
    void OnAboutBox() override;

private:
    bool m_trackerActive = false;
    bool m_editControls = false;
};
