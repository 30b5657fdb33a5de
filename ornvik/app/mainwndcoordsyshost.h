// What the coordinate-system part and its commands ask of the main window, answered by the main window.
#pragma once
#include "ornvik/coordsys/coordsyshost.h"

// Forward declarations are enough here, since the class holds only references and a pointer to
// these types. The source file includes the full run interface for the call it makes through
// m_run.
class CFeatureHost;
class CProgramRunForCad;
class MainWnd;

// Owns neither the window, the document nor the run, and all three must outlive its use. Its
// methods hold no state between calls apart from the run pointer.
class CMainWndCoordSysHost : public CCoordSysHost {
public:
    CMainWndCoordSysHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    // The run gives a step made while it runs its programmed attributes.
    void SetRun(CProgramRunForCad& run) { m_run = &run; }

    ent_tp* GetPcsFeature(int n) override;
    bool IsPcsProgramEmpty() override;
    ent_tp* RecordPcsStep(UINT command, double value, const CString& text) override;
    void OutputPcsStep(ent_tp* step) override;
    // The reference stays bound to the document's session, so an assignment through it is seen by
    // everyone who reads that command.
    int& CommandUnderWay() override;
    int GetLastStepCommand() const override;
    bool RefusePcsRepeat(int previous, int present) override;
    void CompensateOriginPoint(double* point, const ent_tp& feature) override;
    void ShowPcsMessage(UINT stringId) override;
    bool AskPcsYesNo(UINT stringId) override;
    void RedrawPcsViews() override;
    void SavePcsRecoveryCopy() override;
    void PostPcsCommand(UINT command) override;
    int SelectPcsAxis(UINT promptId, const char* const choices[3]) override;
    // Returns false on cancel and then leaves *value unchanged, so a caller may keep its earlier
    // value there.
    bool AskPcsValue(UINT labelId, UINT promptId, double* value) override;
    void ClearPcsHits() override;
    bool AskPcsRotation(int* axis, double* degrees) override;
    bool AskPcsTranslation(double* offsets, int* code, int* directions) override;
    void ShowPcsNote(UINT stringId) override;
    void ReloadPcsToolBar() override;
    void StartPcsMeasuring(UINT command) override;
    void OutputFcsStep(ent_tp* step) override;
    void FitPcsView() override;
    void RestorePcsPrompt() override;
    bool IsRotaryWcsActive() override;
    bool SwitchRotaryWcs(bool on) override;
    void ShowPcsTableList() override;

    CWnd* Frame() override;
    CFeatureHost& FeatureHost() override;
    void ShowPrompt(const CString& text) override;
    void Repaint() override;
    void RedrawStatus() override;
    // Takes the same arguments as RecordPcsStep but goes to a different method of the program, so
    // the two are not interchangeable.
    ent_tp* RecordRunCommand(UINT command, double value, const CString& text) override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
    // Null until MainWnd::ComposeParts calls SetRun. OutputPcsStep uses it without a test while a
    // run is active, so the order of composing first and running later must be kept.
    CProgramRunForCad* m_run = nullptr;
};
