// The unit toggles, the output suppression, Jump to Feature and the feature listing.
#include "mainwndunits.h"
#include "framework/core/stringtable.h"
#include "jumptofeaturedlg.h"
#include "mainwnd.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
// Switches the display modes, moves the results list to a feature and lists the program's steps.
// The three mode commands share Toggle, which flips one flag, refreshes what depends on it,
// records a step and only then announces the change, so listeners already find the new mode and
// its step. The listing borrows the results window until the same command gives it back.
constexpr UINT kSwitchedToIn = 1189, kSwitchedToMm = 1190, kSwitchedToPolar = 1191, kSwitchedToCartesian = 1192,
               kSwitchedToDecimal = 1195, kSwitchedToDms = 1208;
constexpr UINT kSourcesLabel = 1098;
constexpr int kMostSources = 20;
constexpr UINT kFeaturesBar = 310;
}  // namespace

BEGIN_MESSAGE_MAP(CMainWndUnits, CCmdTarget)
    ON_COMMAND(ID_INCH_METRIC, OnInchMetricToggle)
    ON_COMMAND(ID_CARTESIAN_POLAR, OnCartesianPolarToggle)
    ON_COMMAND(ID_DMS_DECIMAL, OnDmsDecimalToggle)
    ON_COMMAND(ID_OUTPUT_SUPPRESSION, OnToggleOutputSuppression)
    ON_COMMAND_RANGE(ID_JUMP_TO_FEATURE, ID_JUMP_TO_FEATURE, OnJumpToFeature)
    ON_COMMAND_RANGE(ID_RUN_STEPS, ID_RUN_STEPS, OnJumpToFeature)
    ON_COMMAND_RANGE(ID_RUN_TO_FEATURE, ID_RUN_TO_FEATURE, OnJumpToFeature)
    ON_COMMAND(ID_FEATURE_LISTING, OnFeatureListing)
END_MESSAGE_MAP()

void CMainWndUnits::Toggle(DWORD bit, UINT stepWhenSet, UINT stepWhenClear) {
    // The step codes belong to the state after the flip: with Metric clear, the unit command sets
    // the bit and records 1190, and the next call clears it and records 1189.
    m_wnd.m_nLastCommand = 0;
    Bitflags& flags = systemState.generalFlags;
    flags.SetBits(bit, !flags.TestBits(bit));
    const bool set = flags.TestBits(bit);
    // Set before the readout is updated and the step is output, so that both find the precision of
    // the new unit.
    if (bit == Bitflags::Metric) displayPrecision = UnitPrecision(set);
    // The angle format leaves the readout alone; a unit or coordinate switch updates it if one is
    // open.
    if (bit != Bitflags::DMS)
        if (CDroDlg* dro = CDroDlg::s_pActive) dro->UpdateValues();
    RecordSwitchStep(set ? stepWhenSet : stepWhenClear);
    m_document.Announce(DocumentChange::ModesChanged);
    if (bit == Bitflags::Metric && m_wnd.m_MotorBar.IsWindow()) {
        // Filled before the selection, which needs the new entries to be there.
        m_wnd.m_MotorBar.FillBackOffList();
        m_wnd.m_MotorBar.SelectBackOff(backOff);
    }
    m_wnd.Invalidate();
}

void CMainWndUnits::RecordSwitchStep(UINT command) {
    const double value = systemState.generalFlags.TestBits(Bitflags::Brief) ? 1.0 : 0.0;
    // If no step can be created nothing is output, but the mode stays switched.
    if (ent_tp* step = m_steps.CreateCommandStep(command, value, CString())) m_steps.OutputFeature(step, 0, false);
}

void CMainWndUnits::OnInchMetricToggle() { Toggle(Bitflags::Metric, kSwitchedToMm, kSwitchedToIn); }

void CMainWndUnits::OnCartesianPolarToggle() { Toggle(Bitflags::Polar, kSwitchedToPolar, kSwitchedToCartesian); }

void CMainWndUnits::OnDmsDecimalToggle() { Toggle(Bitflags::DMS, kSwitchedToDms, kSwitchedToDecimal); }

void CMainWndUnits::OnToggleOutputSuppression() {
    m_wnd.m_ResultWin.ToggleOutputSuppression();
    m_wnd.Invalidate();
}

// Without DCC a run cannot scroll to a feature while it measures: the jump becomes a run up to it.
void CMainWndUnits::OnJumpToFeature(UINT nID) {
    const bool running = m_document.runStatus.Active();
    // During a run without DCC, 40223 becomes 423 here and so meets the next test, which posts the
    // message instead of opening the dialog.
    if (running && !m_wnd.Settings().IsDccMode()) nID = ID_RUN_TO_FEATURE;
    // With no run active, 423 falls through to the dialog like a plain jump, while 5493 posts in
    // either case.
    if ((nID == ID_RUN_TO_FEATURE && running) || nID == ID_RUN_STEPS) {
        m_wnd.PostMessage(WM_RUN_TO_STEP);
    } else {
        CJumpToFeatureDlg dlg(&m_wnd, m_document.featureCount);
        // A cancel leaves before the tool bar is reloaded.
        if (dlg.DoModal() != IDOK) return;
        m_wnd.m_ResultWin.ScrollListToFeature(dlg.m_nResult);
    }
    m_wnd.ReloadToolBar(kFeaturesBar);
}

void CMainWndUnits::OnFeatureListing() {
    ResultWin& list = m_wnd.m_ResultWin;
    // Tested before the flag flips, so a command given while the list is hidden does not change
    // the listing state.
    if (!list.IsWindow() || !list.IsWindowVisible()) return;
    m_bListing = !m_bListing;
    if (!m_bListing) {
        m_wnd.FillResults(0, 0, 0);
        return;
    }
    list.ResetContent();
    // Held off so that a long program does not repaint for each line. It must be turned on again
    // below on every path, even when there is no program.
    list.SetRedraw(FALSE);
    if (const MainObject* program = m_document.GetProgramObject(1)) {
        // Source references are resolved by id, and the line shows the feature number found for
        // it.
        const auto numberOfId = [program](int id) { return program->GetFeatureNumberById(id); };
        program->ForEachStep([&](const ent_tp& f) {
            CString line = FormatString("Position: %d ", int(f.featureNumber));
            line += FormatString(" [SN:%d] ", int(f.GetUniqueId()));
            line += FormatString(" %d ", int(f.kind));
            line += f.GetDescription(true, true, true, 0, false, false);
            const CString sources = CDataArray::OrEmpty(f.attributes)
                                        .FormatFeatureRefs(kSourcesLabel, kKeySourceFeature, kMostSources, false, numberOfId);
            // A result of one character or none adds nothing to the line.
            if (sources.GetLength() > 1) line += " " + sources;
            list.AddLine(line, false, 0);
            return true;
        });
    }
    list.SetRedraw(TRUE);
    list.Invalidate();
}
