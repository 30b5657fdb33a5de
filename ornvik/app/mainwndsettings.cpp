// The main window's measuring settings: loaded at creation and at each new inspection, saved at the end.
#include <algorithm>
#include <cstdlib>
#include "framework/core/oneof.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dateformat.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "mainwndsettings.h"
#include "ornvik.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/probe/probepart.h"
#include "ornvik/probe/stylusdb.h"

namespace {
// Section names are part of the stored format. With a changed spelling the existing values are no
// longer found and loading falls back to the defaults.
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr const char* kDcc = "DCC Settings";
constexpr const char* kComp = "COMP SETTINGS";
constexpr const char* kProbe = "PROBE SYSTEM";
constexpr const char* kDigital = "Digital Options";
constexpr UINT IDS_SETTINGS_REPLACED = 4100201, IDS_SETTINGS_BROKEN_HEADERS = 4100202, IDS_SETTINGS_COPY = 4100203;

// Cleared from the option word just before it is saved, so this bit does not carry over to the
// next session.
constexpr DWORD kTransientOption = 0x10;
// These two bits are cleared together whenever automatic direction cannot be used; the bit that is
// tested for it is AutoDirectionActive, which stays untouched.
constexpr DWORD kAutoDirectionBits = CMMflags::AutoDirectionAvailable | CMMflags::OrnMagic;
// Masks within the general flag word. The default word 8400 is 0x20D0 and has none of these four
// bits set.
constexpr DWORD kMetric = 0x1, kPolar = 0x2, kClearedAtLoad = 0x4, kDms = 0x800;

double GetDouble(const char* section, const char* key, double def) {
    return COrnvikApp::GetProfileDouble(section, key, def);
}
void WriteDouble(const char* section, const char* key, double value) {
    COrnvikApp::WriteProfileDouble(section, key, value);
}
int GetInt(const char* section, const char* key, int def) { return AfxGetProfile().GetProfileInt(section, key, def); }
void WriteInt(const char* section, const char* key, int value) { AfxGetProfile().WriteProfileInt(section, key, value); }

// Defaults of the five tolerance columns: lengths in inches, angles in degrees.
struct ColumnDefaults {
    // Magnitudes without sign; ColumnDefault negates them for the minus keys.
    double axis, radial, angle, geometric;
    int metric, inch, angular;
};
// The row index is the number that replaces %d in the profile keys, so rows must not be reordered.
// Column 0 is loaded and saved like the others, but the selected column is held to 1 through 4.
constexpr ColumnDefaults kColumns[kToleranceColumns] = {
    {0.003984063745, 0.005905511811, 0.5, 0.003984063745, 2, 3, 2},
    {0.001968503937, 0.005905511811, 0.5, 0.001968503937, 3, 5, 3},
    {0.01, 0.005, 1.0, 0.01, 3, 2, 1},
    {0.005, 0.002, 0.5, 0.01, 3, 4, 3},
    {0.005, 0.002, 0.5, 0.01, 4, 4, 4},
};

// The thirteen double keys of a column in key order, each with its place in DefaultTolerances.
struct ColumnKey {
    // Takes the column number, so column 2 gives "+Tol X Axis 2".
    const char* format;
    double DefaultTolerances::*value;
};
// The order carries meaning for ColumnDefault: even places are plus and odd places minus, 0 to 7
// use the axis default, 8 and 9 the radial one, 10 and 11 the angle, and 12 the geometric one. A
// key inserted in the middle would shift the defaults of those after it.
constexpr ColumnKey kColumnKeys[] = {
    {"+Tol X Axis %d", &DefaultTolerances::plusX},
    {"-Tol X Axis %d", &DefaultTolerances::minusX},
    {"+Tol Y Axis %d", &DefaultTolerances::plusY},
    {"-Tol Y Axis %d", &DefaultTolerances::minusY},
    {"+Tol Z Axis %d", &DefaultTolerances::plusZ},
    {"-Tol Z Axis %d", &DefaultTolerances::minusZ},
    {"+Tol of Diameters %d", &DefaultTolerances::plusDiameter},
    {"-Tol of Diameters %d", &DefaultTolerances::minusDiameter},
    {"+Tol of Radial %d", &DefaultTolerances::plusRadial},
    {"-Tol of Radial %d", &DefaultTolerances::minusRadial},
    {"+Tol of Angles %d", &DefaultTolerances::plusAngle},
    {"-Tol of Angles %d", &DefaultTolerances::minusAngle},
    {"OrnTol %d", &DefaultTolerances::geometric},
};

// Finds the default from the key's place alone. Column 3, key 9 is "-Tol of Radial 3": 9 is below
// 10, so the radial 0.002 is taken, and 9 is odd, so the result is -0.002. Place 12 is answered
// first because it would otherwise fall into the angle group.
double ColumnDefault(int column, int keyIndex) {
    const ColumnDefaults& d = kColumns[column];
    if (keyIndex == 12) return d.geometric;
    double plus = keyIndex < 8 ? d.axis : keyIndex < 10 ? d.radial : d.angle;
    return keyIndex % 2 ? -plus : plus;
}

// Stored as a double, which holds all 32 bits of the word exactly, while a signed int would turn a
// set top bit into a negative number.
void WriteOptionWord() { WriteDouble(kSystem, "cflags", double(systemState.machineFlags.GetWord())); }

// Each key has its own default, so a profile that holds only part of a column still gives a
// complete one.
void LoadToleranceColumns() {
    for (int n = 0; n < kToleranceColumns; ++n) {
        for (int k = 0; k < int(std::size(kColumnKeys)); ++k)
            defaultTolerances[n].*kColumnKeys[k].value =
                GetDouble(kSystem, FormatString(kColumnKeys[k].format, n).c_str(), ColumnDefault(n, k));
        metricPrecision[n] = GetInt(kSystem, FormatString("Metric Precision %d", n).c_str(), kColumns[n].metric);
        inchPrecision[n] = GetInt(kSystem, FormatString("Inch Precision %d", n).c_str(), kColumns[n].inch);
        anglePrecision[n] = GetInt(kSystem, FormatString("Angle Precision %d", n).c_str(), kColumns[n].angular);
    }
}

}  // namespace

