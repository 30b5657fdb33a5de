// The composition of the main window: which part hears the inspection document, which part answers the
// frame's commands, and which part is handed which other part's role.
#include "mainwnd.h"

// Joins parts that already exist as members: first the document, then its listeners, then the
// command routing, and last the roles the parts play for each other. Many parts need one another,
// as the probe needs the measure part and the measure part needs the probe, so neither could be
// given the other at construction; the setters close these circles afterwards.
void MainWnd::ComposeParts() {
    SetFeatureHost(&m_Document);
    m_Document.SetParts(m_Program, m_Machine, m_Probe, m_Cad);
    // The document's listeners, in the order they hear a change.
    m_Document.Subscribe(&m_Program.Edit());
    // The program hears a change after its edit part and before the graphic window, so a view that
    // follows a change finds both already told.
    m_Document.Subscribe(&m_Program);
    m_Document.Subscribe(&m_GraphicWin);
    m_Document.Subscribe(&m_Machine);
    m_Document.Subscribe(&m_TrackerListener);
    m_Document.Subscribe(&m_RecoveryJournal);

    // The command parts, in the order the frame asks them. Fit features comes before the construct part's
    // range of the constructions, which holds its id.
    AddCommandPart(&m_CoordSys);
    AddCommandPart(&m_Measure);
    AddCommandPart(&m_Cad);
    AddCommandPart(&m_Machine);
    AddCommandPart(&m_AutoFeature);
    AddCommandPart(&m_Probe);
    // Where two parts handle the same id, the one added first gets the first chance at it. A new
    // part therefore has to be placed with the ids of its neighbours in mind.
    AddCommandPart(&m_Construct);
    AddCommandPart(&m_Tolerance);
    AddCommandPart(&m_Program);
    AddCommandPart(&m_Program.Edit());
    AddCommandPart(&m_ProgramRun);

    // The roles one part plays for another.
    m_Probe.SetMachine(m_Machine);
    m_Probe.SetRun(m_ProgramRun);
    m_Probe.SetMeasure(m_Measure);
    // The measure part serves the probe in two ways: as itself, and through the measuring object
    // it holds.
    m_Probe.SetMeasuring(m_Measure.Measuring());
    m_Probe.SetProgram(m_Program);
    m_Probe.SetConstruct(m_Construct);
    m_Probe.SetPcs(m_Document.pcs);
    m_AutoFeature.SetMeasure(m_Measure);
    m_AutoFeature.SetProgram(m_Program);
    // Paired with RemoveStylusHost, which ReleaseParts calls before anything else.
    m_Probe.InstallStylusHost(m_StylusHost);
    m_Machine.SetMeasure(m_Measure);
    m_Machine.SetProgram(m_Program);
    m_Machine.SetSettings(m_settings);
    m_Machine.SetSounds(m_Measure.ProbeSound());
    m_Machine.SetCoordSys(m_CoordSys);
    m_Machine.SetRunStatus(m_Document.runStatus);
    m_Machine.SetPcs(m_Document.pcs);
    // The document gets a plain pointer into the machine part, so it must not be used once
    // m_Machine is gone. The settings, the program and the run are given the same object, which
    // keeps all of them on one set of digital signals.
    m_Document.digitalIO = &m_Machine.DigitalIO();
    m_settings.SetDigitalIO(m_Machine.DigitalIO());
    m_Program.SetDigitalIO(m_Machine.DigitalIO());
    m_ProgramRun.SetDigitalIO(m_Machine.DigitalIO());
    m_PimBar.SetPcs(m_Document.pcs);
    m_CoordSys.SetMeasure(m_Measure);
    m_CoordSys.SetMachine(m_Machine);
    m_CoordSys.SetConstruct(m_Construct);
    m_CoordSys.SetRun(m_ProgramRun);
    // Until this call the host's run pointer is null, and OutputPcsStep goes through that pointer
    // as soon as a run is active. It therefore has to come before any program can run.
    m_CoordSysHost.SetRun(m_ProgramRun);
    m_Program.SetMachine(m_Machine);
    // The machine also answers for the edit points, a second role beside the one set in the line
    // before.
    m_Program.SetEditPoints(m_Machine);
    m_Program.SetProbe(m_Probe);
    m_Program.SetSounds(m_Measure.ProbeSound());
    m_ProgramRun.SetMachine(m_Machine);
    m_ProgramRun.SetProbe(m_Probe);
    m_ProgramRun.SetMeasure(m_Measure);
    m_ProgramRun.SetCoordSys(m_CoordSys);
    m_ProgramRun.SetConstruct(m_Construct);
    m_ProgramRun.SetTolerance(m_Tolerance);
    m_ProgramRun.SetCad(m_Cad);
    m_ProgramRun.SetProgram(m_Program);
    m_ProgramRun.SetEdit(m_Program.Edit());
    m_Measure.SetMachine(m_Machine);
    m_Measure.SetStylusSetup(m_Probe);
    m_Measure.SetProgram(m_Program);
    m_Measure.SetAutoFeature(m_AutoFeature);
    m_Measure.SetCoordSys(m_CoordSys);
    m_Measure.SetConstruct(m_Construct);
    m_Measure.SetHitSettings(m_settings);
    m_ResultWin.SetProgram(m_Program);
    // The same program object is given twice because the result window asks for it through two
    // roles.
    m_ResultWin.SetProgramSteps(m_Program);
    m_ResultWin.SetAutoFeature(m_AutoFeature);
    m_ResultWin.SetConstruct(m_Construct);
    m_ResultWin.SetTolerance(m_Tolerance);
    m_ResultWin.SetMeasure(m_Measure);
    m_ResultWin.SetBusyBox(m_Machine);
    m_ResultWin.SetRunStatus(m_Document.runStatus);
    m_ResultWin.SetPcs(m_Document.pcs);
    m_Tolerance.SetProgramSteps(m_Program);
    m_Tolerance.SetPcs(m_Document.pcs);
    m_Cad.SetProgramSteps(m_Program);
    m_Cad.SetProgramRun(m_ProgramRun);
    // Undo belongs to the program's edit part; the CAD part and the constructions share it, so
    // their changes go to one place.
    m_Cad.SetUndo(m_Program.Edit());
    m_Cad.SetPcsHost(m_CoordSysHost);
    m_Construct.SetUndo(m_Program.Edit());
    m_Construct.SetRun(m_ProgramRun);
    m_Construct.SetBusyBox(m_Machine);
    m_GraphicWin.SetCad(m_Cad);
    m_GraphicWin.SetMeasure(m_Measure);
    m_GraphicWin.SetSettings(m_settings);
    m_GraphicWin.SetRunStatus(m_Document.runStatus);
    m_GraphicWin.SetPcs(m_Document.pcs);
    m_GraphicWin.SetDocument(m_Document);
    m_Construct.SetSettings(m_settings);
    m_StatusWnd.SetPcs(m_Document.pcs);
    m_StatusWnd.SetDocument(m_Document);
}

// Has to run while the parts are still alive, since the frame and the document were given their
// addresses. Commands are cut off first and document changes second, so no command reaches a part
// that has already stopped hearing the document.
void MainWnd::ReleaseParts() {
    m_Probe.RemoveStylusHost();
    // The list's type is spelled out because the parts are of different classes, and a bare braced
    // list of their addresses would give the loop no common type.
    for (CCmdTarget* part : std::initializer_list<CCmdTarget*>{&m_ProgramRun, &m_Program, &m_Tolerance, &m_Construct,
                                                               &m_Probe, &m_AutoFeature, &m_Cad, &m_Measure,
                                                               &m_CoordSys, &m_Machine})
        RemoveCommandPart(part);
    // Each listener subscribed in ComposeParts needs its counterpart here; one left out would
    // still be called on the next change.
    m_Document.Unsubscribe(&m_Program.Edit());
    m_Document.Unsubscribe(&m_Program);
    m_Document.Unsubscribe(&m_GraphicWin);
    m_Document.Unsubscribe(&m_Machine);
    m_Document.Unsubscribe(&m_TrackerListener);
    m_Document.Unsubscribe(&m_RecoveryJournal);
}
