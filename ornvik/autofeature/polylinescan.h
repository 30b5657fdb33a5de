// What the radius and line scans share: the probing direction, the count or distance of their hits, the
// stand-off, the taught path given back after a teach, the row of stand-off and measuring points they
// record or drive, and their settings in "SYSTEM SETTINGS" under their own key prefix.
#pragma once
#include <functional>
#include <vector>
#include "framework/gui/dlgtemplate.h"
#include "ornvik/ui/cdialogdefault.h"

class CAutoFeatureHost;
class CFeatureHost;
class CPmacArray;

class CPolylineScan : public CDialogDefault {
    DECLARE_DYNAMIC(CPolylineScan)
public:
    enum : int {
        IDC_TEACH = 25,
        IDC_COUNT_LABEL = 5096,
        IDC_COUNT = 5146,
        IDC_METHOD_COUNT = 5021,
        IDC_METHOD_DISTANCE = 5022,
        IDC_DIRECTION = 5701,
        IDC_STANDOFF = 1119,
    };
    static constexpr UINT kIdsIncompleteData = 335, kIdsNotTaught = 582, kIdsStandOffTooSmall = 581,
                          kIdsTooFewHits = 1502, kIdsCountLabel = 1136, kIdsDistanceLabel = 573;
    static constexpr double kMinimumStandOff = 0.005;

    // What the scans need of the stylus system and the main window beyond the dialog host.
    struct Links {
        // The tip offset of the current stylus applied to a point in machine coordinates.
        std::function<void(const double* in, double* out)> applyTipOffset;
        // The reference stylus's offset less the current stylus's; false unless the current one is a ball.
        std::function<bool(double* delta)> referenceDelta;
        // The hits of the session as one scan feature of the step code.
        std::function<void(int code)> createScanFeature;
        std::function<void(int count)> setStatusCount;
        // Starts a measure command as its menu entry does.
        std::function<void(UINT command)> measure;
    };

    CPolylineScan(UINT idd, CAutoFeatureHost& host, const char* keyPrefix, CWnd* pParent);
    // A scan's dialog: the direction on top, the dialog's own fields below it (down to y 60), then the
    // method, the count, the stand-off, the note and the buttons.
    static CDialogTemplate ScanTemplate(UINT idd, const char* caption, int executeId, std::vector<CDialogItem> own);
    void SetLinks(Links links) { m_links = std::move(links); }

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The direction, the note, the count or distance text when the method changed, OK and Execute.
    void Refresh();
    // The main window's path given back as it was at Teach, then the taught values shown.
    void TrimPath();

    int m_nLastMethod = 0;
    int m_nHits = 10;
    double m_dDistance = 0.04;  // inches
    BYTE m_bSaveOnClose = 1;
    double m_dStandOff = 0.2;  // inches
    BYTE m_bExecute = 0;
    BYTE m_bDirectionValid = 0;
    int m_nPathLengthAtTeach = -1;
    BYTE m_bTaught = 0;
    int m_nDirection = 0;  // the combo's selection
    CString m_strCount;
    CString m_strCountLabel;
    int m_nMethod = 0;
    CString m_strStandOff;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    // The note of a usable direction, given its label string id.
    virtual CString DirectionNote(UINT directionId) const = 0;
    // After the taught path is given back: the taught values into their texts.
    virtual void ShowTaught() = 0;
    // The dialog's own settings beyond the five shared ones.
    virtual void LoadOwnSettings() {}
    virtual void SaveOwnSettings() {}
    virtual int ExecuteButton() const = 0;

    double UnitFactor() const;
    // The read-out precision, 1 when it lies outside 1 to 20.
    static int DisplayDecimals();
    // Execute: DCC on with the reason, then OK.
    void Execute(int reason);
    CPmacArray& EnsurePath();
    // The direction character of the combo's selection, 0 without one.
    char DirectionCode() const;
    // Teach: the path's length remembered, or a new empty path; false without a direction.
    bool StartTeach();
    // The stand-off from its text; false with message 581 and the focus on it when it is too small.
    bool ReadStandOff();
    // n of 1 or less: message 1502 with the focus on the count; false.
    bool EnoughHits(int n);
    void ShowOkAndExecute();
    // One stand-off, measuring, stand-off triple of the row at the point in machine coordinates, offset
    // by the approach (machine axes); a simulated hit there, or the three moves when executing.
    void AddScanPoint(const double* machinePoint, const double* approach, bool simulate, bool drive, bool tipOffset);
    void Message(UINT id, int focus);

    CAutoFeatureHost& m_host;
    CFeatureHost& m_features;
    Links m_links;
    CString m_strKeyPrefix;
};
