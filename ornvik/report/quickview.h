// "Feature ~ Quick View": the program's diagnostic text list. Only its coordinate-system mode, every slot
// of the coordinate-system table with its origin and axes, is built; the other modes say so.
#pragma once
#include <cstddef>
#include "ornvik/ui/cdialogdefault.h"

class CQuickView : public CDialogDefault {
    DECLARE_DYNAMIC(CQuickView)
public:
    enum { IDD = 2411, IDC_LIST = 5230 };
    enum { kCoordinateSystems = 2 };

    explicit CQuickView(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_nMode = 0;

private:
    void AddLine(const CString& text);
    void ListCoordinateSystems();

    std::size_t m_nWidest = 0;
};
