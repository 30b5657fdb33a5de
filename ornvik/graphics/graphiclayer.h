// "Graphic Views Control": the named views of the part program, kept in its header step, added from the
// graphics window's view and applied back to it.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CGraphicWin;
class CViewAttrib;
class MainObject;

class CGraphicLayer : public CDialogDefault {
    DECLARE_DYNAMIC(CGraphicLayer)
public:
    enum { IDD = 2560, IDC_VIEWS = 5711, IDC_DELETE = 1000, IDC_ADD_NEW = 1001, IDC_SET_ACTIVE = 1002, IDC_SHOW = 1003 };
    // The program's operations on the views of its first step.
    enum : int { kSetViewCounter = 1024, kGetViewCounter = 1025, kSetCurrentView = 1026, kGetCurrentView = 1027,
                 kRemoveView = 1028 };

    CGraphicLayer(CGraphicWin& graphics, MainObject& program, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The view of a saved record into the graphics window and back.
    static void StoreView(const CGraphicWin& graphics, CViewAttrib& view);
    static void LoadView(const CViewAttrib& view, CGraphicWin& graphics);

    bool m_bViewApplied = false;
    bool m_bEditingLabel = false;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    void OnDelete();
    void OnAddNew();
    void OnSetActive();
    void OnShow();

private:
    void FillTree();
    int SelectedId() const;
    bool ApplySelectedView();
    class CTreeCtrl* Tree() const;

    CGraphicWin& m_graphics;
    MainObject& m_program;
};
