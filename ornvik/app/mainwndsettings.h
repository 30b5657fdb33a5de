// The main window's measuring settings: the values it keeps in the profile and the code that loads and
// saves them, group by group.
#pragma once
#include "framework/core/types.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/measure/hitsettingsformeasure.h"
#include "ornvik/construct/settingsforconstruct.h"
#include "ornvik/graphics/settingsforgraphics.h"

class CFeatureHost;
class CProbePart;
class CStagera;
class DigitalIOFlags;

// The five default tolerance columns in memory: written to the profile in their key order, or set back to
// the start-up defaults without touching the profile.
void SaveToleranceColumns();
void ResetToleranceColumns();

class CMainWndSettings : public CSettingsForMachine,
                         public CHitSettingsForMeasure,
                         public CSettingsForGraphics,
                         public CSettingsForConstruct {
public:
    // The host's fields, the interface type and the rack are reached while loading, never at construction.
    CMainWndSettings(CFeatureHost& host, CStagera& stagera, CProbePart& probe);

    // The four groups in their loading order, then the settings that could not be used.
    void Load();
    void Save();

    void LoadSystemSettings();
    void LoadDccSettings();
    void LoadCompSettings();
    // The probe head model.
    int LoadProbeSystemSettings();
    // The settings read so far that could not be used: said once, in the system log and one message.
    void ReportUnusableSettings();
    void SaveSystemSettings();
    void SaveProbeSystemSettings();
    void SaveCompSettings();
    void SaveDccSettings();
    void LoadLinearErrorTables() override;
    void ExchangeDigitalOptions(BOOL bLoad);
    // The machine's digital lines, whose options are kept with the settings.
    void SetDigitalIO(DigitalIOFlags& lines) { m_digitalIO = &lines; }

    int m_bDcc = 0;
    bool IsDccMode() const override { return m_bDcc != 0; }
    bool HitsInMillimetres() const override { return m_bInterface35 != FALSE; }
    bool ApproachReversed() const override { return m_bVector != FALSE; }
    bool UseIpTest() const override { return m_bUseIpTest != FALSE; }
    BOOL m_bMotionRibbon = FALSE;
    BOOL m_bUseIpTest = FALSE;
    BOOL m_bVector = FALSE;
    BOOL m_bUseProgViewer = FALSE;  // read by the program-step viewer of the automatic run
    BOOL m_bInterface35 = FALSE;
    BOOL m_bDccAvailable = FALSE;
    bool IsDccAvailable() const override { return m_bDccAvailable != 0; }
    BOOL m_bDccOffWhileAvailable = FALSE;  // read by the DCC page of the system options
    BOOL m_bHeadModelIndexing = FALSE;     // read by the stylus change of the probe system
    BOOL m_bResultsOnly = FALSE;
    bool IsResultsOnly() const override { return m_bResultsOnly != FALSE; }
    double m_dIpGeneration = 0.1;
    double m_dPositionalTolerance = 0.002;   // read by the tolerance pages
    // The line laser's settings, held where the laser page, the stylus selection and the scans meet.
    double& m_dExposure;
    int& m_nSensor;
    int& m_nDensity;
    double m_dAxisComp[4] = {1.0, 1.0, 1.0, 1.0};  // X, Y, Z, A
    int m_nCompMode = 0;
    int m_nPointDwell = 0;

    bool IsDccOn() const override { return IsDccMode(); }
    int PointDwellMs() const override { return m_nPointDwell; }
    int& CompMode() override { return m_nCompMode; }
    double* AxisFactors() override { return m_dAxisComp; }
    void SaveDigitalOptions() override { ExchangeDigitalOptions(FALSE); }
    void SetResultsOnly(bool on) override { m_bResultsOnly = on; }

private:
    int InterfaceType();

    CFeatureHost& m_Host;
    DigitalIOFlags* m_digitalIO = nullptr;
    CStagera& m_Stagera;
    CProbePart& m_Probe;
};
