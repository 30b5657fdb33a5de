// "ORN-Plus© ~ Setup ~ Vector Point Defaults": the vector-point set-up and measurement dialog, and the
// probing code it hands the point and plane routines.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include "vpfile.h"

class CMeasureHost;
class CMeasurePartForMeasuring;
class CMeasuring;
class CPcsTable;
class CVectorPtDrive;

// The probing code for a vector point whose nominal direction (machine coordinates) is normal: the axis of
// the largest component in the current part system, the probe travelling against the normal along it.
char ProjectionCodeOfVector(const CPcsTable& table, const double* normal);

class CVectorDccPoint : public CDialogDefault {
public:
    static constexpr UINT IDD = 720;
    enum Mode { kNoData = 240, kIjk = 241, kXyz = 242, kIjkXyz = 243, kImport = 244 };

    CVectorDccPoint(CMeasureHost& host, CMeasuring& measuring, CWnd* pParent);

    void LoadScanSettings();
    bool SaveScanSettings();
    void LoadTarget();
    void LoadSteps();
    void ApplyMode();
    // The hits of the armed command made this dialog's vector point; the owner drops it.
    bool Finished() const { return m_bFinished; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnModeButton(UINT nID);
    void OnMethodButton(UINT nID);
    void OnUpperTolChange();
    void OnClear();
    // From the X, Y, Z texts and the I, J, K values; fromImport skips the unit-length question.
    bool MeasureVectorPoint(bool fromImport);
    // Step and repeat: the OK action with the drive's DCC moves, the target one step on after the last.
    void OnAutoRun();
    void AdvanceByStep();
    // The table control's key 8.
    void OnControllerKey();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // After each vector point the point routine made.
    void OnPointTaken();
    bool m_bAutoRepeat = false;
    bool m_bBadVector = false;

    // The file import (mode "Import File"): each step sets the file up or measures its next record; false
    // when the file fails, a block ends or a START line is met.
    bool ImportNextVectorPoint();
    void OnBrowseFile();
    void OnReloadFile();
    void OnViewFile();
    void OnBlockSelect();
    bool FillBlockList();
    int CountBlockLabels();
    int CountBlockRecords(int block);
    size_t SeekBlock(int block);
    CString FindHeaderValue(const char* key) const { return m_file.FindHeaderValue(key); }
    // The entry dialog's answer as text in display units; Cancel gives the default.
    CString AskHeaderValue(double defaultInches, UINT promptId);
    CVectorPointFile& ImportFile() { return m_file; }

    bool m_bFileOpen = false;
    double m_dFileUnit = 1.0;
    int m_nCurrentBlock = 1;
    size_t m_nBlockStart = 0;
    int m_nRecordCount = 0;
    int m_nProgress = 0;
    CString m_strFileName, m_strOpenedFile;
    CString m_strIpX = "0.0", m_strIpY = "0.0", m_strIpZ = "0.0";

    int m_nMode = kNoData;
    int m_nMethod = 246;
    int m_nHits = 0;
    int m_nStepCount = 0;
    double m_dStandOff = 0.15;
    double m_dScanDiameter = 0.0;
    double m_dProbeDeviation = 0.0;
    double m_dUpperLimit = 0.0, m_dLowerLimit = 0.0;
    double m_dI = 0.0, m_dJ = 0.0, m_dK = 0.0;
    double m_dUnitVector[3] = {0.0, 0.0, 0.0};
    CString m_strX, m_strY, m_strZ;
    CString m_strStepX, m_strStepY, m_strStepZ;
    CString m_strUpperTol, m_strLowerTol;
    CString m_strMethodCaption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    double UnitFactor() const;
    int Decimals() const;
    CString Shown(double inches) const;
    static bool ModeBuilt(int mode, bool dcc);
    // False, after a message naming the field, when text holds something other than a number.
    bool ReadLength(const CString& text, const char* field, double& out);
    void Arm(int command, int hits);
    void SetUpImport();
    void ApplyLineKeys(const CString& upper);
    void EndOfBlock();
    void GoToIntermediatePoint();
    // The unit vector and the nominal vector from I, J, K with its probing code; false, with note 67, for a
    // zero direction.
    bool TakeDirection();
    // One record's point along its direction, as the entered-direction mode measures.
    void EnableGroups(const std::vector<int>& ids, bool on);
    int FileDecimals() const;
    CString FileValueText(double value) const;
    CVectorPointFile m_file;
    void RunOkAction();
    CVectorPtDrive* OpenDrive(bool autoRunShown);

    CMeasureHost& m_host;
    CMeasurePartForMeasuring& m_part;
    CMeasuring& m_measuring;
    bool m_bFinished = false;
};
