/*
 * Turns the automatic-feature commands into dialogs and carries measured geometry back into the
 * ones that teach from hits. The generators and step editors are built on the stack for one modal
 * run and reach the program through callback links, while the thread and the two scan dialogs are
 * made on first use and kept, so their state carries over. The thread and scan dialogs ask the
 * measure part for hits, and its results come back through the Teach methods and
 * BuildRadiusScanFrame. The session's command field is shared between them and is released when
 * the dialog closes. SetProgram and SetMeasure have to come before the commands, which dereference
 * both pointers untested.
 */
#include "autofeaturepart.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/autofeature/autothread.h"
#include "ornvik/autofeature/measureforautofeature.h"
#include "ornvik/autofeature/boltholegenerator.h"
#include "ornvik/autofeature/circleedit.h"
#include "ornvik/autofeature/coneedit.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/autofeature/lineedit.h"
#include "ornvik/autofeature/planeedit.h"
#include "ornvik/autofeature/pointedit.h"
#include "ornvik/autofeature/linescan.h"
#include "ornvik/autofeature/radiusscan.h"
#include "ornvik/autofeature/splineparameters.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

// The generator entries are ranges of a single ID because a range handler receives the ID, which a
// plain ON_COMMAND handler does not. That lets OnAutoFeatureGenerator serve them all and pick the
// dialog itself.
BEGIN_MESSAGE_MAP(CAutoFeaturePart, CCmdTarget)
    ON_COMMAND(CAutoIpControl::kCommand, OnAutoIpGeneration)
    ON_UPDATE_COMMAND_UI(CAutoIpControl::kCommand, OnUpdateAutoIpGeneration)
    ON_COMMAND_RANGE(ID_CYLINDER_GENERATOR, ID_CYLINDER_GENERATOR, OnAutoFeatureGenerator)
    ON_COMMAND_RANGE(ID_CIRCLE_GENERATOR, ID_CIRCLE_GENERATOR, OnAutoFeatureGenerator)
    ON_COMMAND_RANGE(ID_LINE_GENERATOR, ID_LINE_GENERATOR, OnAutoFeatureGenerator)
    ON_UPDATE_COMMAND_UI(ID_LINE_GENERATOR, OnUpdateAutoFeatureGenerator)
    ON_COMMAND_RANGE(ID_POINT_GENERATOR, ID_POINT_GENERATOR, OnAutoFeatureGenerator)
    ON_UPDATE_COMMAND_UI(ID_POINT_GENERATOR, OnUpdateAutoFeatureGenerator)
    ON_COMMAND_RANGE(ID_PLANE_GENERATOR, ID_PLANE_GENERATOR, OnAutoFeatureGenerator)
    ON_UPDATE_COMMAND_UI(ID_PLANE_GENERATOR, OnUpdateAutoFeatureGenerator)
    ON_UPDATE_COMMAND_UI(ID_CIRCLE_GENERATOR, OnUpdateAutoFeatureGenerator)
    ON_COMMAND_RANGE(ID_BOLT_HOLE_PATTERN, ID_BOLT_HOLE_PATTERN, OnAutoFeatureGenerator)
    ON_UPDATE_COMMAND_UI(ID_BOLT_HOLE_PATTERN, OnUpdateAutoFeatureGenerator)
    ON_COMMAND(CAutoThread::kCommand, OnAutoThread)
    ON_COMMAND(CRadiusScan::kCommand, OnRadiusScan)
    ON_COMMAND(CLineScan::kCommand, OnLineScan)
    ON_COMMAND(CSplineParameters::kCommand, OnBuildCardinalSplines)
END_MESSAGE_MAP()

CAutoFeaturePart::CAutoFeaturePart(CAutoFeaturePartHost& host) : m_host(host) {}

// Defaulted here and not in the header, since the unique_ptr members need the full dialog types to
// delete them and the header only forward-declares those.
CAutoFeaturePart::~CAutoFeaturePart() = default;

