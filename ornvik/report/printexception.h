// Dialog 251, the feature tags: one feature at a time, its result rows with the print-exception and SPC
// tag boxes and the statistics buttons that make or edit the characteristic a run feeds.
#pragma once
#include <memory>
#include "framework/gui/menu.h"
#include "ornvik/report/featuretagrows.h"
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;
class CProgramStatDb;
class MainObject;
class ent_tp;

// What the dialog asks of the main window.
class CFeatureTagHost {
public:
    virtual ~CFeatureTagHost() = default;
    virtual CFeatureHost& Features() = 0;
    virtual void SaveRecoveryFile() = 0;
    virtual void RefreshResults() = 0;
    virtual void ScrollListToFeature(int number) = 0;
};

class CPrintException : public CDialogDefault {
    DECLARE_DYNAMIC(CPrintException)
public:
    enum {
        IDD = 251,
        IDC_TITLE = 2051, IDC_MODIFY = 1016, IDC_CLEAR = 5518, IDC_MORE = 24, IDC_NEXT = 1004,
        IDC_AUTO_SPC = 77, IDC_AUTO_PE = 78, IDC_AUTO_BOTH = 79,
        IDC_SET_TAGS = 1000, IDC_APPLY_TAGS = 1003, IDC_TAG_ALL = 1005,
        IDC_FEATURE_NUMBER = 2039, IDC_SEPARATOR = 1011, IDC_SLIDER = 5196, IDC_LOWER = 5240, IDC_UPPER = 5241,
        IDM_TAG_OPTIONS = 3549, ID_CLEAR_PRINT_TAGS = 2620, ID_CLEAR_SPC_TAGS = 2805,
        kHotKeyNext = 0xAAAA, kHotKeyPrevious = 0xAAAB,
        kIconCharacteristic = 812, kIconNoCharacteristic = 31251,
    };
    // The controls of each row: label, value, print box, SPC box and statistics button (0: none).
    struct RowControls {
        int label, value, print, spc, stat;
    };
    static const RowControls kRows[kTagRowCount];

    CPrintException(CFeatureTagHost& host, CWnd* pParent = nullptr);
    ~CPrintException() override;

    BOOL OnInitDialog() override;

    int m_lowerLabel = 0;
    int m_featureNumber = 0;
    int m_upperLabel = 0;

    ent_tp* CurrentFeature() const { return m_feature; }
    const CFeatureTagRows& Rows() const { return m_rows; }
    bool StatisticsLoaded() const { return m_statLoaded; }
    CProgramStatDb* Statistics() const { return m_stat.get(); }
    // The icon the row's statistics button shows.
    int StatButtonIcon(int row) const { return m_icons[row]; }

    void NextFeature();
    void PreviousFeature();
    // The characteristic of the row's code; false when the database did not load.
    bool EditStatCharacteristic(int row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnModify() { ApplyTags(true, false); }
    void OnClear();
    void OnMore();
    void OnAutoSpc() { AutoTag(false, true); }
    void OnAutoPe() { AutoTag(true, false); }
    void OnAutoPeSpc() { AutoTag(true, true); }
    void OnSetTags();
    void OnApplyTags();
    void OnTagAll();
    void OnClearAllPrintTags() { ClearAll(ID_CLEAR_PRINT_TAGS); }
    void OnClearAllSpcTags() { ClearAll(ID_CLEAR_SPC_TAGS); }
    void OnChangeFeatureNumber();
    BOOL OnStatButton(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    MainObject* Program() const;
    void SelectFeature(int number);
    void SelectAndShow(int number);
    void LoadTags();
    void FillRows();
    void ShowRows();
    void ShowExpanded();
    void ApplyTags(bool print, bool spc);
    void AutoTag(bool print, bool spc);
    void ClearAll(int command);
    void ApplyCurrentDefaults();
    void SetStatButtonIcon(int row);
    void ReleaseHotKeys();

    CFeatureTagHost& m_host;
    ent_tp* m_feature = nullptr;
    CFeatureTagRows m_rows;
    int m_print[kTagRowCount] = {};
    int m_spc[kTagRowCount] = {};
    int m_icons[kTagRowCount] = {};
    std::unique_ptr<CProgramStatDb> m_stat;
    bool m_statLoaded = false;
    bool m_expanded = false;
    bool m_showing = false;
    CRect m_fullRect;
    CMenu m_menu;
};
