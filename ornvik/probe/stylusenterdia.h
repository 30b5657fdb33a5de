// "Enter Diameter": a page of the stylus set-up wizard that stores the pending stylus with a diameter the
// operator types instead of measuring it.
#pragma once
#include "framework/gui/propertypage.h"

class StylusDb;

class StylusEnterDia : public CPropertyPage {
    DECLARE_DYNAMIC(StylusEnterDia)
public:
    enum {
        IDD = 409,
        IDC_TOGGLE_UNIT = 1000,
        IDC_NOTE = 5147,
        IDC_UNIT_LINE = 5282,
        IDC_VALUE = 5564,
        IDD_STYLUS_MANAGER = 403,
        IDD_QUALIFY = 4048,
    };
    // The largest diameter taken, inches.
    static constexpr double kMaxDiameter = 10.0;

    explicit StylusEnterDia(StylusDb& db);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    CString m_strValue;
    CString m_strNote;
    CString m_strUnitLine;
    // The field shows the other unit than the system's after an odd number of conversions.
    bool m_bConverted = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDiameterChanged();
    void OnToggleUnit();

    DECLARE_MESSAGE_MAP()

private:
    // The field's number in inches; false when it holds no number.
    bool ReadDiameter(double& inches);
    void Refuse();

    StylusDb& m_db;
    // The unit the field's number is in: the system unit until the operator converts it.
    bool m_bFieldMetric = false;
};
