#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"

namespace {
UINT QualifyPrompt(int c) {
    if (c == ID_QUALIFY_VIDEO) return kIdsQualifyVideo;
    if (c <= 10018) return kIdsQualifyBall;
    if (c <= 10022) return kIdsQualifyCylinder;
    return kIdsQualifyTaper;
}
}  // namespace

CString CMeasuring::MeasurePrompt(const CString& label, UINT typeId) const {
    return LoadResString(kIdsMeasure) + " " + label + " " + LoadResString(typeId);
}

CString CMeasuring::SizeLabel() const {
    return AutoDirection() ? LoadResString(kIdsAutoDir) : SizeModeLabel(GetSizeReportMode());
}

int CMeasuring::CompleteFeature(int, int) {
    m_state.qualificationCompleted = false;
    CString prompt;
    const int c = Command();
    const bool running = autoRunActive > 0;
    int& taken = HitsTaken();
    const int required = m_state.requiredHits;

    if (c == ID_DIGITIZE_POINTS || c == ID_AUTO_FEATURE || c == ID_TOUCH_SCAN) {
        SetRemaining(taken);
    } else {
        if (running && !m_host.IsDccMode()) {
            int stylus = m_host.NextProgramStylus(taken);
            if (stylus >= 0) {
                m_host.ChangeStylus(stylus);
                m_host.GetFeatureHost().ShowMessage(
                    FormatString(AfxLoadString(kIdsSwitchStylus).c_str(), stylus, m_host.CurrentStylusTypeName().c_str()));
            }
        }
        SetRemaining(taken < required ? required - taken : required);
    }
    if (m_host.IsProfilerOpen()) SetRemaining(taken);

    const bool complete = taken >= required;
    const CString dir = DirectionCodeLabel(systemState.approachDir1);
    const CString dir2 = DirectionCodeLabel(systemState.approachDir2);
    bool done = false;
    int result = 0;
    bool qualified = false;
    bool pointDone = false;
    auto step = [&](int routineResult) {
        done = true;
        result = routineResult;
        m_host.AutoStepComplete();
    };
    auto cylinderHints = [&](UINT caption) {
        if (!running) m_host.CloseGenMsgBox();
        if (complete || running) return;
        if (taken < 3) m_host.ShowGenMsgBox(kIdsCylinderHintFirst, caption);
        else if (taken > required - 4) m_host.ShowGenMsgBox(kIdsCylinderHintSecond, caption);
    };

    switch (c) {
    case ID_MEASURE_POINT: case ID_MEASURE_IR_POINT: case ID_MEASURE_OR_POINT:
    case ID_QUICK_PCS_POINT1: case ID_QUICK_PCS_POINT2: case ID_QUICK_PCS_POINT3:
        prompt = MeasurePrompt(dir, c == ID_MEASURE_IR_POINT ? kIdsIrPointWord : c == ID_MEASURE_OR_POINT ? kIdsOrPointWord : kIdsPointWord);
        if (taken > 0) {
            MeasurePoint('M');
            step(0);
            taken = 0;
            pointDone = true;
        }
        break;
    case ID_MEASURE_LINE: case ID_MEASURE_LINE_MULTI:
        prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
        if (complete) {
            if (!running && systemState.workingPlane == 0 && currentHitList && currentHitList->GetCount() >= 2) {
                char key = 0;
                if (m_host.SelectFromNumberPad(CMeasureHost::NumberPad::Plane, key) == -1) return 1;
                systemState.workingPlane = key;
            }
            SetRemaining(-1);
            m_host.Repaint();
            step(MeasureLine('M'));
        }
        break;
    case ID_MEASURE_CIRCLE: case ID_MEASURE_CIRCLE_MULTI:
        prompt = FormatString(AfxLoadString(kIdsMeasureCircle).c_str(), SizeLabel().c_str());
        if (complete) {
            m_state.recognitionReset = false;
            step(MeasureCircle('M'));
        }
        break;
    case ID_MEASURE_PLANE: case ID_MEASURE_PLANE_MULTI: case ID_QUICK_PCS_PLANE:
        prompt = MeasurePrompt(dir, kIdsPlaneWord);
        if (complete) step(MeasurePlane('M'));
        break;
    case ID_MEASURE_SPHERE: case ID_MEASURE_SPHERE_MULTI:
        prompt = MeasurePrompt(SizeLabel(), kIdsSphereWord);
        if (complete) step(MeasureSphere('M'));
        break;
    case ID_MEASURE_CYLINDER: case ID_MEASURE_CYLINDER_MULTI:
        prompt = FormatString(AfxLoadString(kIdsMeasureCylinder).c_str(), SizeLabel().c_str());
        cylinderHints(kIdsCylinderCaption);
        if (complete) {
            SetRemaining(-1);
            m_host.Repaint();
            step(MeasureCylinder('M'));
        }
        break;
    case ID_MEASURE_CONE: case ID_MEASURE_CONE_MULTI:
        prompt = MeasurePrompt(SizeLabel(), kIdsConeWord);
        cylinderHints(kIdsConeCaption);
        if (complete) step(MeasureCone('M'));
        break;
    case ID_CYLINDER_GENERATOR:
        prompt = FormatString(AfxLoadString(kIdsMeasureCylinder).c_str(), SizeLabel().c_str());
        if (complete) {
            SetRemaining(-1);
            m_host.Repaint();
            step(MeasureCylinder('M'));
        }
        break;
    case ID_CIRCLE_GENERATOR:
        prompt = FormatString(AfxLoadString(kIdsMeasureCircle).c_str(), SizeLabel().c_str());
        if (complete) {
            m_state.recognitionReset = false;
            MeasureCircle('M');
            step(1);
        }
        break;
    case ID_THREAD_LOCATION:
        prompt = MeasurePrompt(SizeLabel(), kIdsThreadWord);
        if (complete) {
            m_state.recognitionReset = false;
            MeasureCircle('A');
            step(1);
        }
        break;
    case ID_LINE_GENERATOR:
        prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
        if (complete) {
            MeasureLine('M');
            step(1);
        }
        break;
    case ID_POINT_GENERATOR:
        m_state.recognitionReset = false;
        MeasurePoint('M');
        step(1);
        break;
    case ID_LINE_SCAN:
        if (complete) {
            MeasureLine('S');
            step(1);
        } else {
            prompt = LoadResString(taken == 0 ? kIdsCaptureStart : kIdsCaptureEnd);
        }
        break;
    case ID_DIGITIZE_POINTS:
        prompt = LoadResString(kIdsDigitizedCloud);
        if (complete) {
            CreateDigitizedPointsFeature();
            step(0);
        }
        break;
    case 10015: case 10016: case 10017: case 10018: case 10019: case 10020: case 10021: case 10022:
    case 10023: case 10024: case 10025: case 10026: case ID_QUALIFY_VIDEO:
        prompt = LoadResString(QualifyPrompt(c));
        if (complete) {
            m_host.QualifyFromHits();
            m_state.qualificationCompleted = true;
            qualified = true;
            step(0);
        }
        break;
    case ID_MEASURE_REQUALIFY: prompt = LoadResString(kIdsRequalifyBall); break;
    case ID_AUTO_FEATURE: prompt = LoadResString(kIdsAutoFeature); break;
    case ID_PROBE_SCAN: prompt = LoadResString(kIdsProbeScanning); break;
    case ID_TOUCH_SCAN: m_host.PerformScan(); return 1;
    case ID_FOUR_POINT_INTERSECT:
        if (!complete)
            prompt = FormatString(AfxLoadString(kIdsFourPointIntersect).c_str(), (taken < 2 ? dir : dir2).c_str(),
                                  taken + 1, required);
        break;
    case ID_SLOT_WEB:
        if (!complete) prompt = FormatString(AfxLoadString(kIdsSlotWeb).c_str(), (taken == 0 ? dir : dir2).c_str());
        break;
    case ID_INSPECT_CAD:
        prompt = LoadResString(kIdsInspectCad);
        if (taken > 0) {
            MeasurePoint('E');
            step(0);
            systemState.approachDir1 = '5';
            systemState.workingPlane = 0;
        }
        break;
    case 286: case 265: case 292: case 299:
        if (c == 286 || c == 265) prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
        if (taken > 0) {
            MeasurePoint('E');
            step(0);
        }
        break;
    case 238: case 287: case 297: {
        prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
        if (taken == 0) break;
        MeasurePoint('E');
        step(0);
        const bool toNormal = c == 238 || !m_host.HasVectorPointDialog();
        if (toNormal) {
            Command() = 264;
            m_state.requiredHits = AfxGetProfile().GetProfileInt("DCC Settings", "Vpt Scan Ct", 3);
            prompt = LoadResString(kIdsIjkApproximation);
        } else {
            Command() = 0;
            prompt.clear();
        }
        systemState.approachDir1 = '5';
        systemState.workingPlane = 0;
        break;
    }
    case 264:
        prompt = LoadResString(kIdsIjkApproximation);
        if (complete) {
            MeasurePlane('E');
            Command() = m_host.IsDccMode() ? 238 : 287;
            m_state.requiredHits = 1;
            step(0);
            prompt = LoadResString(kIdsMeasure) + " " + LoadResString(kIdsVectorPoint);
        }
        break;
    case 291:
        prompt = LoadResString(kIdsIjkApproximation);
        if (complete) {
            MeasurePlane('E');
            step(0);
        }
        break;
    case ID_RACK_PLANE:
        if (complete) {
            prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
            MeasurePlane('M');
            m_host.RackSetupStep(CMeasureHost::RackStep::Align);
            done = true;
        } else {
            prompt = MeasurePrompt(dir, kIdsPlaneWord);
        }
        break;
    case ID_RACK_LINE:
        if (complete) {
            prompt = MeasurePrompt(dir, kIdsPointWord);
            int axis = m_host.RackSetupAxis(systemState.approachDir1);
            if (axis >= 0 && axis <= 2) {
                systemState.workingPlane = "BCA"[axis];
            } else if (systemState.workingPlane == 0) {
                char key = 0;
                if (m_host.SelectFromNumberPad(CMeasureHost::NumberPad::Plane, key) == -1) return 1;
                systemState.workingPlane = key;
            }
            SetRemaining(-1);
            m_host.Repaint();
            MeasureLine('Y');
            m_host.RackSetupStep(CMeasureHost::RackStep::Point);
            done = true;
        } else {
            prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
        }
        break;
    case ID_RACK_POINT: case ID_RACK_NEXT: case ID_RACK_FRAME:
        prompt = MeasurePrompt(dir, kIdsPointWord);
        if (taken > 0) {
            MeasurePoint('M');
            m_host.RackSetupStep(c == ID_RACK_POINT  ? CMeasureHost::RackStep::Bay
                                 : c == ID_RACK_NEXT ? CMeasureHost::RackStep::Next
                                                     : CMeasureHost::RackStep::Frame);
            done = true;
            taken = 0;
        }
        break;
    case ID_BALL_BAR:
        m_host.BallBarStep();
        prompt = taken <= 4 ? FormatString(AfxLoadString(kIdsBallBarPoint).c_str(), taken + 1, 1)
                            : FormatString(AfxLoadString(kIdsBallBarPoint).c_str(), taken - 4, 2);
        break;
    case ID_ONE_STEP_PCS:
        if (complete) {
            m_host.OneStepPcsStep();
        } else if (taken <= 2) {
            prompt = FormatString(AfxLoadString(kIdsOrient).c_str(), m_host.ApproachDirText(taken).c_str(), taken);
        } else if (taken <= 4) {
            prompt = FormatString(AfxLoadString(kIdsAlign).c_str(), m_host.ApproachDirText(taken).c_str(), taken - 3);
        } else {
            prompt = FormatString(AfxLoadString(kIdsOrigin).c_str(), m_host.ApproachDirText(taken).c_str(), taken - 4);
        }
        break;
    case 116: case 2823: break;
    default:
        Command() = 0;
        ClearHits();
        break;
    }

    if (done && result == 0) {
        ClearHits();
        if (!qualified) SetRemaining(pointDone ? 1 : m_state.requiredHits);
        if (m_host.IsProfilerOpen()) m_host.GetFeatureHost().RedrawProfiler();
    }
    m_host.ShowPrompt(prompt);
    return 1;
}
