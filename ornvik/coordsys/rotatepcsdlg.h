// "Rotate PCS Axis": an angle in degrees about one axis of the current system.
#pragma once
#include "pcsvaluesdlg.h"

class ent_tp;

class CRotatePcsDlg : public CPcsValuesDlg {
    DECLARE_DYNAMIC(CRotatePcsDlg)
public:
    enum { IDD = 146, IDS_ONE_AXIS = 157 };

    explicit CRotatePcsDlg(CWnd* pParent = nullptr);

    // The axis (0, 1, 2) and angle in degrees, the Y angle negated; the last non-zero one wins. false when
    // every angle is zero.
    bool GetRotation(int& axis, double& angle) const;
    // Fills the edits from a recorded step's values (radians).
    void ShowStep(const ent_tp& step);

    BOOL OnInitDialog() override;

protected:
    void OnAngleChange(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    bool m_bEmptying = false;
};
