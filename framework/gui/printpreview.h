// The print preview: the pages a view prints, one at a time on a window of their own, with Next Page,
// Prev Page, Print (which ends the preview with ID_FILE_PRINT, so that the caller prints) and Close.
#pragma once
#include <vector>
#include <QImage>
#include "dialog.h"

class QLabel;

class CPrintPreviewDlg : public CDialog {
    DECLARE_DYNAMIC(CPrintPreviewDlg)
public:
    enum : UINT { IDD = 30720, IDC_PAGE = 30721, IDC_PAGE_NUMBER = 30722, IDC_NEXT = 30723, IDC_PREV = 30724,
                  IDC_PRINT = 30725 };

    CPrintPreviewDlg(std::vector<QImage> pages, CWnd* pParent);
    BOOL OnInitDialog() override;

    int GetPageCount() const { return int(m_pages.size()); }
    // The page shown, from 0.
    int GetCurrentPage() const { return m_nCurrent; }
    const QImage& GetPage(int index) const { return m_pages[size_t(index)]; }

protected:
    void OnNext();
    void OnPrev();
    void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    void ShowPage();
    std::vector<QImage> m_pages;
    int m_nCurrent = 0;
};
