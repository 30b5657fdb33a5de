// "Stylus Manager": the first page of the stylus set-up wizard. It lists the styli of the database with the
// details of the selected one, makes a stylus active, removes one or all, cleans out the pre-qualified ones,
// renames and duplicates them, and chooses the pending stylus the qualify pages work on.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/propertypage.h"
#include "framework/gui/tooltipctrl.h"

class CScr200Rack;
class StylusDb;
class Stylus_tp;

// What the page needs of the main window.
class CStylusSelectHost {
public:
    virtual ~CStylusSelectHost() = default;
    virtual int HitsTaken() const = 0;
    virtual int CurrentCommand() const = 0;
    virtual void SetCurrentCommand(int command) = 0;
    virtual void ShowPrompt(const CString& text) = 0;
    virtual bool HasDcc() const = 0;
    virtual bool IsRunActive() const = 0;
    // A run start waiting for its styli to be qualified gives up.
    virtual void ClearRunStart() = 0;
    // The stylus change rack; null when the program has none.
    virtual CScr200Rack* Rack() = 0;
};

class StylusSelect : public CPropertyPage {
    DECLARE_DYNAMIC(StylusSelect)
public:
    enum {
        IDD = 403,
        IDC_SET_ACTIVE = 4,
        IDC_CLEAN_UP = 1000,
        IDC_NOTE = 5147,
        IDC_STYLI = 5538,
        IDC_TIP_ID = 5539,
        IDC_VALUE_1 = 5540,
        IDC_VALUE_2 = 5541,
        IDC_VALUE_3 = 5542,
        IDC_VALUE_4 = 5543,
        IDC_TYPE = 5557,
        IDC_LABEL_1 = 5586,
        IDC_LABEL_2 = 5587,
        IDC_LABEL_3 = 5588,
        IDC_DETAILS = 5589,
        IDC_LABEL_4 = 5590,
        IDC_REMOVE = 5636,
        IDC_DB_NAME = 5697,
        ID_EDIT_LABEL = 1233,
        ID_DUPLICATE = 2531,
        IDR_CONTEXT_MENU = 3535,
    };
    // Pages of the wizard Next goes to.
    enum { kQualifyPage = 4048, kReQualifyPage = 4050 };

    StylusSelect(CStylusSelectHost& host, StylusDb& db);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void OnCancel() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    void OnSetActiveStylus();
    void OnRemove();
    void OnCleanUp();
    void OnEditLabel();
    void OnDuplicate();

    CListCtrl& List() { return m_list; }

    int m_nTipId = 0;
    CString m_strType, m_strDbName, m_strNote;
    CString m_strLabel[4], m_strValue[4];

protected:
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    void OnListKeyDown(NMHDR* header, LRESULT* result);
    void OnItemChanged(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    // The stylus of the first selected row, or null.
    Stylus_tp* SelectedStylus() const;
    // Fills the list again; its rows are then unselected, so no listed stylus stays pending.
    void Refill();
    void ShowDetails(Stylus_tp* stylus);
    void ClearDetails();
    // Forgets the pending stylus, deleting it when it is a new record the database does not hold.
    void DropPending();
    // Presses the wizard's Finish, which the sheet shows for the press.
    void PressFinish();
    void ClearBayAssignments();
    void RemoveOne(Stylus_tp* stylus);

    CStylusSelectHost& m_host;
    StylusDb& m_db;
    CListCtrl m_list;
    CToolTipCtrl m_tips;
    bool m_bCleanUpArmed = false;
    bool m_bRemoveArmed = false;
    bool m_bRemoveAll = false;
};
