// The main window in the role the automatic-feature dialogs need of it.
#pragma once
#include "ornvik/autofeature/autofeaturehost.h"

class CFeatureHost;
class MainWnd;

class CMainWndAutoFeatureHost : public CAutoFeatureHost {
public:
    CMainWndAutoFeatureHost(MainWnd& frame, CFeatureHost& document) : m_frame(frame), m_document(document) {}

    CFeatureHost& Features() override;
    CMotionHost& Motion() override;
    void AddHit(std::int16_t stylus, char direction, const double* machinePoint) override;
    int SwitchMotors(int reason, int on, int wait) override;
    int ActivateModeDCC(int reason) override;
    // A hold move where the path ends; its arrival switches to joystick mode.
    void ReturnToJoystick(int reason) override;
    bool IsPathRunning() override;
    static constexpr int kHoldJoystickAfterPath = -26;
    void SetRequiredHits(int count) override;
    double GetSoftLimits(short code) override;
    double* LastMoveTarget() override;
    bool IsProbeEnabled() const override;
    void EnableProbe() override;
    int& ActiveClearanceCs() override;
    void RunClearanceCsManager() override;
    char TakeApproachDirCode() override;

private:
    MainWnd& m_frame;
    CFeatureHost& m_document;
};
