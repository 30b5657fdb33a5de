// The cause-and-effect codes dialog: manages the code table of "SPCnote.SPN", or picks one code for a
// measurement in selection mode.
#pragma once
#include <memory>
#include "framework/gui/dialog.h"
#include "framework/gui/listctrl.h"
#include "ornstat/model/spcnotes.h"

class CSPCNotesDlg : public CDialog {
public:
    static constexpr UINT IDD = 136;

    explicit CSPCNotesDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    bool SerializeCodes(bool store);
    void AddOrReplace(CSPCNotes* note);
    // Enables "&Delete" only for a code of the table.
    CString FindDescription(const CString& code);
    void FillList();
    void ResetEntry();
    CSPCNoteTable* GetTable() const { return m_table.get(); }

    bool m_selectionMode = false;
    CString m_code;
    CString m_description;
    CString m_title;
    CString m_helpLine;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCodeChanged();
    void OnAppend();
    void OnDelete();
    void OnApply();
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CSPCNoteTable& Table();
    void ReadEntry();

    std::unique_ptr<CSPCNoteTable> m_table;
    CListCtrl m_list;
    bool m_filling = false;
};
