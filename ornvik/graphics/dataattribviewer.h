// "Feature Attributes": the text reports of a step's attributes, its coordinate systems, the CAD entities
// picked in the graphics window, or the whole CAD model, in one list.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CDataArray;
class CGraphicWin;
class CListBox;
class CMenu;

class CDataAttribViewer : public CDialogDefault {
    DECLARE_DYNAMIC(CDataAttribViewer)
public:
    enum { IDD = 2562, IDC_LIST = 5230, IDR_MENU = 3547 };
    enum Mode : int { kPcsReport = 230, kSelectionReport = 2437, kModelReport = 2588 };
    enum Command : UINT {
        ID_SHOW_ARCS = 2577, ID_SHOW_LINES = 2578, ID_SHOW_PLANES = 2579, ID_SHOW_SPHERES = 2580,
        ID_SHOW_CYLINDERS = 2581, ID_SHOW_CONES = 2582, ID_SHOW_BSPLINE_CURVES = 2583, ID_SHOW_BSPLINE_SURFACES = 2584,
        ID_SHOW_REVOLUTIONS = 2585, ID_SHOW_UNDEFINED = 2586, ID_RESET_FILTERS = 2587, ID_VIEW_ATTRIBUTES = 1017
    };
    static constexpr unsigned kAllKinds = 4095;

    explicit CDataAttribViewer(CGraphicWin& graphics, CWnd* parent = nullptr);
    ~CDataAttribViewer() override;

    BOOL OnInitDialog() override;

    int m_nMode = 0;
    int m_nPcsSlot = 0;
    CString m_strIgesPath;
    // A copy of the step's attributes, owned by the viewer; null for none.
    CDataArray* m_pAttributes = nullptr;
    unsigned m_DisplayFilter = kAllKinds;

    // The rows as listed, and their item values.
    int GetRowCount() const;
    CString GetRow(int index) const;
    int GetRowValue(int index) const;

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    void OnRowDoubleClick();
    // The menu: the step's attributes again, and the CAD model's kinds filters.
    void OnViewAttributes();
    void OnFilter(UINT nID);
    void OnUpdateFilter(CCmdUI* pCmdUI);

private:
    CListBox* List() const;
    // itemValue 0 stands for the row's own index.
    void AddRow(const CString& text, int itemValue = 0);
    void AddStringRow(int code);
    void AddSeparatorRow();
    void AddIdRow(int id);
    void FillReport();
    void ListAttributes();
    void ListCoordinateSystems();
    void ListSelection();
    void ListModel();

    CGraphicWin& m_graphics;
    CMenu* m_pMenu = nullptr;
};
