// The feature commands of the results window: each applies one change to every picked step in picking
// order; a refused step ends the walk and the steps before it keep their change.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/model/programstepsforparts.h"
#include "programforresults.h"
#include "resulthost.h"
#include "resultwin.h"
#include "resultwincommands.h"

using namespace resultcmd;

namespace {
// Wires the list's menu commands to handlers and carries them out on the picked steps.
// OnFeatureCommand turns each pick into a step and hands it to ApplyFeatureCommand, which leaves
// data-point, editor and dialog ids to their own Apply methods and treats the others in its
// switch. The answer comes back as a Step cast to int and decides whether the walk goes on, while
// a shared refresh flag gathers whether the list must be rebuilt. Handlers such as OnSwitchDiaRad
// close the profiler before the walk and refresh the list after it. OnCopyAndAppend bypasses the
// walk, because it asks for one count for all its sources.
constexpr UINT IDS_EDIT_FEATURE_CHARACTERISTICS = 10124, IDS_SWITCH_DIA_RAD = 318, IDS_POOR_SOLUTION = 975;
// Stored in methodId when a boundary command is repeated on a plane, so a cleared boundary still
// records which side it had.
constexpr int kClearedUpper = 557, kClearedLower = 558;
// These numbers select the fit in FitCircleToExtremePoints and are then stored under
// kKeySpecialCircle, so changing one also changes what stored steps mean.
constexpr int kFitMaxInscribed = 1008, kFitMinInscribed = 1009;
// The counterpart of kSwitchArc under kKeyArcReport; the arc command flips the attribute between
// the two values.
constexpr int kFullCircle = 10054;
// The tolerance row that SwitchDiaRad rescales when a size changes between radius and diameter.
constexpr int kRowSize = 3;
constexpr UINT IDS_REQUIRED_HITS_PROMPT = 773, IDS_NUMBER_OF_HITS = 1136, IDS_OFFSET = 10116, IDS_OFFSET_LABEL = 153,
               IDS_ALIGNMENT_CHANGED = 2462;
// The bound applies to the number as typed, in the unit the dialog shows; the offset editor also
// uses it negated as its lower limit.
constexpr double kMaxEntry = 32767.0;
constexpr UINT IDS_COPIES_PROMPT = 2880, IDS_COPIES_LABEL = 609;
constexpr double kMaxCopies = 1000.0;

// The fewest hits that still define the kind; 0 for a kind whose hits are not counted.
int MinimumHits(int kind) {
    switch (kind) {
    case kKindPoint: return 1;
    case kKindLine: return 2;
    case kKindCircle: return 3;
    case kKindPlane: return 4;
    case kKindSphere: return 5;
    case kKindCylinder: return 6;
    case kKindCone: return 7;
    // Zero makes kChangeReqdHits end the walk without opening its entry dialog.
    default: return 0;
    }
}

// The pointer leads into the step itself, so writing through it changes the step. Null means the
// kind has no size mode here, and SwitchDiaRad then leaves the step alone.
char* SizeModeOf(ent_tp& f) {
    switch (f.kind) {
    case kKindCircle: return &f.block.circle.sizeMode;
    case kKindCylinder: return &f.block.cylinder.sizeMode;
    case kKindCone: return &f.block.cone.sizeMode;
    case kKindSphere: return &f.block.sphere.sizeMode;
    default: return nullptr;
    }
}

// The other report form of the size: radius and diameter, inside and outside kept.
char SwitchedSizeMode(char mode) {
    switch (mode) {
    case '2': return '4';
    case '4': return '2';
    case '6': return '8';
    case '8': return '6';
    // An unknown mode comes back unchanged, and SwitchDiaRad reads that equality as nothing to do.
    // For the known modes a second call restores the first: '6' gives '8' and '8' gives '6'.
    default: return mode;
    }
}

// What one step's change asks of the walk.
enum class Step { Next, StopFalse, StopTrue };
}  // namespace