// Uses the same table as the load, so the result equals loading from a profile without any of
// these keys.
void ResetToleranceColumns() {
    for (int n = 0; n < kToleranceColumns; ++n) {
        for (int k = 0; k < int(std::size(kColumnKeys)); ++k)
            defaultTolerances[n].*kColumnKeys[k].value = ColumnDefault(n, k);
        metricPrecision[n] = kColumns[n].metric;
        inchPrecision[n] = kColumns[n].inch;
        anglePrecision[n] = kColumns[n].angular;
    }
}

// Builds its key names from the same table and formats as LoadToleranceColumns; a change on one
// side must be made on the other.
void SaveToleranceColumns() {
    for (int n = 0; n < kToleranceColumns; ++n) {
        for (const ColumnKey& key : kColumnKeys)
            WriteDouble(kSystem, FormatString(key.format, n).c_str(), defaultTolerances[n].*key.value);
        WriteInt(kSystem, FormatString("Metric Precision %d", n).c_str(), metricPrecision[n]);
        WriteInt(kSystem, FormatString("Inch Precision %d", n).c_str(), inchPrecision[n]);
        WriteInt(kSystem, FormatString("Angle Precision %d", n).c_str(), anglePrecision[n]);
    }
}

// The three laser members are bound as references to the shared laser scan settings, so loading or
// assigning them here changes the values for their other users as well.
CMainWndSettings::CMainWndSettings(CFeatureHost& host, CStagera& stagera, CProbePart& probe)
    : m_dExposure(TheLaserScanSettings().exposure),
      m_nSensor(TheLaserScanSettings().sensor),
      m_nDensity(TheLaserScanSettings().density),
      m_Host(host),
      m_Stagera(stagera),
      m_Probe(probe) {}

