// The last page of the wizard for angularity: the nominal angles and the reference length (and a plane's
// width) of a line, a plane or a cylinder or cone, handed to the wizard in degrees and inches.
#pragma once
#include "ornvik/tolerance/orntolwizard.h"

class CAngularityPageBase : public COrnTolWizardPage {
    DECLARE_DYNAMIC(CAngularityPageBase)
public:
    enum : UINT { IDC_EDIT1 = 5022, IDC_EDIT2 = 5023, IDC_EDIT3 = 5024, IDC_EDIT4 = 5025, IDC_LABEL1 = 5096,
                  IDC_LABEL2 = 5097, IDC_LABEL3 = 5098, IDC_LABEL4 = 5099 };
    explicit CAngularityPageBase(UINT nIDTemplate) : COrnTolWizardPage(nIDTemplate) {}

    BOOL OnSetActive() override;
    // The evaluation planes of the angles whose texts are numbers, by the datum plane; 0 for another datum.
    static int EvalPlaneMask(int datum, bool angle1, bool angle2);

protected:
    virtual void SetLabels() = 0;
    // The mask Finish would hand over; Finish stays disabled while it is 0.
    virtual int PendingMask() const = 0;
    virtual bool TextsComplete() const = 0;
    void OnEditChange(UINT nID);
    void UpdateWizardButtons();
    // Degrees, D.MMSS when the toleranced feature shows angles so; an empty text gives 0.
    double ReadAngle(const CString& text) const;
    // Inches.
    double ReadLength(const CString& text) const;
    DECLARE_MESSAGE_MAP()
};

class CAngularityLinePage : public CAngularityPageBase {
    DECLARE_DYNCREATE(CAngularityLinePage)
public:
    enum : UINT { IDD = 192 };
    CAngularityLinePage() : CAngularityPageBase(IDD) {}
    BOOL OnWizardFinish() override;

    CString m_strLength, m_strAngle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void SetLabels() override;
    int PendingMask() const override;
    bool TextsComplete() const override;
};

// The pages of a plane and of an axis: two angles in the coordinate planes that hold the datum plane's
// normal, named after it, and a length.
class CAngularityAnglesPage : public CAngularityPageBase {
    DECLARE_DYNAMIC(CAngularityAnglesPage)
public:
    explicit CAngularityAnglesPage(UINT nIDTemplate) : CAngularityPageBase(nIDTemplate) {}

    CString m_strAngle1, m_strAngle2, m_strLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void SetLabels() override;
    int PendingMask() const override;
    // The mask, the angles and the length into the wizard.
    void HandOver();
};

class CAngularityCylPage : public CAngularityAnglesPage {
    DECLARE_DYNCREATE(CAngularityCylPage)
public:
    enum : UINT { IDD = 202 };
    CAngularityCylPage() : CAngularityAnglesPage(IDD) {}
    BOOL OnWizardFinish() override;

protected:
    bool TextsComplete() const override;
};

class CAngularityPlanePage : public CAngularityAnglesPage {
    DECLARE_DYNCREATE(CAngularityPlanePage)
public:
    enum : UINT { IDD = 193 };
    CAngularityPlanePage() : CAngularityAnglesPage(IDD) {}
    BOOL OnWizardFinish() override;

    CString m_strWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool TextsComplete() const override;
};