// The EX entries lead to OnFeatureCommand, whose BOOL result takes part in the routing; plain
// entries call handlers that receive no id. A range of one single id is used where a shared
// handler has to know which command arrived, as with OnRecallFeature. The true ranges depend on
// consecutive ids, so a new command numbered inside one of them would land in that range's
// handler.
BEGIN_MESSAGE_MAP(ResultWin, CListBox)
    ON_COMMAND(ID_EDIT_AUTO_CYLINDER, OnCylinderGenerator)
    ON_COMMAND(ID_EDIT_CIRCLE_POINTS, OnEditCirclePoints)
    ON_COMMAND(ID_MACRO_PARAMETERS, OnMacroParameters)
    ON_COMMAND(ID_EDIT_AUTO_CONE, OnEditAutoConeParams)
    ON_COMMAND_RANGE(ID_FEATURE_PROPERTIES, ID_FEATURE_PROPERTIES, OnFeatureProperties)
    ON_COMMAND_RANGE(ID_FEATURE_NAME, ID_FEATURE_NAME, OnFeatureProperties)
    ON_COMMAND(ID_FEATURE_AVERAGING, OnFeatureAveraging)
    ON_COMMAND(ID_EDIT_TEXT, OnEditText)
    ON_COMMAND(ID_EDIT_MOTION_POINTS, OnEditMotionPoints)
    ON_COMMAND_EX_RANGE(kPrecision2, kPrecisionAll, OnFeatureCommand)
    ON_COMMAND_EX(kUpperBoundary, OnFeatureCommand)
    ON_COMMAND_EX(kLowerBoundary, OnFeatureCommand)
    ON_COMMAND_EX(kProjectionAngles, OnFeatureCommand)
    ON_COMMAND_EX(kTheta, OnFeatureCommand)
    ON_COMMAND_EX(kSwitchSlotLength, OnFeatureCommand)
    ON_COMMAND_EX(kSwitchConeTop, OnFeatureCommand)
    ON_COMMAND_EX(kMinInscribed, OnFeatureCommand)
    ON_COMMAND_EX(kMaxInscribed, OnFeatureCommand)
    ON_COMMAND_EX(kRemoveInscribed, OnFeatureCommand)
    ON_COMMAND_EX(kSupplementAngles, OnFeatureCommand)
    ON_COMMAND_EX(kToggleDelete, OnFeatureCommand)
    ON_COMMAND_EX(kChangeReqdHits, OnFeatureCommand)
    ON_COMMAND_EX(kEditOffsetAlign, OnFeatureCommand)
    ON_COMMAND_EX(kCopyAndAppend, OnFeatureCommand)
    ON_COMMAND(kCopyAndAppendMany, OnCopyAndAppend)
    ON_COMMAND(kSwitchDiaRad, OnSwitchDiaRad)
    ON_COMMAND(kSwitchPierceAxis, OnSwitchPcsPierceAxis)
    ON_COMMAND(kSwitchArc, OnSwitchArcFullCircle)
    ON_COMMAND_RANGE(kPropertiesInch, kPropertiesPolar, OnFeatureUnits)
    // The windows of other subsystems.
    ON_COMMAND(kCircularProfile, OnCircularProfile)
    ON_COMMAND(ID_APPLY_REPORT_OFFSET, OnApplyReportOffset)
    ON_COMMAND(ID_FEATURE_TAGS, OnFeatureTags)
    ON_COMMAND(ID_FEATURE_TAGS_LAST, OnFeatureTag)
    ON_COMMAND(ID_REALTIME_SPC, OnRealtimeSpc)
    ON_COMMAND(ID_VIEW_ATTRIBUTES, OnViewAttributes)
    ON_COMMAND(ID_VIEW_IMPORT_ATTRIBUTES, OnViewImportAttributes)
    ON_COMMAND(ID_RECALL_FCS, OnRecallFcs)
    ON_COMMAND_EX(kQuickInfo, OnFeatureCommand)
    ON_COMMAND_EX(ID_ORDERED_REPORT, OnFeatureCommand)
    ON_COMMAND_EX(kEditTranslate, OnFeatureCommand)
    ON_COMMAND_EX(kEditRotate, OnFeatureCommand)
    // Printing from the list.
    ON_COMMAND(kPrintSelectedItems, OnPrintSelectedItems)
    ON_COMMAND(kPrintOotReport, OnPrintOotReport)
    ON_COMMAND(ID_AUTO_LINE_EDIT, OnLineGenerator)
    ON_COMMAND(ID_AUTO_PLANE_EDIT, OnPlaneGenerator)
    ON_COMMAND(kEditVpProfile, OnEditVPProfile)
    ON_COMMAND_EX(kTargeting, OnFeatureCommand)
    ON_COMMAND_EX(kBuildCadVectors, OnFeatureCommand)
    ON_COMMAND(kCardinalSpline, OnCardinalSpline)
    ON_COMMAND_EX(kMotionAdjust, OnFeatureCommand)
    ON_COMMAND_EX(kConeDropTest, OnFeatureCommand)
    ON_COMMAND(ID_CONE_OFFSET, OnConeOffset)
    ON_COMMAND(ID_CONE_DIAMETER, OnConeDiameter)
    ON_COMMAND(ID_RESULT_EDIT_TOLERANCE, OnEditTolerance)
    ON_COMMAND_RANGE(ID_RESULT_FORMAT_FIRST, ID_RESULT_FORMAT_LAST, OnToleranceFormat)
    ON_COMMAND(ID_TOLERANCING, OnTolerance)
    ON_COMMAND(kFeatureProfiler, OnFeatureProfiler)
    ON_COMMAND(ID_ACTIVATE_PROFILER, OnActivateProfiler)
    ON_COMMAND(ID_DEACTIVATE_PROFILER, CloseProfiler)
    // Steps
    ON_COMMAND_RANGE(kRecallFeature, kRecallFeature, OnRecallFeature)
    ON_COMMAND_RANGE(kRecall3dPoint, kRecall3dPoint, OnRecallFeature)
    ON_COMMAND(kDeletePermanently, OnDeletePermanently)
    ON_COMMAND_RANGE(kDirectionPlusX, kDirectionMinusZ, OnPointDirection)
    ON_COMMAND(kEditFitFeature, OnEditFitFeature)
    ON_COMMAND(kConvertToPlane, OnConvertToPlane)
    ON_COMMAND(kConvertToCircle, OnConvertToCircle)
    ON_COMMAND_EX(kClipZ, OnFeatureCommand)
    ON_COMMAND_EX(kDeleteDataPoints, OnFeatureCommand)
    ON_COMMAND(kRemoveFeatureLabel, OnRemoveFeatureLabel)
    ON_COMMAND(kTogglePrintException, OnTogglePrintException)
    ON_COMMAND(kFeatureSelection, OnFeatureSelection)
    ON_COMMAND_RANGE(kFeatureDecimal, kFeatureDecimal, OnFeatureAngles)
    ON_COMMAND_RANGE(kFeatureDms, kFeatureDms, OnFeatureAngles)
    ON_COMMAND_RANGE(kSwitchToInch, kSwitchToCartesian, OnSwitchGlobalFlag)
    ON_COMMAND_RANGE(kSwitchToDecimal, kSwitchToDms, OnSwitchGlobalFlag)
