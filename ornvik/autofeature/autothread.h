// The threaded hole or shaft defined by its nominal values: a helical probe path over its threads and
// the thread-location feature that takes the path over.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CFeatureHost;
class CPmacArray;
class ent_tp;

class CAutoThread : public CDialogDefault {
    DECLARE_DYNAMIC(CAutoThread)
public:
    enum : int {
        IDD = 270,
        IDC_TEACH = 25,
        IDC_AUTO_RUN = 28,
        IDC_SIZE_LABEL = 2039,
        IDC_INSIDE = 5081,
        IDC_OUTSIDE = 5082,
        IDC_CW = 5083,
        IDC_CCW = 5084,
        IDC_DIAMETER = 5085,
        IDC_RADIUS = 5086,
        IDC_SIZE = 5143,
        IDC_START = 5144,
        IDC_STOP = 5145,
        IDC_HITS = 5146,
        IDC_THREADS = 5147,
        IDC_PITCH = 5148,
        IDC_PLANE_XY = 5180,
        IDC_PLANE_YZ = 5181,
        IDC_PLANE_ZX = 5182,
        IDC_FEATURE_NUMBER = 5233,
        IDC_CENTRE_X = 5234,
        IDC_CENTRE_Y = 5235,
        IDC_CENTRE_Z = 5236,
    };
    static constexpr UINT kCommand = 187;

    // What the dialog needs of the stylus system and the main window.
    struct Links {
        // The tip offset of the current stylus applied to a point in machine coordinates.
        std::function<void(const double* in, double* out)> applyTipOffset;
        // The reference stylus's offset less the current stylus's; false when the current stylus is not a
        // qualified ball or there is no reference stylus.
        std::function<bool(double* delta)> referenceDelta;
        // Starts the manual circle measurement of command 187.
        std::function<void()> measureCircle;
        std::function<void(ent_tp*)> outputFeature;
        // The rotary-axis position last reported by the read-out.
        std::function<double()> rotaryPosition;
    };

    CAutoThread(CFeatureHost& features, CWnd* pParent = nullptr);
    ~CAutoThread() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The fields command 187 resets before it shows the dialog; the others keep their last values.
    void PrepareForCommand();
    bool Validate();
    bool GenerateHelixPath();
    void ApplyReferenceStylusOffset(double* pcsPoint);
    void ResetValues();
    void ShowTaughtValues();
    // The circle measured by hand after Teach has stored its centre, radius, angles and plane here.
    void OnTaughtCircle();
    void OnTeach();
    void OnRadius();
    void OnDiameter();

    int m_nMinimumHits = 4;
    CString m_strSizeLabel;
    double m_dCentre[3] = {0.0, 0.0, 0.0};
    double m_dStartAngle = 0.0;
    double m_dStopAngle = 0.0;
    double m_dNegativeApproach = 0.0;
    double m_dSize = 0.0;
    double m_dRotary = 0.0;
    CString m_strCentre[3];
    CString m_strStartAngle;
    CString m_strStopAngle;
    CString m_strFeatureNumber;
    int m_nHits = 0;
    int m_nPathLengthAtTeach = 0;
    int m_nThreads = 0;
    CString m_strSize;
    CString m_strPitch;
    int m_nRotationCode = 0;
    int m_nPlane = 0;
    int m_nSide = 0;
    int m_nSizeMode = 0;
    int m_nRotation = 0;
    int m_nSizeState = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CPmacArray& EnsurePath();
    double UnitFactor() const;
    void SetSizeLabel();
    // 0 diameter, 1 radius; the size text is rewritten only when the mode changes.
    void SwitchSizeMode(int mode);

    CFeatureHost& m_features;
    Links m_links;
};
