// "Multi-Chart Control Limits": the scale limits and auto-fit switches given to every chart of a combined
// view.
#pragma once
#include "framework/gui/dialog.h"

class CMultiChartParameter : public CDialog {
    DECLARE_DYNAMIC(CMultiChartParameter)
public:
    explicit CMultiChartParameter(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    void SetValues(double upperY, double lowerY, double upperX, double lowerX, BYTE autoFitY, BYTE autoFitX);
    double GetUpperY() const { return m_dUpperY; }
    double GetLowerY() const { return m_dLowerY; }
    double GetUpperX() const { return m_dUpperX; }
    double GetLowerX() const { return m_dLowerX; }
    BYTE GetAutoFitY() const { return m_bAutoFitY; }
    BYTE GetAutoFitX() const { return m_bAutoFitX; }

protected:
    void OnOK() override;
    void ShowFields(bool yAxis);
    // The two fields of the axis read into its numbers.
    void ReadFields(bool yAxis);
    void OnUpperYChange();
    void OnAutoFitY();
    void OnAutoFitX();
    DECLARE_MESSAGE_MAP()

private:
    double m_dUpperY = 0.0;
    double m_dLowerY = 0.0;
    double m_dUpperX = 0.0;
    double m_dLowerX = 0.0;
    BYTE m_bAutoFitY = 0;
    BYTE m_bAutoFitX = 0;
};
