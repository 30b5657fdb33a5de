/*
 * Shows the laser's point density, sensor and exposure on one wizard page and stores them when the
 * operator goes on. OnSetActive copies the bound settings into the members and then into the
 * controls; OnWizardNext reads them back, checks an edited exposure, stores the values and sends
 * parameters through laserSet when that callback is set. The settings are held by reference and
 * must outlive the page. Going back stores nothing.
 */
#include "ornvik/autofeature/ldipage.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/laserscansettings.h"

IMPLEMENT_DYNCREATE(CLdiPage, CPropertyPage)

namespace {
constexpr UINT IDS_LDI_CAPTION = 8280001, IDS_EXPOSURE_OUT_OF_RANGE = 551;
constexpr int kQualifyPage = 4048, kQualificationPage = 485;
constexpr int kDensityCodeLow = 2, kDensityCodeHigh = 3;
constexpr int kExposureDecimals = 4;

using P = CLdiPage;
// DDX_Radio numbers the buttons of a group from the one with WS_GROUP, so the order of the entries
// here fixes the values of m_nDensity and m_nSensor.
const CDialogTemplateRegistration kTemplate(
    {P::IDD,
     "Laser Design Scanning Laser Qualification",
     260,
     130,
     {
         {DlgItemKind::GroupBox, -1, "Point Density", 7, 7, 110, 44},
         {DlgItemKind::RadioButton, P::IDC_DENSITY_240, "240 pps", 14, 20, 90, 10, WS_GROUP},
         {DlgItemKind::RadioButton, P::IDC_DENSITY_480, "480 pps", 14, 34, 90, 10},
         {DlgItemKind::GroupBox, -1, "Sensor", 130, 7, 120, 58},
         {DlgItemKind::RadioButton, P::IDC_SENSOR_0, "Sensor 0", 137, 20, 100, 10, WS_GROUP},
         {DlgItemKind::RadioButton, P::IDC_SENSOR_1, "Sensor 1", 137, 34, 100, 10},
         {DlgItemKind::RadioButton, P::IDC_SENSOR_AUTO, "Auto-Select", 137, 48, 100, 10},
         {DlgItemKind::LText, -1, "Exposure Setting :", 7, 78, 70, 10},
         {DlgItemKind::Edit, P::IDC_EXPOSURE, "", 80, 76, 60, 12},
     }});
}  // namespace

CLdiPage::CLdiPage() : CLdiPage(TheLaserScanSettings()) {}

CLdiPage::CLdiPage(LaserScanSettings& settings) : CPropertyPage(IDD, IDS_LDI_CAPTION), m_settings(settings) {}

void CLdiPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_DENSITY_240, m_nDensity);
    DDX_Radio(pDX, IDC_SENSOR_0, m_nSensor);
    DDX_Text(pDX, IDC_EXPOSURE, m_strExposure);
}

BOOL CLdiPage::OnSetActive() {
    const BOOL result = CPropertyPage::OnSetActive();
    m_nDensity = m_settings.density == LaserScanSettings::kLowDensity ? 0 : 1;
    m_nSensor = m_settings.sensor;
    m_strExposure = FormatString("%.*lf", kExposureDecimals, m_settings.exposure);
    // OnWizardNext compares against this text: a setting of 0.00123 shows as 0.0012 and, left
    // alone, stays 0.00123.
    m_strShownExposure = m_strExposure;
    UpdateData(FALSE);
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return result;
}

LRESULT CLdiPage::OnWizardBack() { return kQualifyPage; }

LRESULT CLdiPage::OnWizardNext() {
    UpdateData(TRUE);
    // Starts from the stored value, which an untouched text leaves in place without parsing or a
    // range check.
    double exposure = m_settings.exposure;
    if (m_strExposure != m_strShownExposure &&
        (!AfxParseWholeDouble(m_strExposure, exposure) || exposure < LaserScanSettings::kMinExposure ||
         exposure > LaserScanSettings::kMaxExposure)) {
        AfxMessageBox(AfxLoadString(IDS_EXPOSURE_OUT_OF_RANGE).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // Returning -1 keeps the wizard on this page; the settings have not been changed yet.
        return -1;
    }
    m_settings.density = m_nDensity == 1 ? LaserScanSettings::kHighDensity : LaserScanSettings::kLowDensity;
    // No choice shown (a stored selection outside the three) keeps the stored one.
    if (m_nSensor >= 0) m_settings.sensor = m_nSensor;
    m_settings.exposure = exposure;
    if (m_settings.laserSet) {
        // The laser gets the fixed qualification exposure here, while the operator's value goes
        // only into the settings.
        m_settings.laserSet(kAllSensors, kExposureParameter, kQualificationExposureUs);
        m_settings.laserSet(kAllSensors, kExposureParameter2, kQualificationExposureUs);
        m_settings.laserSet(kAllSensors, kDensityParameter,
                            m_settings.density == LaserScanSettings::kHighDensity ? kDensityCodeHigh : kDensityCodeLow);
    }
    return kQualificationPage;
}