// Works as a toggle on two facts, the AutoIpActive bit and the global autoIpControl. Bit set and
// no window opens one; every other combination takes the closing path, so with the bit clear and
// no window the call still clears AutoIpAvailable and redraws the menu bar.
void CAutoFeaturePart::OnAutoIpGeneration() {
    CMMflags& flags = systemState.machineFlags;
    if (flags.TestBits(CMMflags::AutoIpActive) && !autoIpControl) {
        auto* window = new CAutoIpControl(m_host.Frame());
        // The global was null on entry, so finding it set here means that constructing the window
        // filled it in. The global is the sign of success, not the local pointer, which is
        // non-null either way.
        if (autoIpControl) {
            window->ShowWindow(SW_SHOWNOACTIVATE);
        } else {
            // With the global still null nothing else in this method refers to the object, so it
            // is freed here.
            delete window;
        }
        return;
    }
    // The window may already be gone when only the bit has changed, hence the test before
    // destroying it.
    if (autoIpControl) autoIpControl->DestroyWindow();
    flags.SetBits(CMMflags::AutoIpAvailable, false);
    m_host.RedrawMenuBar();
}

void CAutoFeaturePart::OnUpdateAutoIpGeneration(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
    // The check mark follows the window itself, not the flag, so it can show even while the item
    // is disabled.
    pCmdUI->SetCheck(autoIpControl != nullptr);
}

namespace {
// The lambdas hold references to the host and the program. The dialogs given these links are
// locals of the calling method, so the links last no longer than that call.
CCylinderEdit::Links CylinderLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CCylinderEdit::Links links;
    links.outputFeature = [&program](ent_tp* step) { program.OutputStep(step); };
    links.drawFeature = [&host](int uniqueId) { host.DrawFeature(uniqueId); };
    return links;
}

CCircleEdit::Links CircleLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CCircleEdit::Links links;
    links.outputFeature = [&program](ent_tp* circle) { program.OutputStep(circle); };
    links.refreshResults = [&host] { host.RefreshResults(); };
    links.saveRecovery = [&host] { host.SaveRecoveryFile(); };
    return links;
}

CLineEdit::Links LineLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CLineEdit::Links links;
    links.outputFeature = [&program](ent_tp* line) { program.OutputStep(line); };
    links.drawFeature = [&host](int uniqueId) { host.DrawFeature(uniqueId); };
    links.saveRecovery = [&host] { host.SaveRecoveryFile(); };
    return links;
}

CPointEdit::Links PointLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CPointEdit::Links links;
    links.outputFeature = [&program](ent_tp* point) { program.OutputStep(point); };
    links.refreshResults = [&host] { host.RefreshResults(); };
    links.saveRecovery = [&host] { host.SaveRecoveryFile(); };
    return links;
}

CPlaneEdit::Links PlaneLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CPlaneEdit::Links links;
    links.outputFeature = [&program](ent_tp* plane) { program.OutputStep(plane); };
    links.drawFeature = [&host](int uniqueId) { host.DrawFeature(uniqueId); };
    links.refreshResults = [&host] { host.RefreshResults(); };
    links.saveRecovery = [&host] { host.SaveRecoveryFile(); };
    // Points and unit factor pass through unconverted; scaling is left to the receiver.
    links.showPoints = [&host](const std::vector<CPlaneGeometry::Record>& points, double unitFactor) {
        host.ShowPlanePoints(points, unitFactor);
    };
    return links;
}

CBoltHoleGenerator::Links BoltHoleLinks(CAutoFeaturePartHost& host, CProgramForProbe& program) {
    CBoltHoleGenerator::Links links;
    // The pattern asks for its step by command code and gets back what the program recorded, so
    // the step is created by the program and not by the dialog.
    links.createStep = [&program](UINT code) { return program.RecordCommandStep(code, 0.0); };
    links.outputFeature = [&program](ent_tp* record) { program.OutputStep(record); };
    links.drawFeature = [&host](int uniqueId) { host.DrawFeature(uniqueId); };
    links.fillResults = [&host] { host.FillResults(); };
    links.refreshResults = [&host] { host.RefreshResults(); };
    links.saveRecovery = [&host] { host.SaveRecoveryFile(); };
    links.redrawGraphics = [&host] { host.RedrawGraphics(); };
    return links;
}
}  // namespace

// A slot whose number is -1 holds no coordinate system. With current at 2 and records[2].number at
// -1 the item is greyed; with any other number there it is enabled, unless a run is active.
void CAutoFeaturePart::OnUpdateAutoFeatureGenerator(CCmdUI* pCmdUI) {
    const CPcsTable& pcs = m_host.DialogHost().Features().pcs;
    pCmdUI->Enable(pcs.records[pcs.current].number != -1 && !m_host.DialogHost().Features().runStatus.Active());
}

