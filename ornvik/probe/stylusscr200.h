// Page 419 of the probes wizard, "SCR200/MCR20 Bay Assignments": a picture of the rack with the state of
// each bay and of the probe. In the stylus manager's wizard the operator chooses the bay of the stylus
// being defined and the page picks up or installs its module; on its own (the status sheet) it corrects
// the rack state by hand in maintenance mode and loads or unloads bays through the rack's sequences.
// The rack keeps the rack state; the page only asks and changes it there.
#pragma once
#include <array>
#include <memory>
#include "framework/core/cstring.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/propertypage.h"
#include "framework/gui/tooltipctrl.h"

class CRackHost;
class CMachineForProbe;
class CScr200Rack;
class StylusDb;

class StylusSCR200 : public CPropertyPage {
    DECLARE_DYNAMIC(StylusSCR200)
public:
    enum {
        IDD = 419,
        IDC_NOTE = 5147,
        IDC_SHOW_STATUS = 5593,
        IDC_NO_RACK = 5594,
        IDC_MAINTENANCE = 5595,
        IDC_MANUAL_LOAD = 5596,
        IDC_MANUAL_UNLOAD = 5597,
        IDC_FIRST_BAY_BUTTON = 1000,  // "&1" .. "&6"
        IDC_FIRST_BAY_PICTURE = 5177,
        IDC_RACK_PICTURE = 5588,
        IDC_PROBE_PICTURE = 5630,
    };
    static constexpr int kBays = 6;
    enum { kBackPage = 4048, kHeadPage = 411, kQualificationPage = 485 };
    enum { kRepaintTimer = 10 };
    static constexpr UINT kRepaintMs = 3000;
    // What a bay's picture shows.
    enum BayState { kStatusHidden = 1, kEmpty = 2, kAssigned = 3 };

    // Assignment mode in the stylus manager's wizard, status mode in the status sheet.
    StylusSCR200(CScr200Rack& rack, CRackHost& host, CMachineForProbe& machine, StylusDb& db, bool assignmentMode);
    ~StylusSCR200() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override { return kBackPage; }
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;

    // A click on bay 1..6, by its button, its picture or its number key.
    void OnBay(int bay);
    // The bay assignment of the wizard; true when the page is to show the new state.
    bool AssignBay(int bay);

    bool IsMaintenance() const { return m_bMaintenance; }
    bool IsShowStatus() const { return m_bShowStatus; }
    bool IsManualLoad() const { return m_bManualLoad; }
    bool IsManualUnload() const { return m_bManualUnload; }
    bool IsBayChosen() const { return m_bBayChosen; }
    bool IsNoRack() const { return m_bNoRack; }
    int GetChosenBay() const { return m_nChosenBay; }
    int GetSelectedBay() const { return m_nSelectedBay; }
    BayState GetBayState(int bay) const { return m_bayStates[size_t(bay - 1)]; }
    // The pictures painted now: bay 1..6, and the probe (with or without a module).
    int BayPictureId(int bay) const;
    int ProbePictureId() const;
    const CToolTipCtrl& ToolTips() const { return m_tips; }
    // The tip of a control as the page set it, shown while the tips are active.
    CString ToolTipOf(int id) const;

    CString noteText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowStatus();
    void OnNoRack();
    void OnMaintenance();
    void OnManualLoad();
    void OnManualUnload();
    void OnBayButton(UINT id);
    void OnProbe();
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;
    DECLARE_MESSAGE_MAP()

private:
    class Picture;
    void Refresh();
    void StatesFromBits();
    void SetAllStates(BayState state);
    void SetNote(const CString& text);
    // Manual load or unload on or off, the other off; refused without a stored rack system.
    void ToggleManual(bool& mode, bool& other, UINT note);
    void SetTip(int id, UINT text);
    void Show(int id, bool show);
    void SetWizardButtons(DWORD flags);
    void RepaintPictures();
    void StopTimer();

    CScr200Rack& m_rack;
    CRackHost& m_host;
    CMachineForProbe& m_machine;
    StylusDb& m_db;
    const bool m_bAssignmentMode;
    bool m_bShowStatus = false;
    bool m_bBayChosen = false;
    bool m_bNoRack = false;
    bool m_bMaintenance = false;
    bool m_bManualLoad = false;
    bool m_bManualUnload = false;
    int m_nChosenBay = 0;
    int m_nSelectedBay = 0;
    std::array<BayState, kBays> m_bayStates;
    CFont m_font;
    CToolTipCtrl m_tips;
    std::array<std::unique_ptr<Picture>, kBays + 7> m_pictures;
};
