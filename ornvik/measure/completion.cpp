#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"

namespace {
UINT QualifyPrompt(int c) {
    if (c == kCmdVideoQualify) return kIdsQualifyVideo;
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

    if (c == kCmdDigitize || c == kCmdAutoClose || c == kCmdTouchScan) {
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
    case kCmdPoint: case kCmdIrPoint: case kCmdOrPoint:
    case kCmdQuickPcsPoint1: case kCmdQuickPcsPoint2: case kCmdQuickPcsPoint3:
        prompt = MeasurePrompt(dir, c == kCmdIrPoint ? kIdsIrPointWord : c == kCmdOrPoint ? kIdsOrPointWord : kIdsPointWord);
        if (taken > 0) {
            MeasurePoint('M');
            step(0);
            taken = 0;
            pointDone = true;
        }
        break;
    case kCmdLine: case kCmdLineMulti:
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
    case kCmdCircle: case kCmdCircleMulti:
        prompt = FormatString(AfxLoadString(kIdsMeasureCircle).c_str(), SizeLabel().c_str());
        if (complete) {
            m_state.recognitionReset = false;
            step(MeasureCircle('M'));
        }
        break;
    case kCmdPlane: case kCmdPlaneMulti: case kCmdQuickPcsPlane:
        prompt = MeasurePrompt(dir, kIdsPlaneWord);
        if (complete) step(MeasurePlane('M'));
        break;
    case kCmdSphere: case kCmdSphereMulti:
        prompt = MeasurePrompt(SizeLabel(), kIdsSphereWord);
        if (complete) step(MeasureSphere('M'));
        break;
    case kCmdCylinder: case kCmdCylinderMulti:
        prompt = FormatString(AfxLoadString(kIdsMeasureCylinder).c_str(), SizeLabel().c_str());
        cylinderHints(kIdsCylinderCaption);
        if (complete) {
            SetRemaining(-1);
            m_host.Repaint();
            step(MeasureCylinder('M'));
        }
        break;
    case kCmdCone: case kCmdConeMulti:
        prompt = MeasurePrompt(SizeLabel(), kIdsConeWord);
        cylinderHints(kIdsConeCaption);
        if (complete) step(MeasureCone('M'));
        break;
    case kCmdAutoCylinder:
        prompt = FormatString(AfxLoadString(kIdsMeasureCylinder).c_str(), SizeLabel().c_str());
        if (complete) {
            SetRemaining(-1);
            m_host.Repaint();
            step(MeasureCylinder('M'));
        }
        break;
    case kCmdCircleGenerator:
        prompt = FormatString(AfxLoadString(kIdsMeasureCircle).c_str(), SizeLabel().c_str());
        if (complete) {
            m_state.recognitionReset = false;
            MeasureCircle('M');
            step(1);
        }
        break;
    case kCmdThread:
        prompt = MeasurePrompt(SizeLabel(), kIdsThreadWord);
        if (complete) {
            m_state.recognitionReset = false;
            MeasureCircle('A');
            step(1);
        }
        break;
    case kCmdLineGenerator:
        prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
        if (complete) {
            MeasureLine('M');
            step(1);
        }
        break;
    case kCmdPointGenerator:
        m_state.recognitionReset = false;
        MeasurePoint('M');
        step(1);
        break;
    case kCmdLineScan:
        if (complete) {
            MeasureLine('S');
            step(1);
        } else {
            prompt = LoadResString(taken == 0 ? kIdsCaptureStart : kIdsCaptureEnd);
        }
        break;
    case kCmdDigitize:
        prompt = LoadResString(kIdsDigitizedCloud);
        if (complete) {
            CreateDigitizedPointsFeature();
            step(0);
        }
        break;
    case 10015: case 10016: case 10017: case 10018: case 10019: case 10020: case 10021: case 10022:
    case 10023: case 10024: case 10025: case 10026: case kCmdVideoQualify:
        prompt = LoadResString(QualifyPrompt(c));
        if (complete) {
            m_host.QualifyFromHits();
            m_state.qualificationCompleted = true;
            qualified = true;
            step(0);
        }
        break;
    case kCmdRequalify: prompt = LoadResString(kIdsRequalifyBall); break;
    case kCmdAutoClose: prompt = LoadResString(kIdsAutoFeature); break;
    case kCmdProbeScan: prompt = LoadResString(kIdsProbeScanning); break;
    case kCmdTouchScan: m_host.PerformScan(); return 1;
    case kCmdFourPointIntersect:
        if (!complete)
            prompt = FormatString(AfxLoadString(kIdsFourPointIntersect).c_str(), (taken < 2 ? dir : dir2).c_str(),
                                  taken + 1, required);
        break;
    case kCmdSlotWeb:
        if (!complete) prompt = FormatString(AfxLoadString(kIdsSlotWeb).c_str(), (taken == 0 ? dir : dir2).c_str());
        break;
    case kCmdInspectCad:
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
    case kCmdRackPlane:
        if (complete) {
            prompt = FormatString(AfxLoadString(kIdsMeasureLine).c_str(), dir.c_str());
            MeasurePlane('M');
            m_host.RackSetupStep(CMeasureHost::RackStep::Align);
            done = true;
        } else {
            prompt = MeasurePrompt(dir, kIdsPlaneWord);
        }
        break;
    case kCmdRackLine:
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
    case kCmdRackPoint: case kCmdRackNext: case kCmdRackFrame:
        prompt = MeasurePrompt(dir, kIdsPointWord);
        if (taken > 0) {
            MeasurePoint('M');
            m_host.RackSetupStep(c == kCmdRackPoint  ? CMeasureHost::RackStep::Bay
                                 : c == kCmdRackNext ? CMeasureHost::RackStep::Next
                                                     : CMeasureHost::RackStep::Frame);
            done = true;
            taken = 0;
        }
        break;
    case kCmdBallBar:
        m_host.BallBarStep();
        prompt = taken <= 4 ? FormatString(AfxLoadString(kIdsBallBarPoint).c_str(), taken + 1, 1)
                            : FormatString(AfxLoadString(kIdsBallBarPoint).c_str(), taken - 4, 2);
        break;
    case kCmdOneStepPcs:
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
