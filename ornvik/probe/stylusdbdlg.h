// "Ornvik - Stylus Database": the choice made on opening a program that was written with another stylus
// database than the current one: switch to the program's database, keep the current one, or stop the open.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class MainObject;
class StylusDb;

class CStylusDbDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CStylusDbDlg)
public:
    enum {
        IDD = 3536,
        IDC_USE_CURRENT = 1000,
        IDC_SWITCH = 1001,
        IDC_SWITCH_TEXT = 5349,
        IDC_CURRENT_TEXT = 5337,
        IDC_CANCEL_TEXT = 5338,
    };

    // program: the program being opened; its database name is the one it records.
    CStylusDbDlg(StylusDb& db, MainObject& program, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // 1 when a registered database has the name's file-name part, else -1.
    static int FindRegisteredName(const CString& name);
    // The first empty or removed slot receives the name, which becomes current.
    static void RegisterName(const CString& name);

    bool IsUnregistered() const { return m_bUnregistered; }

protected:
    void OnSwitch();
    void OnUseCurrent();

    DECLARE_MESSAGE_MAP()

private:
    StylusDb& m_db;
    MainObject& m_program;
    CString m_programName;
    bool m_bUnregistered = false;
};
