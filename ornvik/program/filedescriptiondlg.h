// "File Description": the description and serial-number flag of a fast-start file, with the controls
// the file is under.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;
class ent_tp;

class CFileDescriptionDlg : public CDialogDefault {          // dialog 206 "File Description"
    DECLARE_DYNAMIC(CFileDescriptionDlg)
public:
    enum { IDD = 206 };
    // The control-file database, when the caller has loaded it, is the host's program object 3.
    explicit CFileDescriptionDlg(CFeatureHost& host, CWnd* pParent = nullptr);
    // Set by the caller before DoModal, read back after IDOK.
    int m_nPageIndex = 0;            // 0..9 the fast-start pages, 10 the "Control Files" page
    CString m_strDescription;
    CString m_strPath;               // the program (or master control file) path
    BOOL m_bSerialNumber = FALSE;    // "Requires S/&N"
    int m_nFileNumber = -1;          // Properties mode: the slot's file number
    ent_tp* m_pHeader = nullptr;     // Properties mode: header step of the loaded database; null: only the
                                     // description and the flag are edited
private:
    CFeatureHost& m_host;
};
