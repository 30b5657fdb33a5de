// "Laser Design Scanning Laser Qualification": the page of the stylus wizard that chooses the line laser's
// point density, sensor and exposure before the laser is qualified on the reference sphere.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/propertypage.h"

struct LaserScanSettings;

class CLdiPage : public CPropertyPage {
    DECLARE_DYNCREATE(CLdiPage)
public:
    enum {
        IDD = 828,
        IDC_DENSITY_240 = 5021,
        IDC_DENSITY_480 = 5026,
        IDC_EXPOSURE = 5022,
        IDC_SENSOR_0 = 5036,
        IDC_SENSOR_1 = 5037,
        IDC_SENSOR_AUTO = 5038,
    };
    // The scanner library's parameters the page sends.
    enum { kExposureParameter = 8, kExposureParameter2 = 9, kDensityParameter = 32 };
    enum { kAllSensors = -1 };
    // The exposure the qualification runs with, microseconds.
    static constexpr int kQualificationExposureUs = 5000;

    // On the program's laser settings.
    CLdiPage();
    explicit CLdiPage(LaserScanSettings& settings);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    int m_nDensity = 0;  // 0 for 240, 1 for 480 points per line
    int m_nSensor = 0;
    CString m_strExposure;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    LaserScanSettings& m_settings;
    // The exposure as shown: a text the operator left as it was keeps the setting's full precision.
    CString m_strShownExposure;
};
