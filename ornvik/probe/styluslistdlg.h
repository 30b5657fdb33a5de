// "Probes and Sensor Detailed List": every stylus of the database with its label, size and position, and
// the editing of one stylus's label, diameter and position.
#pragma once
#include <vector>
#include "framework/gui/listctrl.h"
#include "ornvik/ui/cdialogdefault.h"

class StylusDb;

class CStylusListDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CStylusListDlg)
public:
    enum {
        IDD = 3625,
        IDC_UPDATE = 1000,
        IDC_CANCEL_CHANGES = 1001,
        IDC_EDIT = 1002,
        IDC_APPLY_ADJUSTMENT = 1003,
        IDC_NAME = 5022,
        IDC_DIAMETER = 5023,
        IDC_X = 5024,
        IDC_Y = 5025,
        IDC_Z = 2040,
        IDC_ADJUST_X = 2041,
        IDC_ADJUST_Y = 2042,
        IDC_ADJUST_Z = 2043,
        IDC_EDIT_GROUP = 5131,
        IDC_STYLI = 5538,
    };

    // metric: sizes and positions in millimetres.
    CStylusListDlg(StylusDb& db, bool metric, CWnd* pParent = nullptr);

    // One line per listed stylus: number, label, diameter, then the X, Y, Z of its position.
    std::vector<CString> GetLines() const;
    bool IsEditMode() const { return m_bEditMode; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CString m_strName, m_strDiameter, m_strX, m_strY, m_strZ, m_strAdjustX, m_strAdjustY, m_strAdjustZ;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnItemChanged(NMHDR* header, LRESULT* result);
    // False when a field holds no number: the stylus keeps its values and the field is named.
    bool OnUpdate();
    void OnUpdateButton() { OnUpdate(); }
    void OnCancelChanges();
    void OnEdit();
    void OnApplyAdjustment();

    DECLARE_MESSAGE_MAP()

private:
    void ShowViewMode();
    void ShowEditControls(bool edit);
    void Finish(int result);

    StylusDb& m_db;
    double m_factor;
    CListCtrl m_list;
    int m_nStylusId = -1;
    bool m_bEditMode = false;
    bool m_bModified = false;
};
