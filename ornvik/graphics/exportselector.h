// "Export Selector": the operator ticks features of the program, by number or by type, and writes their
// points or geometry as a point text file, an IGES file or a DXF file of data points, in a chosen coordinate
// system. The selector only chooses; the writers are its host's.
#pragma once
#include <map>
#include <vector>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/treectrlsub.h"

class CExportHost;
class CInspectionDocument;
class CPcsTable;
class MainObject;

class CExportSelector : public CDialogDefault {
    DECLARE_DYNAMIC(CExportSelector)
public:
    enum {
        IDD = 2406, IDC_TREE = 5711, IDC_ASCII = 5021, IDC_IGES = 5035, IDC_DXF = 5036, IDC_BY_NUMBER = 5037,
        IDC_BY_TYPE = 5352, IDC_TARGET = 5022, IDC_SPECIFY_TARGET = 5048, IDC_MERGE = 5049, IDC_NO_CR = 5050,
        IDC_METRIC = 5051, IDC_STATUS = 5147, IDC_EXPORT_NOW = 1002, IDC_SELECT_ALL = 1000, IDC_CLEAR_ALL = 1001,
        IDC_CONFIGURE = 1003,
    };
    enum Format { kAscii, kIges, kDxf };
    enum Sort { kByNumber, kByType };

    // The features offered are those of the document's current program.
    CExportSelector(CExportHost& host, const CInspectionDocument& document, const CPcsTable& pcs,
                    CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnSpecifyTargetPcs();
    void OnFormatChanged();
    void FillTree();
    void OnSelectAll();
    void OnClearAll();
    void OnConfigure();
    void OnExportNow();

    // Indexed by unique id, 1 for a selected feature.
    std::vector<int> m_selection;
    int m_nPrecision = 5;
    int m_nFormat = kAscii;
    int m_nSort = kByNumber;
    CString m_strTarget;
    BOOL m_bSpecifyTarget = FALSE;
    BOOL m_bMerge = FALSE;
    BOOL m_bNoLineBreak = FALSE;
    BOOL m_bMetric = FALSE;
    CString m_strStatus;
    CTreeCtrlSub m_tree;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillTreeByNumber(const MainObject& program);
    void FillTreeByType(const MainObject& program);
    HTREEITEM AddFeatureRow(HTREEITEM parent, const class ent_tp& feature);
    // The item's box takes the state, and with it its feature or, for a type row, all of its features.
    void ApplyCheck(HTREEITEM item, bool checked);
    bool IsSelected(int uniqueId) const;
    void SetSelected(int uniqueId, bool selected);
    void SetAll(int value);
    void ShowTargetState();
    // A target the export cannot take: the message, and nothing written.
    void Refuse(const CString& message);

    CExportHost& m_host;
    const CInspectionDocument& m_document;
    const CPcsTable& m_pcs;
    // The boxes of the type rows as the operator last left them.
    std::map<HTREEITEM, bool> m_typeRowChecks;
};