// Each branch prepares its dialog fully before DoModal, because nothing can be set from here once
// the modal loop runs. The current slot is handed to every dialog except the bolt-hole pattern,
// which gets only its links.
void CAutoFeaturePart::OnAutoFeatureGenerator(UINT nID) {
    // Nothing to generate into while the current coordinate-system slot holds no system.
    const CPcsTable& pcs = m_host.DialogHost().Features().pcs;
    if (pcs.records[pcs.current].number == -1) return;
    // A local copy of the flag word, needed because GetUnitFactor takes a pointer; the shared
    // system state is not exposed to the call.
    DWORD flags = systemState.generalFlags.GetWord();
    if (nID == ID_CIRCLE_GENERATOR) {
        CCircleEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(CircleLinks(m_host, *m_pProgram));
        dlg.SetUnitFactor(GetUnitFactor(&flags));
        dlg.ResetCircleParams();
        dlg.m_nGeneratorCommand = ID_CIRCLE_GENERATOR;
        dlg.ShowParams();
        dlg.m_nSlot = pcs.current;
        if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
        return;
    }
    if (nID == ID_LINE_GENERATOR) {
        CLineEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(LineLinks(m_host, *m_pProgram));
        dlg.ResetState();
        dlg.SetUnitFactor(GetUnitFactor(&flags));
        dlg.m_nGeneratorCommand = ID_LINE_GENERATOR;
        dlg.m_nSlot = pcs.current;
        if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
        return;
    }
    if (nID == ID_POINT_GENERATOR) {
        CPointEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(PointLinks(m_host, *m_pProgram));
        dlg.SetUnitFactor(GetUnitFactor(&flags));
        dlg.m_nSlot = pcs.current;
        dlg.DoModal();
        // Redrawn whatever the answer was, unlike the other generators, which redraw only after
        // OK.
        m_host.RedrawGraphics();
        return;
    }
    if (nID == ID_BOLT_HOLE_PATTERN) {
        CBoltHoleGenerator dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(BoltHoleLinks(m_host, *m_pProgram));
        if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
        return;
    }
    if (nID == ID_PLANE_GENERATOR) {
        CPlaneEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(PlaneLinks(m_host, *m_pProgram));
        dlg.SetUnitFactor(GetUnitFactor(&flags));
        dlg.SetPcsSlot(pcs.current);
        dlg.m_nStylus = GetCurrentStylusId(m_host.DialogHost().Features());
        if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
        return;
    }
    // The cylinder is the last case; an ID that matches none of the branches ends here without a
    // dialog.
    if (nID != ID_CYLINDER_GENERATOR) return;
    CCylinderEdit dlg(m_host.DialogHost(), m_host.Frame());
    dlg.SetLinks(CylinderLinks(m_host, *m_pProgram));
    dlg.ResetCylinderParams();
    dlg.SetUnitFactor(GetUnitFactor(&flags));
    dlg.m_nSlot = pcs.current;
    dlg.SetupLocalFrame();
    dlg.ShowParams();
    dlg.m_bEdit = 0;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (dlg.DoModal() == IDOK) m_host.RedrawGraphics();
}