END_MESSAGE_MAP()

BOOL ResultWin::OnFeatureCommand(UINT id) {
    if (!m_pMainWnd) return FALSE;
    MainObject* program = m_pDocument->GetProgramObject(1);
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    const int n = selection.GetCount();
    // Drawing stays off during the walk so that the list does not repaint after each step. An
    // early return added below this line would have to switch it on again, or the list would stay
    // frozen.
    SetRedraw(FALSE);
    bool refresh = false;
    Step outcome = Step::Next;
    for (int i = 0; i < n && outcome == Step::Next; ++i) {
        // Picks carry kIdOffset on top of the step's id, so it is taken off before the lookup. A
        // missing program or an id without a step gives null, which skips the pick instead of
        // ending the walk.
        ent_tp* f = program ? program->FindFeatureById(selection.GetAt(i) - CGraphicSelection::kIdOffset) : nullptr;
        if (!f) continue;
        // The current step follows the walk, so after a refusal the loop ends with the refusing
        // step as the current one.
        m_nCurrentStepId = int(f->GetUniqueId());
        // With three picks the step at i = 2 is the last. historyLast writes on that step alone,
        // which gives one history entry for the whole selection instead of three.
        const bool last = i == n - 1;
        outcome = Step(ApplyFeatureCommand(id, *f, last, refresh));
    }
    // The steps changed before a refusal keep their change and are listed with it.
    if (refresh) Refresh(false);
    // Both stop outcomes skip the selection and graphics update; the list itself has already been
    // refreshed if a step asked for it.
    if (outcome == Step::Next) {
        m_pMainWnd->SyncResultSelection();
        m_pDocument->RefreshGraphics();
    }
    SetRedraw(TRUE);
    Invalidate();
    // StopFalse becomes FALSE, which in ON_COMMAND_EX routing leaves the command open to other
    // handlers. StopTrue also ends the walk but counts as handled.
    return outcome != Step::StopFalse;
}

