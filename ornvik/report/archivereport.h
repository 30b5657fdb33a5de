// The feature archive report: one feature of a program followed through every inspection of its
// historical database, with the feature picker it starts from and the choice of its columns.
#pragma once
#include <vector>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CFileDbArchive;
class MainObject;
class ent_tp;

// Dialog 3553: picks one feature of a program, optionally of one kind only.
class CArchiveFeatureSelection : public CDialogDefault {
    DECLARE_DYNAMIC(CArchiveFeatureSelection)
public:
    enum { IDD = 3553, IDC_LIST = 5230 };

    explicit CArchiveFeatureSelection(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void SetTypeFilter(int kind) { m_typeFilter = kind; }
    // The icon of a feature in the list, -1 for a step the list leaves out.
    static int FeatureImage(const ent_tp& f);
    // The unique id of the feature of the program (of that kind, -1 any) the operator picks; 0 when cancelled.
    static int Choose(const MainObject* program, int kind, CWnd* parent);
    CFeatureSortListCtrl& GetList() { return m_list; }

    const MainObject* program = nullptr;
    int chosenId = 0;  // the unique id chosen; 0 none

protected:
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void Fill();

    int m_typeFilter = -1;
    CFeatureSortListCtrl m_list;
};

// Dialog 3556: the rows of one feature in each stored inspection and their statistics.
class CArchiveReport : public CDialogDefault {
    DECLARE_DYNAMIC(CArchiveReport)
public:
    enum {
        IDD = 3556, IDC_ROWS = 5230, IDC_STATS = 5797, IDC_TITLE = 1487, IDC_MATCH = 1000, IDC_ADJUST = 1001,
        IDC_SELECT = 1002, IDC_PREVIOUS = 1003, IDC_NEXT = 1004, IDC_EXPORT = 5781,
    };
    static constexpr int kColumns = 8;
    struct Column {
        int width = 75;
        CString title;
        int output = -1;
        double maximum = -1000000.0, minimum = 1000000.0, spread = 0.0, sum = 0.0;
        int visible = 0, math = 0;
    };

    explicit CArchiveReport(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void SetFeatureId(int id) { m_featureId = id; }
    int GetFeatureId() const { return m_featureId; }
    const Column& GetColumn(int i) const { return m_columns[i]; }
    int GetValueColumnCount() const { return m_valueColumns; }
    // The report columns the lists show, in list order.
    const std::vector<int>& ShownColumns() const { return m_shown; }
    CFeatureSortListCtrl& Rows() { return m_rows; }
    CFeatureSortListCtrl& Stats() { return m_stats; }

    CFileDbArchive* archive = nullptr;

protected:
    void OnMatchCols();
    void OnAdjustCols();
    void OnSelectCols();
    void OnPrevious() { Step(-1); }
    void OnNext() { Step(1); }
    DECLARE_MESSAGE_MAP()

private:
    void ResetColumns();
    void Fill(bool withStatistics);
    // False, with the explanatory row written, when the feature has no columns to show.
    bool SetupColumns(const ent_tp& f);
    void SingleColumn(const CString& text, int width = 150);
    void AddRow(const ent_tp& f, const CString& date);
    void AddStatisticsRows();
    void DeleteHiddenColumns();
    void ClearLists();
    void Step(int by);

    Column m_columns[kColumns];
    std::vector<int> m_shown;
    int m_valueColumns = 0;
    int m_featureId = 0;
    int m_maxUniqueId = 0;
    int m_rowCount = 0;
    bool m_columnsSet = false;
    CFeatureSortListCtrl m_rows;
    CFeatureSortListCtrl m_stats;
};

// Dialog 3564: which columns of the report show and which take part in its statistics.
class CArchiveReportConfig : public CDialogDefault {
    DECLARE_DYNAMIC(CArchiveReportConfig)
public:
    enum { IDD = 3564, IDC_INCLUDE_EXPORT = 5753, IDC_CHECK_ALL = 1000 };
    static const int kVisibleIds[CArchiveReport::kColumns];
    static const int kMathIds[CArchiveReport::kColumns];  // 0: column 0 has none

    explicit CArchiveReportConfig(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int columnCount = 0;
    int includeInExport = 0;
    CString titles[CArchiveReport::kColumns];
    int visible[CArchiveReport::kColumns] = {};
    int math[CArchiveReport::kColumns] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCheckAll();
    DECLARE_MESSAGE_MAP()
};
