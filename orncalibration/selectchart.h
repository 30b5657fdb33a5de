// "Select Chart or Multi-Chart View": the combined views that have a layout and every chart of the
// project; one is chosen to be shown, or a chart is deleted or renamed.
#pragma once
#include "framework/gui/dialog.h"

class COrnCalibrationDoc;

class CSelectChart : public CDialog {
public:
    explicit CSelectChart(COrnCalibrationDoc* pDoc, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A chart number or a group identifier chosen with OK or a double click; -1 when none was.
    int GetChosenValue() const { return m_nChosen; }

    static constexpr int kSeparatorLine = -10;

protected:
    void FillList();
    // The selected line's item value; FALSE with no line or the separator selected.
    BOOL SelectedValue(int& value) const;
    void OnDelete();
    void OnRename();
    DECLARE_MESSAGE_MAP()

private:
    COrnCalibrationDoc* m_pDoc;
    int m_nChosen = -1;
};
