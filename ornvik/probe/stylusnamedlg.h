// "Stylus DataBase": registers named stylus databases, makes one of them (or the styli the open program
// carries) the active database, and removes registrations.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CViewRefreshForDialogs;
class MainObject;
class StylusDb;

class CStylusNameDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CStylusNameDlg)
public:
    enum {
        IDD = 794,
        IDC_CURRENT = 4,
        IDC_IMPORT = 1000,
        IDC_APPEND = 1016,
        IDC_DELETE = 2002,
        IDC_SET_ACTIVE = 2003,
        IDC_DATABASES = 5538,
        IDC_NAME = 5693,
    };
    // The combo item of the open program's styli.
    static constexpr DWORD_PTR kEmbeddedItem = 1000;

    // program: the open part program, whose styli can become the active database; may be null. Making them
    // active refills the results through views, when there are any.
    CStylusNameDlg(StylusDb& db, const MainObject* program, CViewRefreshForDialogs* views, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    void FillDatabaseList();
    // The "save as" of the database: registered, made current and written under the name.
    void AppendDatabase(const CString& text);

    void OnNameFocus();
    void OnListFocus();

    CString m_strName;
    CString m_strCurrent;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClose();
    void OnAppend();
    void OnSetActiveDatabase();
    void OnDelete();
    void OnImport();

    DECLARE_MESSAGE_MAP()

private:
    void ShowButtons(bool append);
    // The item data of the selected entry, or -1 without a selection.
    int SelectedItem() const;

    StylusDb& m_db;
    const MainObject* m_program;
    CViewRefreshForDialogs* m_views;
};
