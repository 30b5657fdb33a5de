// The file prefixes of serial numbers: their builder and the serial-number entry of a run.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CFilePrefixDlg : public CDialogDefault {               // dialog 237
    DECLARE_DYNAMIC(CFilePrefixDlg)
public:
    enum { IDD = 237 };
    explicit CFilePrefixDlg(CWnd* pParent = nullptr);
};

class CSerialNumberDlg : public CDialogDefault {             // dialog 236 "Serial Number"
    DECLARE_DYNAMIC(CSerialNumberDlg)
public:
    enum { IDD = 236 };
    explicit CSerialNumberDlg(CWnd* pParent = nullptr);
    CString m_strPrefix;             // after IDOK: the listed prefix letter
    CString m_strDigits;             // after IDOK: the eight digits
    CString GetSerialNumber() const { return m_strPrefix + m_strDigits; }
};
