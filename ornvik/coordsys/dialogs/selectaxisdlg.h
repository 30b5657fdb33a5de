// "Select Axis": which axis's pierce point a line, a bisector or a recalled feature reports. Each axis button shows the coordinate of the
// pierce point along it; the axis normal to the working plane has none and is disabled.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CSelectAxisDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CSelectAxisDlg)
public:
    enum { IDD = 4016, IDC_AXIS_X = 2111, IDC_AXIS_Y = 2112, IDC_AXIS_Z = 2113 };

    explicit CSelectAxisDlg(CWnd* pParent = nullptr);

    // position p and direction d in the current system; an axis along which d has a component is parallel
    // to the feature. The working plane (systemState.workingPlane: '2'/'A' XY, '4'/'C' ZX, '6'/'B' YZ, else
    // 3-D) decides which axis has no pierce point.
    void SetupForFeature(const double* p, const double* d, bool showValues);
    // A point with a direction: an axis is offered only when d has no component along it; the others read
    // "EXCEEDS LIMIT". A plane's pierce values come with d nonzero on the axes whose value is out of range.
    void SetupForPoint(const double* p, const double* d, const CString& note, bool showValues);
    void SetNote(const CString& note) { m_strNote = note; }
    // Three choices of the caller's own, all enabled.
    void SetChoices(const char* const captions[3]);
    // '6', '9' or '8' after an axis button, 0 after OK or Cancel. The choice is also the direction character
    // (systemState.approachDir1): an axis button sets it, OK clears it, Cancel leaves it.
    char GetAxis() const { return m_cAxis; }
    const CString& GetCaption(int axis) const { return m_strCaption[axis]; }
    bool IsAxisEnabled(int axis) const { return m_bEnabled[axis]; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAxisX() { Choose(0); }
    void OnAxisY() { Choose(1); }
    void OnAxisZ() { Choose(2); }
    DECLARE_MESSAGE_MAP()

private:
    void Choose(int axis);

    CString m_strNote;
    CString m_strCaption[3];
    bool m_bEnabled[3] = {false, false, false};
    char m_cAxis = 0;
};
