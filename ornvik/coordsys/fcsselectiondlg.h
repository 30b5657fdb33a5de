// "Select a Fixture Coordinate System": the fixtures of the fixture file in a drop-down, the current one
// marked, for the results window to change the fixture of a recorded recall.
#pragma once
#include <cstdint>
#include <memory>
#include "ornvik/ui/cdialogdefault.h"

class CFcsDb;

class CFcsSelectionDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CFcsSelectionDlg)
public:
    enum {
        IDD = 3641, IDC_FCS = 5743, IDC_NUMBER_CAPTION = 5096, IDC_LABEL_CAPTION = 5097, IDC_CURRENT_NUMBER = 5123,
        IDC_CURRENT_LABEL = 5313, IDC_TITLE = 5098, IDC_NOTE = 5671
    };

    explicit CFcsSelectionDlg(CWnd* pParent = nullptr);
    ~CFcsSelectionDlg() override;

    void SetCurrentFcs(std::int32_t number) { m_currentFcs = number; }
    std::int32_t GetSelectedFcs() const { return m_selectedFcs; }

    BOOL OnInitDialog() override;
    int LoadFcsDb();
    int SaveFcsDb();

protected:
    void OnOK() override;
    void OnDestroy() override;

private:
    void FillCombo(int loaded);

    std::unique_ptr<CFcsDb> m_db;
    std::int32_t m_currentFcs = 0;
    std::int32_t m_selectedFcs = 0;
    bool m_listed = false;
};
