// The main window's commands of how results are expressed and where the results list stands: the unit,
// coordinate and angle-format toggles recorded as program steps, the output suppression, Jump to
// Feature and the diagnostic listing of the program's features.
#pragma once
#include "framework/gui/cmdtarget.h"
#include "framework/gui/messages.h"

class CProgramStepsForParts;

class CInspectionDocument;
class MainWnd;

class CMainWndUnits : public CCmdTarget {
public:
    enum : UINT {
        ID_INCH_METRIC = 10151,
        ID_CARTESIAN_POLAR = 10152,
        ID_DMS_DECIMAL = 10158,
        ID_OUTPUT_SUPPRESSION = 180,
        ID_JUMP_TO_FEATURE = 40223,
        ID_RUN_STEPS = 5493,
        ID_RUN_TO_FEATURE = 423,
        ID_FEATURE_LISTING = 277,
        WM_RUN_TO_STEP = WM_USER + 13,
    };

    // steps: the program, which records the switch as a step.
    CMainWndUnits(MainWnd& wnd, CInspectionDocument& document, CProgramStepsForParts& steps)
        : m_wnd(wnd), m_document(document), m_steps(steps) {}

    void OnInchMetricToggle();
    void OnCartesianPolarToggle();
    void OnDmsDecimalToggle();
    void OnToggleOutputSuppression();
    void OnJumpToFeature(UINT nID);
    void OnFeatureListing();

    bool IsListing() const { return m_bListing; }
    // The program step of a unit, coordinate or angle switch, listed.
    void RecordSwitchStep(UINT command);

private:
    // The toggle of one bit of the current feature flags, recorded as the step of its new state.
    void Toggle(DWORD bit, UINT stepWhenSet, UINT stepWhenClear);

    MainWnd& m_wnd;
    CInspectionDocument& m_document;
    CProgramStepsForParts& m_steps;
    bool m_bListing = false;

    DECLARE_MESSAGE_MAP()
};
