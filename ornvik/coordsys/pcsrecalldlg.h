// "Coordinate System Recall": makes an existing PCS or the machine system current, makes a new PCS from a
// fixture coordinate system, hands the axes of a PCS to the table control for moving along them, and
// switches the rotary-axis coordinate system on or off.
#pragma once
#include <cstdint>
#include <memory>
#include "ornvik/ui/cdialogdefault.h"

class CFcsDb;
class CInspectionDocument;
class CPcsHost;
class CPcsTable;
class ent_tp;

class CPcsRecallDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CPcsRecallDlg)
public:
    enum {
        IDD = 272, IDC_NUMBER = 2039, IDC_RANGE = 2040, IDC_PCS = 5122, IDC_FCS = 5123, IDC_MCS = 1022,
        IDC_VECTOR = 5124, IDC_WCS = 5281, IDC_INFO = 5282, IDC_MINIMUM = 5580, IDC_MAXIMUM = 5581,
        IDC_SLIDER = 5196
    };
    enum Choice { kPcs = 0, kFcs = 1, kMcs = 2, kVector = 3 };

    // Without a window the automatic run uses it for the recall-fixture step.
    CPcsRecallDlg(CPcsHost& host, CInspectionDocument& document, CWnd* pParent = nullptr);
    ~CPcsRecallDlg() override;

    // The choices and proposal for the table as it stands; rotaryAxis is the machine's option, wcsAvailable
    // whether its coordinate system can be switched.
    void Preset(bool rotaryAxis, bool wcsAvailable);
    int LoadFcsDb();
    int SaveFcsDb();
    // 1 when the fixture became a new current PCS, 0 when it cannot be recalled; noStep records nothing.
    int RecallFcs(std::int32_t fcsNumber, bool noStep);
    void RecallPcs();
    void ApplyWcsState();

    int GetChoice() const { return m_nChoice; }
    int GetVectorPcs() const { return m_nVectorPcs; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnDestroy() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnSelectPcs();
    void OnSelectVector();
    void OnSelectFcs();
    void OnSelectMcs();
    void OnNumberChange();
    void OnWcsToggle();
    void UpdateFcsInfo();
    // The PCS and Vector choices: the number entry over the table's numbers.
    void SelectNumbered(UINT noteId, int rangeFrom);
    void EnableNumber(bool enable);
    void SetSlider(int minimum, int maximum, int position);
    void SetRangeText(int from, int to);
    void SetInfo(const CString& text);
    void ShowNumber();
    bool IsRecallable(int number) const;
    // A switch of the current or rotary-axis system: its results row, the fitted view, the recovery copy.
    void ShowSwitchStep(ent_tp* step);

    CPcsHost& m_host;
    CInspectionDocument& m_doc;
    CPcsTable& m_pcs;
    std::unique_ptr<CFcsDb> m_db;
    int m_nNumber = 0;
    std::int32_t m_nHighestFcs = 0;
    bool m_bPcsEnabled = false;
    bool m_bMcsEnabled = false;
    bool m_bFcsEnabled = false;
    bool m_bWcsEnabled = false;
    bool m_bRotaryAxis = false;
    int m_nChoice = kPcs;
    int m_nWcsAtOpening = 0;
    int m_nWcs = 0;
    int m_nOpeningPcs = 0;
    int m_nVectorPcs = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 0;
    bool m_bDeleted = false;
    CString m_strInfo;
    CString m_strRange;
};