// Returns the dialog's own answer, or 0 when no dialog was shown. The circle and the bolt-hole
// pattern are chosen by their own edit commands, while the line, plane and cylinder reuse their
// generator IDs. The graphics are not redrawn here as they are after a new feature, so a caller
// has the answer to go by.
INT_PTR CAutoFeaturePart::RunAutoFeatureEditor(UINT command, int uniqueId) {
    if (command == CBoltHoleGenerator::kEditCommand) {
        CBoltHoleGenerator dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(BoltHoleLinks(m_host, *m_pProgram));
        dlg.SetEditStep(uniqueId);
        return dlg.DoModal();
    }
    if (command == CCircleEdit::kEditCommand) {
        CCircleEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(CircleLinks(m_host, *m_pProgram));
        dlg.SetEditFeatureId(uniqueId);
        // LoadFromStep takes no argument, so the feature id must be set before it. A failed load
        // leaves without showing the dialog, and the caller sees 0 as it would for an unknown
        // command.
        if (!dlg.LoadFromStep()) return 0;
        return dlg.DoModal();
    }
    if (command == ID_LINE_GENERATOR) {
        CLineEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(LineLinks(m_host, *m_pProgram));
        dlg.SetEditFeatureId(uniqueId);
        if (!dlg.LoadFromStep()) return 0;
        return dlg.DoModal();
    }
    if (command == ID_PLANE_GENERATOR) {
        CPlaneEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetLinks(PlaneLinks(m_host, *m_pProgram));
        dlg.SetEditFeatureId(uniqueId);
        if (!dlg.LoadFromStep()) return 0;
        const INT_PTR result = dlg.DoModal();
        // The plane is the one editor whose results are refreshed from here, and only after OK.
        if (result == IDOK) m_host.RefreshResults();
        return result;
    }
    // The cone takes no links and has no load check at this point, so this branch always shows the
    // dialog.
    if (command == CConeEdit::kCommand) {
        CConeEdit dlg(m_host.DialogHost(), m_host.Frame());
        dlg.SetEditFeatureId(uniqueId);
        dlg.m_bEdit = 1;
        dlg.m_nGeneratorCommand = CConeEdit::kCommand;
        dlg.SuppressUpdates();
        return dlg.DoModal();
    }
    if (command != ID_CYLINDER_GENERATOR) return 0;
    CCylinderEdit dlg(m_host.DialogHost(), m_host.Frame());
    dlg.SetLinks(CylinderLinks(m_host, *m_pProgram));
    dlg.SetEditFeatureId(uniqueId);
    dlg.m_bEdit = 1;
    dlg.m_nGeneratorCommand = ID_CYLINDER_GENERATOR;
    if (!dlg.LoadFromStep()) return 0;
    return dlg.DoModal();
}

// Does nothing until OnAutoThread has made the dialog. OnTaughtCircle takes no arguments, so the
// circle travels in the members and all of them must be filled before that call. The centre must
// hold three values, and the hit count is set to 3 whatever was measured.
void CAutoFeaturePart::TeachThreadCircle(const double* centre, double radius, double start, double stop, int plane) {
    if (!m_thread) return;
    CAutoThread& d = *m_thread;
    for (int i = 0; i < 3; ++i) d.m_dCentre[i] = centre[i];
    d.m_dSize = radius;
    d.m_dStartAngle = start;
    d.m_dStopAngle = stop;
    d.m_nHits = 3;
    d.m_nPlane = plane;
    d.OnTaughtCircle();
}

// Teaching runs in a loop: the dialog's measureCircle link starts a measurement under this
// command, and the fitted circle returns through TeachThreadCircle into the same dialog object.
void CAutoFeaturePart::OnAutoThread() {
    CFeatureHost& features = m_host.DialogHost().Features();
    if (!m_thread) {
        m_thread = std::make_unique<CAutoThread>(features, m_host.Frame());
        // These lambdas capture this, so the program and measure pointers are read at each call
        // and not when the links are set.
        CAutoThread::Links links;
        links.applyTipOffset = [this](const double* in, double* out) { m_host.ApplyTipOffset(in, out); };
        links.referenceDelta = [this](double* delta) { return m_host.ReferenceStylusDelta(delta); };
        links.outputFeature = [this](ent_tp* thread) { m_pProgram->OutputStep(thread); };
        links.measureCircle = [this] { m_pMeasure->OnMeasure(CAutoThread::kCommand); };
        m_thread->SetLinks(std::move(links));
    }
    // Claimed before the dialog runs. Afterwards it is set to 0 only if it still holds this
    // command, so a command that took over in the meantime is kept.
    features.session.command = CAutoThread::kCommand;
    m_thread->PrepareForCommand();
    m_thread->DoModal();
    // The thread's hits are not measured by hand once the dialog is gone.
    if (features.session.command == int(CAutoThread::kCommand)) features.session.command = 0;
    m_host.RedrawGraphics();
}

namespace {
// The scan dialogs keep these links for as long as they exist, so the host and the measure part
// must outlive them. The measure part is bound by reference when the dialog is first made; a later
// SetMeasure would not reach these links.
CPolylineScan::Links ScanLinks(CAutoFeaturePartHost& host, CMeasureForAutoFeature& measure) {
    CPolylineScan::Links links;
    links.applyTipOffset = [&host](const double* in, double* out) { host.ApplyTipOffset(in, out); };
    links.referenceDelta = [&host](double* delta) { return host.ReferenceStylusDelta(delta); };
    links.createScanFeature = [&measure](int code) { measure.CreateScanFeature(code); };
    links.setStatusCount = [&host](int count) { host.SetStatusCount(count); };
    links.measure = [&measure](UINT command) { measure.OnMeasure(command); };
    return links;
}
constexpr UINT kMeasureToolBar = 310;
}  // namespace

