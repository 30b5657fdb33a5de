// "Tolerance": the five default tolerance columns, one shown at a time, with their precisions, the current
// column and the positional tolerance; nothing is stored before OK or Apply but a reset.
#pragma once
#include "ornvik/model/systemstate.h"
#include "systemoptionpage.h"

class DefaultTolPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultTolPage)
public:
    enum {
        IDD = 4024,
        IDC_RESET = 1000,
        IDC_PAGE1 = 2117,  // to 2121, column 0 to 4
        IDC_GROUP = 5131,
        IDC_ORNTOL = 5178,
        IDC_PLUS_X = 5406,  // upper and lower edits of X, Y, Z, diameter, radial and angle: 5406 to 5417
        IDC_POS_TOL = 5418,
        IDC_INCH_PREC = 5419,
        IDC_METRIC_PREC = 5420,
        IDC_ANGLE_PREC = 5421,
    };
    // The twelve limits in key order, then the OrnTol value.
    static constexpr int kTexts = 13;
    struct Column {
        CString texts[kTexts];
        int inch = 0, metric = 0, angle = 0;
    };

    DefaultTolPage() : CSystemOptionsPage(IDD) {}

    BOOL OnSetActive() override;
    BOOL OnApply() override;

    void LoadColumns();
    void SaveColumns();

    Column m_columns[kToleranceColumns];
    int m_nColumn = 0;  // the radio's column
    CString m_strPosTol;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnReset();
    void OnPageRadio(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The column the edits hold, so that the framework's read on leaving files them in the table.
    int m_nShown = 0;
    // Showing a column is not the operator typing: nothing mirrors and the page stays unmodified.
    bool m_bShowing = false;
    bool m_bTipsCreated = false;
};
