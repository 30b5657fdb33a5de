// A page of the fast-start menu: twenty part programs with their descriptions and serial-number flags,
// kept in the profile section "FastStart Page %d", five of them shown at a time.
#pragma once
#include <QFont>
#include "framework/gui/gdiobjects.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/program/faststartpage.h"

class Page1Dlg : public CFastStartPage {
    DECLARE_DYNAMIC(Page1Dlg)
public:
    enum { IDD = 133, IDC_GROUP = 5131, IDC_LABEL1 = 1009, IDC_TEXT1 = 1014, IDC_OWNER_FIRST_ROW = 1000 };
    static constexpr int kRows = 5;
    static constexpr int kEntries = 20;
    static constexpr int kPages = 11;
    // The eleventh page is the control-file page: its title is always "Control Files".
    static constexpr int kControlFilePage = 10;

    Page1Dlg(int pageIndex, CWnd* owner);
    Page1Dlg(int pageIndex, const CString& title, CWnd* owner);
    ~Page1Dlg() override;
    Page1Dlg(const Page1Dlg&) = delete;
    Page1Dlg& operator=(const Page1Dlg&) = delete;

    BOOL OnInitDialog() override;

    // -1 keeps the first shown entry.
    void ShowRows(int first) override;
    void UpdateRows();
    // The entry of a row on screen, read from the profile again; empty (0) outside the five rows.
    CString GetFile(int row) override;
    CString GetDescription(int row) override;
    int GetSerialFlag(int row) override;
    // An entry counted from the page's start, from the profile alone.
    CString GetFileAt(int entry) const override;
    // Written to the profile at once; a row outside the five is ignored.
    void SetFile(int row, const CString& text) override;
    void SetDescription(int row, const CString& text) override;
    void SetSerialFlag(int row, int flag) override;
    void ClearRow(int row) override;
    void ShowFileNames() override;
    void ShowDescriptions() override;
    // Free entries keep their labels enabled from now on, so that a file can be assigned to them.
    void EnableAllRows() override;

    int GetFirstShown() const override { return m_nFirstShown; }
    const CString& GetTitle() const override { return m_strTitle; }
    void SetTitle(const CString& title) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString Section() const;
    int EntryOfRow(int row) const { return row >= 0 && row < kRows ? m_nFirstShown + row : -1; }
    void Load(bool readTitle);

    QFont m_rowFont;
    CBrush m_whiteBrush;
    int m_bAssignMode = 0;
    int m_nFirstShown = 0;
    CString m_strLabel[kRows];
    CString m_strShown[kRows];
    CString m_strTitle;
    CWnd* m_pOwner = nullptr;
    int m_bFileNames = 0;
    CString m_strDescription[kEntries];
    CString m_strFile[kEntries];
    int m_nSerialFlag[kEntries] = {};
    int m_nPageIndex = 0;
    CToolTipCtrl m_toolTip;
};