void CAutoFeaturePart::OnRadiusScan() {
    CFeatureHost& features = m_host.DialogHost().Features();
    if (!m_radiusScan) {
        m_radiusScan = std::make_unique<CRadiusScan>(m_host.DialogHost(), m_host.Frame());
        m_radiusScan->SetLinks(ScanLinks(m_host, *m_pMeasure));
    }
    features.session.command = int(CRadiusScan::kCommand);
    features.ReloadToolBar(kMeasureToolBar);
    // Set on every opening because the dialog object is reused and could still hold the value from
    // its last use.
    m_radiusScan->m_bSaveOnClose = 1;
    m_radiusScan->DoModal();
    // The teach's hits are not measured once the dialog is gone.
    if (features.session.command == int(CRadiusScan::kCommand)) features.session.command = 0;
    m_host.RedrawGraphics();
}

// Unlike the radius scan, this claims no session command before the dialog opens. It only clears
// the teach command if that is the current one when the dialog closes.
void CAutoFeaturePart::OnLineScan() {
    CFeatureHost& features = m_host.DialogHost().Features();
    if (!m_lineScan) {
        m_lineScan = std::make_unique<CLineScan>(m_host.DialogHost(), m_host.Frame());
        m_lineScan->SetLinks(ScanLinks(m_host, *m_pMeasure));
        // Lets the dialog fetch both ends of the line on request, besides having them delivered
        // through TeachLineScan.
        m_lineScan->SetLineEnds([this](double* first, double* second) { m_pMeasure->GetLineEnds(first, second); });
    }
    m_lineScan->m_bSaveOnClose = 1;
    m_lineScan->DoModal();
    if (features.session.command == int(CLineScan::kTeachCommand)) features.session.command = 0;
    m_host.RedrawGraphics();
}

// The first half of the radius teach, to be called before TeachRadiusScan, whose circle is fitted
// in this frame. The dialog object survives closing, so the window is tested as well as the
// pointer. The normal and point must be stored before BuildPath, which takes no arguments.
bool CAutoFeaturePart::BuildRadiusScanFrame(const double* normal, const double* point) {
    if (!m_radiusScan || !m_radiusScan->IsWindow()) return false;
    for (int i = 0; i < 3; ++i) {
        m_radiusScan->m_dPlaneNormal[i] = normal[i];
        m_radiusScan->m_dPlanePoint[i] = point[i];
    }
    m_radiusScan->BuildPath();
    return true;
}

// A circle arriving after the dialog has closed is dropped silently.
void CAutoFeaturePart::TeachRadiusScan(double radius, const double* centre, const double* first, const double* last) {
    if (m_radiusScan && m_radiusScan->IsWindow()) m_radiusScan->OnTaughtCircle(radius, centre, first, last);
}

void CAutoFeaturePart::TeachLineScan(const double* first, const double* second) {
    if (m_lineScan && m_lineScan->IsWindow()) m_lineScan->OnTaughtLine(first, second);
}

INT_PTR CAutoFeaturePart::RunSplineParameters(bool& changed) {
    CSplineParameters dlg(m_host.DialogHost().Features(), m_host.Frame());
    DWORD flags = systemState.generalFlags.GetWord();
    dlg.SetUnitFactor(GetUnitFactor(&flags));
    // The selection is passed as a callback, so it is read from the graphics window whenever the
    // dialog asks and not fixed here.
    dlg.SetSelection([this] { return m_host.GraphicsSelection(); });
    const INT_PTR answer = dlg.DoModal();
    // Written on every call, so the caller's starting value does not matter. OK with no spline
    // altered gives IDOK and false; any other answer gives false even if the dialog had marked a
    // change.
    changed = answer == IDOK && dlg.m_bChanged != 0;
    return answer;
}

// Goes by the answer alone: OK redraws and refills even when changed is false, and any other
// answer leaves the views as they are.
void CAutoFeaturePart::OnBuildCardinalSplines() {
    bool changed = false;
    if (RunSplineParameters(changed) != IDOK) return;
    m_host.RedrawGraphics();
    m_host.FillResults();
}
