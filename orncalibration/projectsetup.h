// "OrnCal Project Setup": how many charts each axis has, and each chart's name and axis, changed in the
// project as the operator goes.
#pragma once
#include "framework/gui/dialog.h"

class COrnCalibrationDoc;

class CChartProjectSetup : public CDialog {
public:
    explicit CChartProjectSetup(COrnCalibrationDoc* pDoc, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // The typed name and axis go to the chart of the selected line first, as "Next" does.
    void OnOK() override;

    // Item values of the lines that are not charts.
    static constexpr int kHeadingLine = -20;
    static constexpr int kEmptyLine = -10;
    static bool IsChartLine(int value) { return value >= 0 && value <= 9999; }

protected:
    void FillChartList();
    void OnSelectLine();
    void OnCount(UINT id);
    void OnNext() { Step(1); }
    void OnPrevious() { Step(-1); }
    // Commits, then loads the next chart line in the direction; none empties the name.
    void Step(int step);
    void Commit();
    // Loads the line's chart into the name and the axis; FALSE for a line that is no chart.
    BOOL LoadLine(int line);
    void FocusName();
    DECLARE_MESSAGE_MAP()

private:
    COrnCalibrationDoc* m_pDoc;
    CString m_strName;
    int m_nAxis = 0;
    int m_nLine = 0;
};
