// "Ornvik ~ Feature Selection": the steps of the part program, from which the operator highlights the
// features that a construction, a math function or a tolerance edit works on; in jump mode the one feature
// a run rolls back to.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/imagelist.h"
#include "framework/gui/menu.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CFeatureSelectionHost;
class CPcsTable;
class CRunStatus;
class ent_tp;

// The icon of a listed step; classes 0 to 10 are features, 11 to 13 are not.
int FeatureIconClass(const ent_tp& step);
constexpr int kFeatureIconClasses = 14;
constexpr int kFirstNonFeatureClass = 11;

class CFeatureSelection : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatureSelection)
public:
    enum {
        IDD = 859,
        IDR_MENU = 3502,
        IDC_LIST = 5230,
        IDC_QUICK_JUMP = 5022,
        IDC_PCS = 5743,
        IDC_CURRENT_PCS = 1000,
        IDC_FEATURES_ONLY = 5048,
        IDC_SHOW_ALL = 1001,
        IDC_DISTANCE = 10068,
        IDC_INTERSECT = 10070,
        IDC_ANGLE = 10071,
        IDC_BISECTOR = 10067,
        IDC_FIT_LINE = 10073,
        IDC_FIT_CIRCLE = 10074,
        IDC_FIT_PLANE = 10075,
        IDC_MATH_FUNCTIONS = 802,
        IDC_EDIT_TOLERANCE = 40001,
        ID_SAVE_AS_MACRO = 2468,
        ID_FIT_CYLINDER = 380,
        ID_FIT_CYLINDER_FROM_ARCS = 2517,
        ID_DISABLE_MOTION = 2549,
        ID_CLEAR_DISABLE_MOTION = 2550,
    };
    // The attribute that has the run take a feature under joystick control.
    static constexpr int kKeyDisableMotion = 962;
    static constexpr int kFilterAll = 999;

    // During a run a feature's tolerance sheet is not shown. The list is filtered by pcs's system numbers.
    CFeatureSelection(CFeatureSelectionHost& host, const CPcsTable& pcs, const CRunStatus& run, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void FillList();
    bool CheckSelectionCount(int exactCount, int minimum, UINT nameId, const char* name);
    int StoreSelection();
    bool AllInsideCircles();
    bool AllCirclesCylindersOrSpheres();
    bool AllOfType68();
    int GetCommonKind();
    int GetJumpFeature() const { return m_nJumpFeatureId; }
    CFeatureSortListCtrl& GetList() { return m_list; }
    CMenu& GetSelectionMenu() { return m_menu; }

    BYTE m_bJumpMode = 0;
    int m_nPcsCount = 0;
    int m_nCurrentPcs = 0;
    int m_nSelected = 0;
    int m_nCommand = 0;
    int m_nJumpFeatureId = 0;
    int m_bFeaturesOnly = 0;
    CString m_strPcs;
    CString m_strQuickJump;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnConstruction(UINT nID);
    void OnMathFunctions();
    void OnEditTolerance();
    void OnQuickJump();
    void OnCurrentPcs();
    void OnPcsChange();
    void OnFeaturesOnly();
    void OnShowAll();
    void OnDisableMotion();
    void OnClearAllDisableMotion();
    void OnUpdateSaveAsMacro(CCmdUI* pCmdUI);
    void OnUpdateDccCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Stores the selection and answers whether every stored feature passes; true when none is stored.
    template <class F>
    bool AllStored(F test);
    ent_tp* Feature(int uniqueId) const;

    CFeatureSelectionHost& m_host;
    const CPcsTable& m_pcs;
    const CRunStatus& m_run;
    CFeatureSortListCtrl m_list;
    CImageList m_images;
    CMenu m_menu;
    std::vector<int> m_storedIds;
};
