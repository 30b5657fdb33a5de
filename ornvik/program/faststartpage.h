// One page of the fast-start menu as the menu works on it: twenty part programs of a profile section,
// five of them on the buttons at a time. The frame builds the pages; the menu only calls these.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/propertypage.h"

class CFastStartPage : public CPropertyPage {
    DECLARE_DYNAMIC(CFastStartPage)
public:
    explicit CFastStartPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

    // Rows are the five shown (0 to 4); entries count from the page's start (0 to 19).
    virtual void ShowRows(int first) = 0;
    virtual CString GetFile(int row) = 0;
    virtual CString GetDescription(int row) = 0;
    virtual int GetSerialFlag(int row) = 0;
    virtual CString GetFileAt(int entry) const = 0;
    virtual void SetFile(int row, const CString& text) = 0;
    virtual void SetDescription(int row, const CString& text) = 0;
    virtual void SetSerialFlag(int row, int flag) = 0;
    virtual void ClearRow(int row) = 0;
    virtual void ShowFileNames() = 0;
    virtual void ShowDescriptions() = 0;
    // The assignment display: every row can take a file.
    virtual void EnableAllRows() = 0;
    virtual int GetFirstShown() const = 0;
    virtual const CString& GetTitle() const = 0;
    virtual void SetTitle(const CString& title) = 0;
};