// Step is local to this file, so the outcome is returned as an int and cast back by
// OnFeatureCommand. This body sets refresh to true but never resets it, so a later step cannot
// cancel the refresh an earlier one asked for.
int ResultWin::ApplyFeatureCommand(UINT id, ent_tp& f, bool last, bool& refresh) {
    CResultHost& host = *m_pMainWnd;
    // Several callers pass the command id itself as the string id, so such a command needs a
    // string table entry under its own number.
    const auto historyId = [&](UINT stringId) {
        host.AddEditHistoryEntry(FormatString("%d %s", int(f.featureNumber), AfxLoadString(stringId).c_str()));
    };
    const auto historyText = [&](const char* format) { host.AddEditHistoryEntry(FormatString(format, int(f.featureNumber))); };
    const auto historyLast = [&](UINT stringId) {
        if (last) host.AddEditHistoryEntry(AfxLoadString(stringId));
    };
    // The bit is set on each step, while the history entry is written once for the selection.
    const auto flagsLast = [&](DWORD bit, bool on) {
        f.flags.SetBits(bit, on);
        historyLast(IDS_EDIT_FEATURE_CHARACTERISTICS);
    };
    // Decided ahead of the switch, because ApplyDataPointCommand returns the walk's outcome
    // itself.
    if (id == kClipZ || id == kDeleteDataPoints) return ApplyDataPointCommand(id, f, refresh);
    if (id >= kPrecision2 && id <= kPrecisionAll) {
        // A step may have no attribute array yet, so it is created before the first write; the
        // other writing cases do the same.
        f.CreateDataArray();
        // The ids run in step with the digits: 40173 gives 2 and 40175 gives 4. kPrecisionAll,
        // 40178, is taken out of that count and stores 0.
        f.attributes->SetPrecision(id == kPrecisionAll ? 0 : int(id - kPrecision2) + 2);
        refresh = true;
        historyLast(IDS_EDIT_FEATURE_CHARACTERISTICS);
        return int(Step::Next);
    }
    // The return value says whether the id was one of the editors' own, and stop says whether its
    // dialog was cancelled. On false the switch below gets the id.
    if (bool stop = false; ApplyEditorCommand(id, f, refresh, stop)) return int(stop ? Step::StopFalse : Step::Next);
    switch (id) {
    // The new state is the opposite of the step's own flag, so a mixed selection is not levelled:
    // deleted steps come back and the others become deleted.
    case kToggleDelete: m_pProgram->SetFeatureDeleted(f, !f.flags.TestBits(Bitflags::Deleted)); break;
    case kSupplementAngles:
        f.CreateDataArray();
        if (f.attributes->HasAttrib(kKeyTurnedAngles)) {
            f.attributes->RemoveAttribs(kKeyTurnedAngles);
            historyText("%d Remove Supplement Angle Reporting");
        } else {
            f.attributes->SetBasicInt(kKeyTurnedAngles, 1);
            historyText("%d Report Supplement Angle");
        }
        refresh = true;
        break;
    case kTheta:
    case kProjectionAngles:
        // The command id itself is stored as the sub-method, so these two numbers are part of the
        // step's data as well as of the menu.
        f.subMethodId = int(id);
        refresh = true;
        historyLast(IDS_EDIT_FEATURE_CHARACTERISTICS);
        break;
    case kSwitchArc:
        f.CreateDataArray();
        // A missing attribute reads as 0, so the first use stores kSwitchArc, 747; the next stores
        // kFullCircle, 10054, and the one after that 747 again. OnSwitchArcFullCircle refreshes
        // the list, so refresh is not set here.
        f.attributes->SetBasicInt(kKeyArcReport, f.attributes->GetAttribInt(kKeyArcReport, 0) == kSwitchArc
                                                     ? kFullCircle
                                                     : int(kSwitchArc));
        break;
    case kSwitchSlotLength:
        f.CreateDataArray();
        // The presence of the attribute carries the state, not its value, which is why a stored 0
        // still switches the reporting.
        if (f.attributes->HasAttrib(kKeySlotCentreDistance))
            f.attributes->RemoveAttribs(kKeySlotCentreDistance);
        else
            f.attributes->SetBasicInt(kKeySlotCentreDistance, 0);
        refresh = true;
        historyText("%d Switch Length Reporting on Oval Slot");
        break;
    case kSwitchConeTop:
        // A step of another kind is passed over and the walk goes on, so the command can be used
        // on a mixed selection.
        if (f.kind != kKindCone) break;
        // A mode other than 4 becomes 4, so after one use the step is always in the pair 4 and 5.
        f.block.cone.coneMode = f.block.cone.coneMode == 4 ? 5 : 4;
        refresh = true;
        historyId(kSwitchConeTop);
        break;
    case kMinInscribed:
    case kMaxInscribed: {
        if (f.kind != kKindCircle) break;
        const int mode = id == kMinInscribed ? kFitMinInscribed : kFitMaxInscribed;
        // The fit gets a copy of the location and its result is kept in the attributes, so this
        // code leaves the step's own location as it was.
        double centre[3] = {f.location[0], f.location[1], f.location[2]};
        double radius = 0.0;
        // A result other than 1 counts as failure: nothing is written to the attributes, and the
        // message is shown once because the walk ends here.
        if (f.FitCircleToExtremePoints(centre, radius, mode) != 1) {
            AfxMessageBox(AfxLoadString(IDS_POOR_SOLUTION).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return int(Step::StopFalse);
        }
        f.CreateDataArray();
        // These four attributes belong together, and kRemoveInscribed removes the same four. One
        // added here has to be added there too.
        f.attributes->SetBasicInt(kKeySpecialCircle, mode);
        f.attributes->SetBasicDouble(kKeySpecialRadius, radius);
        f.attributes->SetAttribVector(kKeySpecialCentre, kKeySpecialCentre, centre);
        f.attributes->SetBasicInt(kKeySpecialResult, 1);
        refresh = true;
        historyId(id);
        break;
    }
    case kRemoveInscribed:
        // A step without an array has nothing to remove; the refresh and the history entry follow
        // all the same.
        if (f.attributes)
            for (int key : {kKeySpecialCentre, kKeySpecialCircle, kKeySpecialRadius, kKeySpecialResult})
                f.attributes->RemoveAttribs(key);
        refresh = true;
        historyId(kRemoveInscribed);
        break;
    case kUpperBoundary:
    case kLowerBoundary: {
        if (f.kind != kKindPlane) break;
        const int other = id == kUpperBoundary ? kLowerBoundary : kUpperBoundary;
        // A plane bounds one side only.
        if (f.methodId == other) return int(Step::StopTrue);
        // Repeating the command clears the boundary: methodId 515 with command 515 becomes 557,
        // and another 515 sets it again.
        if (f.methodId == int(id))
            f.methodId = id == kUpperBoundary ? kClearedUpper : kClearedLower;
        else
            f.methodId = int(id);
        // The refit comes after the change of methodId so that it runs with the new boundary in
        // place.
        f.RefitBoundaryPlane();
        refresh = true;
        historyId(id);
        break;
    }
    case kChangeReqdHits: {
        const int minimum = MinimumHits(f.kind);
        // A step that was not probed, or whose kind has no counted hits, ends the walk before a
        // dialog opens.
        if (!f.IsProbed() || minimum == 0) return int(Step::StopTrue);
        CDataEntry entry(this);
        // The lower limit is the kind's own minimum, 3 for a circle, and the dialog opens on the
        // present count.
        entry.SetValueAndRange(minimum, f.pointCount, kMaxEntry, 0, IDS_REQUIRED_HITS_PROMPT, IDS_NUMBER_OF_HITS);
        if (entry.DoModal() != IDOK) return int(Step::StopFalse);
        f.pointCount = entry.GetIntegerResult();
        break;
    }
    case kEditOffsetAlign: {
        if (f.GetStepCode() != kStepOffsetAlign) break;
        refresh = true;
        // Shown and stored in the step's own unit, whatever the system's.
        const double factor = f.GetUnitFactor();
        CDataEntry entry(this);
        entry.SetValueAndRange(-kMaxEntry, f.block.step.gdtValue[2] * factor, kMaxEntry, displayPrecision, IDS_OFFSET,
                               IDS_OFFSET_LABEL);
        if (entry.DoModal() != IDOK) return int(Step::StopFalse);
        // The division undoes the factor used for display: with a factor of 25.4 a stored 2 is
        // shown as 50.8, and a typed 76.2 is stored as 3.
        f.block.step.gdtValue[2] = entry.GetValue() / factor;
        AfxMessageBox(AfxLoadString(IDS_ALIGNMENT_CHANGED).c_str(), MB_OK | MB_ICONEXCLAMATION);
        historyText("%d Edit Offset Align");
        break;
    }
    case kQuickInfo:
    case ID_ORDERED_REPORT:
    case kEditTranslate:
    case kEditRotate: return int(ApplyDialogCommand(id, f, refresh) ? Step::Next : Step::StopFalse);
    case kBuildCadVectors:
        // Without a profile model there is nothing to draw the band on, so the walk ends before
        // the user is asked.
        if (!host.GetProfileModel()) return int(Step::StopTrue);
        // EditProfileBand takes the array by reference, so it has to exist before the call.
        f.CreateDataArray();
        if (!EditProfileBand(*f.attributes, f.flags.TestBits(Bitflags::Metric))) return int(Step::StopFalse);
        refresh = true;
        host.RebuildProfileBandDrawing(f);
        break;
    case kCopyAndAppend:
        AppendCopyOf(f);
        host.SaveRecoveryFile();
        break;
    case kSwitchDiaRad: SwitchDiaRad(f, refresh); historyLast(IDS_SWITCH_DIA_RAD); break;
    case kSwitchPierceAxis: {
        char& pierce = f.axisCode;
        // Each plane has a pair of axis codes that the command swaps: in plane '2' a '6' becomes
        // '9', and the next use makes it '6' again. A code outside the pair falls to the first
        // one, so '8' in plane '2' becomes '6'.
        switch (f.plane) {
        case '2':
        case 'A': pierce = pierce == '6' ? '9' : '6'; break;
        case '4':
        case 'C': pierce = pierce == '8' ? '6' : '8'; break;
        case '6':
        case 'B': pierce = pierce == '9' ? '8' : '9'; break;
        default: break;
        }
        historyLast(kSwitchPierceAxis);
        break;
    }
    case kMetricOn: flagsLast(Bitflags::Metric, true); break;
    case kMetricOff: flagsLast(Bitflags::Metric, false); break;
    case kPolarOn:
    case kPolarOff:
        // The print flags are cleared in both directions, so choices made under one coordinate
        // form do not carry over to the other.
        f.printFlags.SetWord(0);
        flagsLast(Bitflags::Polar, id == kPolarOn);
        break;
    case kDmsOn: flagsLast(Bitflags::DMS, true); break;
    case kDmsOff: flagsLast(Bitflags::DMS, false); break;
    default: break;
    }
    return int(Step::Next);
}

// Switches how a size is reported and carries the tolerance nominal along. A distance keeps its
// form in methodId, the other kinds in the size mode found by SizeModeOf; a step with neither
// returns untouched.
void ResultWin::SwitchDiaRad(ent_tp& f, bool& refresh) {
    double nominalScale = 1.0;
    if (f.kind == kKindDistance) {
        const bool toRadius = f.methodId == kAverageDiameter;
        f.methodId = toRadius ? kAverageRadius : kAverageDiameter;
        nominalScale = toRadius ? 0.5 : 2.0;
        refresh = true;
    } else if (char* mode = SizeModeOf(f)) {
        const char switched = SwitchedSizeMode(*mode);
        if (switched == *mode) return;
        // '4' and '8' are the radius forms, so switching to them halves the nominal and leaving
        // them doubles it: a diameter of 10 becomes a radius of 5.
        nominalScale = (switched == '4' || switched == '8') ? 0.5 : 2.0;
        *mode = switched;
    } else {
        return;
    }
    // Without an active size tolerance there is no nominal to convert; the report form has already
    // been switched by now.
    if (!f.IsTolActive(kRowSize)) return;
    // The row offset is taken off before scaling: a nominal of 10.2 with an offset of 0.2 switches
    // to a radius of 5.0, not 5.1.
    const double nominal = f.GetTolNominal(kRowSize) - f.GetTolRowOffset(kRowSize);
    f.SetTolerance('R', nominal * nominalScale, f.GetTolPlus(kRowSize), f.GetTolMinus(kRowSize), 1, false);
}

void ResultWin::OnSwitchDiaRad() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    OnFeatureCommand(kSwitchDiaRad);
    // SwitchDiaRad asks for a refresh only on a distance, so this call is what shows the new form
    // of circles, cylinders, cones and spheres.
    Refresh(false);
}