int CMainWndSettings::InterfaceType() { return m_Stagera.InterfaceType(); }

// The system group must come first, because it loads the machine flags that the DCC group tests
// and trims. The report comes last so that one message covers the reads of all four groups.
void CMainWndSettings::Load() {
    LoadSystemSettings();
    LoadDccSettings();
    LoadCompSettings();
    LoadProbeSystemSettings();
    ReportUnusableSettings();
}

// The groups write fewer keys than they read: Max Limit, Location Test and Size Test, for example,
// are loaded but not written back here.
void CMainWndSettings::Save() {
    SaveSystemSettings();
    SaveProbeSystemSettings();
    SaveCompSettings();
    SaveDccSettings();
}

// Takes the collected problems out of the profile and returns at once when there are none, so an
// ordinary start shows no message.
void CMainWndSettings::ReportUnusableSettings() {
    CProfile& profile = AfxGetProfile();
    const CProfile::Problems problems = profile.TakeProblems();
    if (!problems.Any()) return;
    // Puts a line break before each item except the first, so "a" and "b" become two lines with no
    // break at the end.
    auto lines = [](const std::vector<CString>& items) {
        CString text;
        for (const CString& item : items) text += (text.IsEmpty() ? "" : "\n") + item;
        return text;
    };
    CString text;
    if (!problems.replacedKeys.empty())
        text = AfxFormatStringId(IDS_SETTINGS_REPLACED, profile.GetPath().c_str(), lines(problems.replacedKeys).c_str());
    if (!problems.brokenHeaders.empty()) {
        // The blank line is added only when the replaced keys have already produced a paragraph.
        if (!text.IsEmpty()) text += "\n\n";
        text += AfxFormatStringId(IDS_SETTINGS_BROKEN_HEADERS, profile.GetPath().c_str(),
                                  lines(problems.brokenHeaders).c_str());
    }
    if (!problems.copyPath.IsEmpty()) text += "\n\n" + AfxFormatStringId(IDS_SETTINGS_COPY, problems.copyPath.c_str());
    // The log gets the text on a single line, while the message box below keeps the paragraphs.
    CString logged = text;
    logged.Replace("\n", " ");
    m_Host.WriteTraceLog(LOG_SYSTEM, logged, "MainWnd::LoadSettings", 0, 0);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Begins with values that have no key of their own and start afresh at each load, then reads the
// profile, and last trims the automatic direction bits to the connected interface.
void CMainWndSettings::LoadSystemSettings() {
    m_Host.header.inspectionDate = FormatNow(kDateTime);
    systemState.approachDir1 = '5';
    systemState.workingPlane = '3';
    m_Host.runStatus.Clear();
    systemState.logFlags.SetWord(0);
    ExchangeDigitalOptions(TRUE);

    maxLimit = GetDouble(kSystem, "Max Limit", 100000000.0);
    systemState.beeperOn = COrnvikApp::GetProfileBool(kSystem, "Beeper On", true);
    systemState.displayHits = COrnvikApp::GetProfileBool(kSystem, "Display Hits", true);  // read by the graphics
    // Read as a whole word first; the uom, dms and pol keys below then overwrite their own bits,
    // so those keys win over the word.
    systemState.generalFlags.SetWord(DWORD(GetInt(kSystem, "default settings", 8400)));
    dateOrder = GetInt(kSystem, "date format", 0);
    // A nonzero value replaces the option word once. It is written to "cflags" and the request is
    // zeroed, all before "cflags" is read further down. With 5 stored here, "cflags" becomes 5,
    // the later read returns 5, and the next start finds no request.
    if (int replacement = GetInt(kSystem, "cflags settings", 0)) {
        systemState.machineFlags = DWORD(replacement);
        WriteOptionWord();
        WriteInt(kSystem, "cflags settings", 0);
    }
    m_Host.header.companyName = AfxGetProfile().GetProfileString(kSystem, "Rprt Comp Name", "");  // read by the reports
    m_Host.reportState.ootMessageFlag = GetInt(kSystem, "OOT Msg Flag", 0);
    systemState.tolerancingOn = COrnvikApp::GetProfileBool(kSystem, "Tol", false);
    Bitflags& general = systemState.generalFlags;
    general.SetBits(kMetric, COrnvikApp::GetProfileBool(kSystem, "uom", 0));
    general.SetBits(kDms, COrnvikApp::GetProfileBool(kSystem, "dms", 0));
    general.SetBits(kPolar, COrnvikApp::GetProfileBool(kSystem, "pol", 0));
    general.SetBits(kClearedAtLoad, false);
    systemState.displayOn = COrnvikApp::GetProfileBool(kSystem, "Display", false);  // read by the graphics
    m_bVector = COrnvikApp::GetProfileBool(kSystem, "Vector", false);
    systemState.machineFlags = CMMflags::WordFromProfileValue(GetDouble(kSystem, "cflags", CMMflags::kProfileDefault));
    // The capture of IPs never survives a restart; the control window switches it on.
    systemState.machineFlags.SetBits(CMMflags::AutoIpAvailable, false);
    m_Host.useDefaultPath = COrnvikApp::GetProfileBool(kSystem, "Use Default Path", false);
    m_bUseProgViewer = COrnvikApp::GetProfileBool(kSystem, "Use Prog Viewer", false);
    multipointErrorLimit = GetDouble(kSystem, "Multipoint Error Limit", 0.001);
    locationTest = GetDouble(kSystem, "Location Test", 0.0);
    sizeTest = GetDouble(kSystem, "Size Test", 0.0);
    systemState.useOotError = GetInt(kSystem, "Use OOT Error", 1);
    ornMagicErrorLimit = GetDouble(kSystem, "OrnMagic Error Limit", 0.005);
    // The lower limit keeps a stored zero or negative value from getting through: 0 becomes 0.01,
    // while a missing key gives 0.1.
    m_dIpGeneration = std::max(GetDouble(kSystem, "IP Generation", 0.1), 0.01);
    m_dPositionalTolerance = GetDouble(kSystem, "Positional Tolerance", 0.002);
    // These three keys sit in the probe section and are written by SaveProbeSystemSettings,
    // although they are loaded with this group.
    m_dExposure = GetDouble(kProbe, "Exposure", 0.008333333333333);
    m_nSensor = GetInt(kProbe, "Sensor", 0);
    m_nDensity = GetInt(kProbe, "Density", 240);
    LoadToleranceColumns();
    toleranceColumn = GetInt(kSystem, "Tol Col", 4);
    // A value out of range goes to column 4 and not to the nearest limit, so a stored 0 also gives
    // 4.
    if (toleranceColumn < 1 || toleranceColumn > 4) toleranceColumn = 4;
    systemState.inspectionDir =
        AfxGetProfile().GetProfileString(kSystem, "Default Inspection Dir", AfxGetDefaultInspectionFolder().c_str());
    systemState.systemDir = AfxGetSystemFolder();
    // The logs, the stylus database and the recovery copy are written there from the start on.
    for (const CString& folder : {systemState.systemDir, systemState.inspectionDir})
        if (!AfxEnsureFolder(folder)) TRACE("folder %s cannot be created\n", folder.c_str());

    int type = InterfaceType();
    CMMflags& options = systemState.machineFlags;
    // The bits survive only for a listed interface type with AutoDirectionActive set. This list is
    // wider than the one in LoadDccSettings: type 1 passes here, but loses the bits there because
    // it has no DCC.
    bool keepAutoDirection = IsOneOf(type, {1, 3, 4, 5, 6, 10, 11, 12, 14, 15, 16, 17, 35, 101}) &&
                             options.TestBits(CMMflags::AutoDirectionActive);
    if (!keepAutoDirection) options.SetBits(kAutoDirectionBits, false);
    m_bInterface35 = type == 35;
}

// The transient bit is cleared in the live word, not in a copy, and this must come before
// WriteOptionWord stores it.
void CMainWndSettings::SaveSystemSettings() {
    systemState.machineFlags.SetBits(kTransientOption, false);
    WriteInt(kSystem, "Variable Precision", displayPrecision);
    COrnvikApp::WriteProfileBool(kSystem, "Beeper On", int(systemState.beeperOn));
    COrnvikApp::WriteProfileBool(kSystem, "Display Hits", int(systemState.displayHits));
    WriteOptionWord();
    WriteDouble(kSystem, "Multipoint Error Limit", multipointErrorLimit);
    WriteInt(kSystem, "Use OOT Error", systemState.useOotError);
    COrnvikApp::WriteProfileBool(kSystem, "Display", int(systemState.displayOn));
    WriteInt(kSystem, "OOT Msg Flag", m_Host.reportState.ootMessageFlag);
    WriteInt(kSystem, "date format", dateOrder);
    COrnvikApp::WriteProfileBool(kSystem, "Vector", m_bVector);
    COrnvikApp::WriteProfileBool(kSystem, "Use Default Path", int(m_Host.useDefaultPath));
    COrnvikApp::WriteProfileBool(kSystem, "Use Prog Viewer", m_bUseProgViewer);
    SaveToleranceColumns();
    WriteInt(kSystem, "Tol Col", toleranceColumn);
}

// Reads the stored choice first and then fits it to the interface type. It relies on the machine
// flags already loaded by LoadSystemSettings.
void CMainWndSettings::LoadDccSettings() {
    m_bDcc = GetInt(kDcc, "DCC", 0);
    // Taken before the availability check below can clear m_bDcc, so the two options that depend
    // on it follow the stored choice.
    const bool dccSet = m_bDcc != 0;
    systemState.motionTest = COrnvikApp::GetProfileBool(kDcc, "Motion Test", 1);
    standOff = GetDouble(kDcc, "StandOff", 0.2);
    // Kept in the system section, unlike its neighbours.
    vecPointStandOff = GetDouble(kSystem, "Vec Point SO", 0.15);
    overTravel = GetDouble(kDcc, "OverTravel", 0.1);
    traverseSpeed = GetDouble(kDcc, "Traverse Speed", 10.0);
    probingSpeed = GetDouble(kDcc, "Probing Speed", 0.2);
    systemState.blending = COrnvikApp::GetProfileBool(kDcc, "Blending", 0);
    m_bMotionRibbon = dccSet && COrnvikApp::GetProfileBool(kDcc, "Motion Ribbon", false);
    m_bUseIpTest = dccSet && COrnvikApp::GetProfileBool(kDcc, "Use IP Test", false);
    backOff = GetDouble(kDcc, "Back Off", 0.2);

    int type = InterfaceType();
    CMMflags& options = systemState.machineFlags;
    m_bDccAvailable = IsOneOf(type, {4, 6, 10, 11, 12, 17, 35});
    if (type == 35) m_bInterface35 = TRUE;
    if (!m_bDccAvailable || !options.TestBits(CMMflags::AutoDirectionActive)) options.SetBits(kAutoDirectionBits, false);
    // Must precede the copy to the host, so that the document sees the mode in effect. With type 1
    // and a stored DCC of 1, both end up 0, and the next save stores that 0.
    if (!m_bDccAvailable) m_bDcc = 0;
    m_Host.dccSetting = m_bDcc;
    if (m_bDcc) m_nPointDwell = 0;
    // Updated only when DCC is available; otherwise it keeps its earlier value, which is why
    // DccRunsAvailable tests availability as well.
    if (m_bDccAvailable) m_bDccOffWhileAvailable = m_bDcc == 0;
}

void CMainWndSettings::SaveDccSettings() {
    WriteInt(kDcc, "DCC", m_bDcc);
    COrnvikApp::WriteProfileBool(kDcc, "Motion Test", systemState.motionTest);
    WriteDouble(kDcc, "StandOff", standOff);
    WriteDouble(kDcc, "OverTravel", overTravel);
    WriteDouble(kDcc, "Traverse Speed", traverseSpeed);
    WriteDouble(kDcc, "Probing Speed", probingSpeed);
    COrnvikApp::WriteProfileBool(kDcc, "Blending", systemState.blending);
    COrnvikApp::WriteProfileBool(kDcc, "Motion Ribbon", m_bMotionRibbon);
    COrnvikApp::WriteProfileBool(kDcc, "Use IP Test", m_bUseIpTest);
    WriteDouble(kDcc, "Back Off", backOff);
}

namespace {
// The spelling is that of the stored keys and must stay, or saved factors would be lost. The order
// X, Y, Z, A matches the indexes of m_dAxisComp.
constexpr const char* kAxisCompKeys[4] = {"X Axis Liner Error Comp", "Y Axis Liner Error Comp",
                                          "Z Axis Liner Error Comp", "A Axis Liner Error Comp"};
}  // namespace

// A missing factor becomes 1.0, which leaves the axis unscaled.
void CMainWndSettings::LoadCompSettings() {
    for (int a = 0; a < 4; ++a) {
        m_dAxisComp[a] = GetDouble(kComp, kAxisCompKeys[a], 1.0);
        // A zero factor would wipe out a linear axis; the rotary factor is taken as stored.
        if (a < 3 && m_dAxisComp[a] == 0.0) m_dAxisComp[a] = 1.0;
    }
    // Read before the tables are loaded, because LoadLinearErrorTables tests the mode again.
    m_nCompMode = GetInt(kComp, "Mode", 0);
    if (m_nCompMode == 1) LoadLinearErrorTables();
}

// Writes the factors in use, so a linear factor of zero that the load replaced is stored as 1.0.
void CMainWndSettings::SaveCompSettings() {
    for (int a = 0; a < 4; ++a) WriteDouble(kComp, kAxisCompKeys[a], m_dAxisComp[a]);
    WriteInt(kComp, "Mode", m_nCompMode);
}

// Restores the rack and returns the stored head model, or -1 when none is stored. Load does not
// use the result.
int CMainWndSettings::LoadProbeSystemSettings() {
    m_Probe.Rack().LoadState();
    m_nPointDwell = GetInt(kSystem, "Point Dwell", 0);
    int model = GetInt(kProbe, "Probe Head Model", -1);
    // Both ends count, so 17, 18 and 19 set the flag and the -1 of a missing key does not.
    m_bHeadModelIndexing = model >= 17 && model <= 19;
    return model;
}

void CMainWndSettings::SaveProbeSystemSettings() {
    m_Probe.Rack().SaveState();
    WriteDouble(kProbe, "Exposure", m_dExposure);
    WriteInt(kProbe, "Sensor", m_nSensor);
    WriteInt(kProbe, "Density", m_nDensity);
}

// Loads when the argument is true and saves otherwise. SetDigitalIO must have been called before
// either, since the pointer starts as null and is used without a test.
void CMainWndSettings::ExchangeDigitalOptions(BOOL bLoad) {
    DigitalIOFlags& flags = *m_digitalIO;
    if (bLoad) {
        flags.SetValue(DWORD(GetInt(kDigital, "Flags", 0)));
        return;
    }
    WriteInt(kDigital, "Flags", int(flags.GetValue()));
    // This key and the next repeat two bits of the flag word as 1 or 0. Loading reads only
    // "Flags", so editing these two in the profile changes nothing here.
    WriteInt(kDigital, "9800", (flags.GetValue() & DigitalIOFlags::Installed) ? 1 : 0);
    WriteInt(kDigital, "9801", (flags.GetValue() & DigitalIOFlags::Active) ? 1 : 0);
}

// Tests the mode itself because it can also be called from outside through the interface. A failed
// load is shown to the user but not returned, so the caller cannot tell.
void CMainWndSettings::LoadLinearErrorTables() {
    if (m_nCompMode != 1) return;
    CString message;
    if (!linearComp.LoadTables(CLinearErrorFile(), message)) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
