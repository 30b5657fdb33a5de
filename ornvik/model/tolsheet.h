// The "Feature Tolerance" sheet of a feature: which tolerance pages it gets, and the hooks through which
// the model reaches the sheet, the edit history and the profile band dialog without linking a window
// library, the tolerance pages or the application.
#pragma once
#include <functional>
#include <vector>
#include "framework/core/cstring.h"

class ent_tp;
struct CRuntimeClass;

// What every tolerance page offers the sheet builder besides being a property page.
class CFeatureTolerancePage {
public:
    virtual ~CFeatureTolerancePage() = default;
    // Runs before the page has a window.
    virtual void SetFeature(ent_tp* feature) = 0;
};

// Tolerance pages register their runtime classes here, so the sheet creates them by class name.
void RegisterTolerancePage(const CRuntimeClass* cls);
const CRuntimeClass* FindTolerancePage(const char* className);

class CTolerancePageRegistration {
public:
    explicit CTolerancePageRegistration(const CRuntimeClass* cls) { RegisterTolerancePage(cls); }
};

// The choice for one feature: the page classes in the order they are added.
struct ToleranceSheetChoice {
    std::vector<const char*> pages;
    bool profileBand = false;  // the vector-point profile band dialog instead of a sheet
    bool noHistory = false;    // ends at once, without the "Edit Tolerance" entry
};
ToleranceSheetChoice ChooseTolerancePages(const ent_tp& feature);

// The values the profile band dialog gets in inches and hands back in display units.
struct ProfileBandValues {
    double unitFactor = 1.0;
    double bandPlus = 0.0, bandMinus = 0.0;
    double sizePlus = 0.0, sizeMinus = 0.0;
    CString number;
    CString actual[3];
    double nominal[3] = {0.0, 0.0, 0.0};
    int featureCount = 1;  // above 1: the nominals are not shown and not taken
};
// The band into row G and the size limits into row R of the feature; the nominals into X, Y and Z when
// asked.
void ApplyProfileBand(ent_tp& f, const ProfileBandValues& v, bool nominals);

// What the whisker-plot band dialog edits of a feature: the band (display units) and the whisker length,
// the control fraction, the clipping filter and the switches its attributes keep.
struct ProfileBandEdit {
    double band[3] = {0.001, -0.001, 200.0};
    double control = 0.0;
    double filter = 0.0;
    bool analysis = false, disks = false, filtering = false, whiskers = false, onlyOot = false, report = false;
};

struct ToleranceSheetHooks {
    // Shows the captioned sheet with the registered pages of these names, bound to the feature.
    std::function<void(const char* caption, ent_tp& feature, const std::vector<const char*>& pages)> showSheet;
    // Enters the line in the open edit-history window; nothing while the window is closed.
    std::function<void(const CString& line)> recordEdit;
    // Runs the profile band dialog; true on OK, with the values as the operator left them.
    std::function<bool(ProfileBandValues& values)> runProfileBand;
    // Runs the whisker-plot band dialog; true on OK, with the values the operator left.
    std::function<bool(ProfileBandEdit& edit)> runBandDialog;
};
// Returns the previous hooks.
ToleranceSheetHooks SetToleranceSheetHooks(ToleranceSheetHooks hooks);

class CDataArray;
// Edits the whisker-plot band kept under key 461 of the feature's attributes (0.001, -0.001 and 200 when
// there is none), in millimetres for a metric feature, with its control fraction, clipping filter and
// switches. False, with the attributes unchanged, when the dialog is cancelled or not available.
bool EditProfileBand(CDataArray& attributes, bool metric);