void ResultWin::OnSwitchPcsPierceAxis() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    OnFeatureCommand(kSwitchPierceAxis);
    Refresh(false);
}

void ResultWin::OnSwitchArcFullCircle() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    OnFeatureCommand(kSwitchArc);
    Refresh(true);
}

void ResultWin::OnFeatureUnits(UINT id) {
    // Indexed by the distance from kPropertiesInch: kPropertiesMetric, 40155, gives index 1 and so
    // kMetricOn. The index is not checked, so the range in the message map must not grow beyond
    // these four entries.
    static constexpr UINT kFlagCommand[] = {kMetricOff, kMetricOn, kPolarOff, kPolarOn};
    OnFeatureCommand(kFlagCommand[id - kPropertiesInch]);
    Refresh(false);
}

ent_tp* ResultWin::AppendCopyOf(const ent_tp& source) {
    CFeatureHost& features = *m_pDocument;
    auto* copy = new ent_tp(source);
    // The copy starts with its source's id, and picks are looked up by id, so it gets a new one
    // before it joins the program.
    copy->SetUniqueId(std::int32_t(++uniqueIdCounter));
    ++features.featureCount;
    copy->featureNumber = ++features.lastFeatureNumber;
    // The step AddFeature returns is the one that is completed, output and handed to the caller,
    // not the local pointer.
    ent_tp* added = AddFeature(features, copy);
    // A copy is measured with the stylus of its source, not the one mounted now.
    added->stylusId = source.stylusId;
    m_pSteps->OutputFeature(added, 0, false);
    return added;
}

