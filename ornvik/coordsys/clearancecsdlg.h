// The clearance coordinate-system manager: builds, changes, deletes and activates the clearance systems
// of the part program, each a PCS shifted along its own axes.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CListBox;
class CPcsTable;
class MainObject;
class view_tp;

class CClearanceCsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CClearanceCsDlg)
public:
    enum {
        IDD = 2412,
        IDC_PCS_LIST = 5230,
        IDC_CLEARANCE_LIST = 5797,
        IDC_OFFSET_X = 5022,
        IDC_GLOBAL_OFFSET = 5023,
        IDC_OFFSET_Y = 5024,
        IDC_OFFSET_Z = 5025,
        IDC_SELECTED_PCS = 1002,
        IDC_UPDATE = 1000,
        IDC_CREATE = 1001,
        IDC_ACTIVATE = 1003,
        IDC_DELETE = 1004,
        IDC_ZERO_ALL = 1005,
        IDC_CLEAR_ALL = 1006,
        IDC_RECALL_LAST = 1007,
        IDC_TRANSLATE = 5781,
        IDC_SELECT_PCS = 5782,
        IDC_UNSELECT = 5798,
        IDS_CLEARANCE_CS = 950,
        IDS_PCS_NUMBER = 1224,
        IDS_MCS = 1225,
    };

    // program: the current part program, whose first step keeps the records; pcs: the systems a clearance
    // system is built on; activeNumber: the active clearance system, -1 for none; onActiveChanged redraws
    // what shows it.
    CClearanceCsDlg(MainObject* program, const CPcsTable& pcs, int& activeNumber, std::function<void()> onActiveChanged,
                    CWnd* pParent = nullptr);

    // The unit factor of the opener: 25.4 in metric, else 1.
    void SetScale(double scale) { m_dScale = scale; }

    BOOL OnInitDialog() override;

    void FillPcsList();
    void FillClearanceList();
    void ShowOffsets();
    void ZeroOffsets();
    void CreateClearanceCs();

    void OnPcsSelChange();
    void OnSelectPcs();
    void OnCreate();
    void OnTranslate();
    void OnGlobalOffsetChange();
    void OnRecallLast();
    void OnClearanceSelChange();
    void OnClearanceDblClk();
    void OnUpdate();
    void OnActivate();
    void OnDelete();
    void OnClearAll();
    void OnUnselect();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CListBox* List(int id) const;
    view_tp* FindRecord(int number) const;
    bool HasFirstStep() const;
    // The number of the selected entry of the clearance list, -1 for none.
    int SelectedClearanceNumber() const;
    void ReadTypedOffsets(double out[3]) const;
    void ShowHeldOffsets();
    void ShowSelectedPcs(int slot);
    void EmptyGlobalOffset();
    void LoadSaveOffsets(bool save);

    MainObject* m_pProgram;
    int& m_nActive;
    std::function<void()> m_onActiveChanged;
    const CPcsTable& m_pcs;
    double m_dScale = 1.0;
    double m_dOffset[3] = {0.0, 0.0, 0.0};  // display units
    int m_nPcsSlot = -1;
    int m_nClearanceNumber = -1;
    bool m_bReady = false;
};
