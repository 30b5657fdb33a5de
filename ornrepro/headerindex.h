// The study index: every study of the database as a tree of its header facts and its readings by
// characteristic, trial, appraiser and part; the user chooses the study to make current, edits feature
// headers and gives the study's characteristics a tolerance band.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/treectrl.h"

namespace ornrepro {

class CDataArray;

class CHeaderIndex : public CDialog {
public:
    enum {
        IDD = 2002,
        IDC_TREE = 1001,
        IDC_PROMPT = 1003,
        IDC_PATH = 1004,
        IDC_EDIT_FEATURE = 1201,
        IDC_TOL_BAND = 1202,
        IDC_UPDATE = 1203
    };
    // What a tree row is. Rows carry their kind beside their study key, so that any key can be chosen.
    enum class RowKind : DWORD { Study, HeaderGroup, HeaderFact, DataGroup, Characteristic, Trial, Appraiser, Reading };
    static DWORD_PTR ItemData(RowKind kind, DWORD studyKey) { return DWORD_PTR(kind) << 32 | studyKey; }
    static RowKind KindOf(DWORD_PTR data) { return RowKind(DWORD(data >> 32)); }
    static DWORD StudyOf(DWORD_PTR data) { return DWORD(data & 0xFFFFFFFFu); }
    static bool IsDataRow(DWORD_PTR data) { return KindOf(data) >= RowKind::Characteristic; }

    explicit CHeaderIndex(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    void BuildTree();
    void EditFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode);

    CTreeCtrl m_tree;
    CString m_strDbPath;
    CDataArray* m_pDataArray = nullptr;
    // The result: the key of the study chosen, 0 for none.
    DWORD m_nSelectedData = 0;
    DWORD m_nSelectedStudy = 0;
    DWORD m_nSelectedFeature = 0;
    DWORD m_nSelectedAttribute = 0;
    bool m_bChanged = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEditFeature();
    void OnTolBand();
    void OnUpdate();

    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM Append(const CString& text, HTREEITEM parent, RowKind kind, DWORD studyKey, bool bold = false);
    void ShowUpdate(bool show);
};

}  // namespace ornrepro
