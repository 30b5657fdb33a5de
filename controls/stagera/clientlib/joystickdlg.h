// The joystick calibration (dialog "Joystick Control Dialog"): reverse each axis and take its centre
// from the joystick's live counts, which the dialog shows with or without the offsets applied.
#pragma once
#include "framework/gui/dialog.h"
#include "platform/pmac/protocol/simjoystick.h"
#include "stageraresources.h"
#include "stagerasettings.h"

class CJoystickDlg : public CDialog {
    DECLARE_DYNAMIC(CJoystickDlg)
public:
    static constexpr UINT IDD = kStageraResourceBase + 203;
    enum {
        IDC_COUNT_X = 201, IDC_REVERSE_X = 202, IDC_REVERSE_Y = 203, IDC_REVERSE_Z = 204, IDC_CENTER_X = 205,
        IDC_CENTER_Y = 206, IDC_CENTER_Z = 207, IDC_COUNT_Y = 208, IDC_COUNT_Z = 209, IDC_APPLY_OFFSETS = 210,
        IDC_ZERO_ALL = 211, IDC_CENTER_R = 212, IDC_COUNT_R = 222, IDC_REVERSE_R = 224, IDC_FOURTH_AXIS = 225,
        IDC_LABEL_R = 226,
    };

    explicit CJoystickDlg(CWnd* pParent = nullptr);

    // The joystick's position read now: the counts shown and taken by the centre buttons.
    void TakeReading(const CJoystickPosition& position);
    // c x the shown direction, less the offset when they are applied.
    double ShownCount(int axis) const;
    void SetCenter(int axis);

    int m_reverse[kJoystickAxes] = {};
    double m_offset[kJoystickAxes] = {};
    int m_applyOffsets = 0;
    // The controller has a fourth axis (I400 is 1).
    bool m_fourthAxis = true;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnReverse(UINT nID);
    void OnReverseR();
    void OnCenter(UINT nID);
    void OnCenterR();
    void OnZeroAll();
    void ShowCounts();

    DECLARE_MESSAGE_MAP()

private:
    double m_counts[kJoystickAxes] = {};
    // +1 until the axis's reverse box is clicked here; then it follows the box.
    double m_shownDirection[kJoystickAxes] = {1, 1, 1, 1};
};
