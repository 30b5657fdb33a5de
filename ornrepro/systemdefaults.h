// The Gage R&R System Defaults dialog: the company lines of the report header, the report font and its
// colour, kept in the profile as they are chosen.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/gdiobjects.h"

namespace ornrepro {

class CSystemDefaults : public CDialog {
public:
    enum { IDD = 2012, IDC_LINE1 = 1004, IDC_LINE2 = 1005, IDC_LINE3 = 1006, IDC_LINE4 = 1007, IDC_CHOOSE_FONT = 1201 };
    explicit CSystemDefaults(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    CString m_strLine1;
    CString m_strLine2;
    CString m_strLine3;
    CString m_strLine4;
    LOGFONT m_lfFont;
    COLORREF m_crFont = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The font and colour reach the profile at once, whether the dialog then ends with OK or not.
    void OnChooseFont();

    DECLARE_MESSAGE_MAP()
};

}  // namespace ornrepro
