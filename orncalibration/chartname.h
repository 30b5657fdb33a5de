// "Chart Name": one chart's new name, typed by the operator.
#pragma once
#include "framework/gui/dialog.h"

class CChartName : public CDialog {
public:
    explicit CChartName(CWnd* pParent = nullptr);
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strName;
};