void ResultWin::OnCopyAndAppend() {
    if (!m_pMainWnd) return;
    MainObject* program = m_pDocument->GetProgramObject(1);
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    const int n = selection.GetCount();
    SetRedraw(FALSE);
    // Without a pick or a program no dialog opens, but the selection and graphics updates below
    // still run, as they do after a cancel.
    if (n > 0 && program) {
        CDataEntry entry(this);
        entry.SetValueAndRange(1, 1, kMaxCopies, 0, IDS_COPIES_PROMPT, IDS_COPIES_LABEL);
        if (entry.DoModal() == IDOK) {
            // The sources are taken first: the copies join the program as they are made.
            std::vector<const ent_tp*> sources;
            // Picks without a matching step are left out, so there may be fewer sources than
            // picks.
            for (int i = 0; i < n; ++i)
                if (const ent_tp* f = program->FindFeatureById(selection.GetAt(i) - CGraphicSelection::kIdOffset))
                    sources.push_back(f);
            AppendCopies(sources, entry.GetIntegerResult());
            // One save covers the whole batch, whereas kCopyAndAppend saves after each step.
            m_pMainWnd->SaveRecoveryFile();
        }
    }
    m_pMainWnd->SyncResultSelection();
    m_pDocument->RefreshGraphics();
    SetRedraw(TRUE);
    Invalidate();
}
