// The wizard's own pages: the characteristic and reference, the PCS datum, the angle reference plane and
// the reference length of perpendicularity and parallelism.
#pragma once
#include "ornvik/tolerance/orntolwizard.h"

class COrnTolPage : public COrnTolWizardPage {
    DECLARE_DYNAMIC(COrnTolPage)
public:
    // OnReference takes IDC_REF_PCS to IDC_REF_NUMBER as offsets 0 to 2, so they must stay
    // consecutive. The characteristic radios need only lie between IDC_STRAIGHTNESS and
    // IDC_PERPENDICULARITY, the range in the message map; symmetry lies outside it.
    enum : UINT {
        IDD = 222,
        IDC_FEATURE = 2174,
        IDC_DESCRIPTION = 2175,
        IDC_REF_PCS = 5122,
        IDC_REF_LAST = 5123,
        IDC_REF_NUMBER = 5124,
        IDC_LAST_LABEL = 5108,
        IDC_NUMBER = 5132,
        IDC_STRAIGHTNESS = 2161,
        IDC_FLATNESS = 2162,
        IDC_CIRCULARITY = 2163,
        IDC_CYLINDRICITY = 2164,
        IDC_CONCENTRICITY = 2166,
        IDC_ANGULARITY = 2167,
        IDC_PARALLELISM = 2168,
        IDC_PERPENDICULARITY = 2169,
        IDC_SYMMETRY = 2170,
    };
    COrnTolPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

    // The radio selections, -1 for none.
    int m_nCharacteristicRadio = -1;
    int m_nReferenceRadio = -1;

protected:
    void OnCharacteristic(UINT nID);
    void OnReference(UINT nID);
    void OnNumberChange();
    DECLARE_MESSAGE_MAP()

private:
    void LookUpDatum();
    void RefreshRadios();
    void UpdateCharacteristicButtons();
    void UpdateWizardButtons();

    // Set once the feature texts are in the controls, so that a return to the page does not write
    // them again.
    bool m_bDescribed = false;
};

class COrnTolRefPage : public COrnTolWizardPage {
    DECLARE_DYNAMIC(COrnTolRefPage)
public:
    // The values are scattered, so a radio must be found through the tables and not by an offset.
    enum : UINT { IDD = 191, IDC_X = 1001, IDC_Y = 1002, IDC_Z = 381, IDC_XY = 5180, IDC_ZX = 5181, IDC_YZ = 5182,
                  IDC_ORIGIN = 993 };
    COrnTolRefPage();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

    // The radios that the characteristic, kind and plane character enable, in radio order.
    static void EnabledAxes(int characteristic, int kind, char plane, bool enabled[7]);

    // Index into the radio tables, -1 while the wizard holds no matching axis.
    int m_nRadio = -1;

protected:
    void OnAxis(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateWizardButtons();
};

// Offers the coordinate planes that contain the datum axis. RebuildPages adds it only for the
// angularity of a line against the PCS.
class COrnTolAngRefPage : public COrnTolWizardPage {
    DECLARE_DYNAMIC(COrnTolAngRefPage)
public:
    enum : UINT { IDD = 194, IDC_XY = 5021, IDC_ZX = 5035, IDC_YZ = 5036 };
    COrnTolAngRefPage();

    BOOL OnSetActive() override;

    int m_nRadio = -1;

protected:
    void OnPlane(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CParPerPage : public COrnTolWizardPage {
    DECLARE_DYNAMIC(CParPerPage)
public:
    enum : UINT { IDD = 242, IDC_LENGTH = 5022 };
    CParPerPage();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

    // The raw text of the edit, not yet checked or converted. It is lost when RebuildPages
    // destroys the page.
    CString m_strLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLengthChange();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateWizardButtons();
};
