// "Probes / Sensors": the probe head and the probe or sensor it carries, the stylus change rack and the
// reference sphere, with the rack set-up, the head control's own settings, a head test and the rack
// recovery.
#pragma once
#include "systemoptionpage.h"

class DefaultProbePage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultProbePage)
public:
    enum {
        IDD = 4029,
        IDC_HEAD_TEST = 1000,
        IDC_RECOVER_RACK = 1001,
        IDC_REF_SPHERE = 1482,
        IDC_RACK_NONE = 5021,
        IDC_RACK_SCR200 = 5035,
        IDC_RACK_MCR20 = 5036,
        IDC_RACK_SETUP = 5217,
        IDC_HEAD_LIST = 5283,
        IDC_PROBE_LIST = 5284,
        IDC_HEAD_SETTINGS = 5659,
    };
    enum { kRackNone = 0, kRackScr200 = 1, kRackMcr20 = 2 };
    enum { kHardProbes = 16 };

    DefaultProbePage() : CSystemOptionsPage(IDD) {}
    static bool IsMotorisedHead(int head);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The choice of the lists and radios into the profile and memory.
    void ApplyProbeChoice();
    // The probe models the head offers with the racks in the option word, in ascending value.
    void FillProbeModels(int head);
    void WriteProbeModels(int head, int model);

    void OnHeadChange();
    void OnProbeChange();
    void OnRack();
    void OnRackSetup();
    void OnHeadSettings();
    void OnHeadTest();
    void OnRecoverRack();

    int m_nHeadModel = -1;
    int m_nProbeModel = -1;
    int m_nRack = kRackNone;
    double m_dRefSphere = 1.0;  // in display units
    bool m_bRackOnLine = false;
    bool m_bRackModel = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The value of the list's selected item, -1 without a selection.
    int SelectedValue(int listId) const;
    void Select(int listId, int value);
    void FillHeads();
    void ReadChoice();
    void ShowRack();
    void ShowRackSetup(int model);
    void ApplyRackState();
    void SetRackBits(int rack);
    void OnSphereChange() { SetModified(); }
};
