// "Offset Values used in Reporting": one step at a time, its actual values, the offset the operator types for
// each value its kind reports, and actual + offset; the offsets reach the step through Modify or OK.
#pragma once
#include <cstdint>
#include "ornvik/ui/cdialogdefault.h"

class ResultWin;
class ent_tp;

class CApplyOffsetDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CApplyOffsetDlg)
public:
    enum : int {
        IDD = 226,
        IDC_FEATURE_NUMBER = 5132,
        IDC_LOWEST = 5640,
        IDC_HIGHEST = 5641,
        IDC_TITLE = 5488,
        IDC_MODIFY = 1016,
        IDC_ZERO_ALL = 27,
    };
    enum Row { kRowX, kRowY, kRowZ, kRowPolarRadius, kRowPolarAngle, kRowAxy, kRowAyz, kRowAzx, kRowCount };
    static const int kLabelIds[kRowCount];
    static const int kActualIds[kRowCount];
    static const int kOffsetIds[kRowCount];
    static const int kResultIds[kRowCount];

    // The steps come from the program of the window's host; OK refills the window.
    explicit CApplyOffsetDlg(ResultWin& results, CWnd* pParent = nullptr);

    int m_nFeatureNumber = 0;
    int m_nLowest = 1;
    int m_nHighest = 0;
    std::uint16_t m_nSliderMax = 0;

    const ent_tp* GetStep() const { return m_pStep; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnDestroy() override;
    void OnFeatureNumberChange();
    void OnOffsetChange(UINT id);
    void OnModify();
    void OnZeroAll();
    DECLARE_MESSAGE_MAP()

private:
    // The number typed by the program, not by the operator: no display update of its own.
    void ShowFeatureNumber();
    void UpdateDisplay();
    void ShowRowsOfKind(const ent_tp& step);
    // The row shows output index; the angle rows with the angle precision of the current column.
    void FillRow(int row, int index);
    // The polar-angle row's offset field of the step's plane; null for a plane without one.
    double* PolarAngleOffset(ent_tp& step) const;
    void ShowRowControls();
    void UpdateResult(int row);
    // False, with a message and nothing stored, when an offset is not a number; true with no step to store in.
    bool Modify();

    ResultWin& m_results;
    ent_tp* m_pStep = nullptr;
    bool m_bShown[kRowCount] = {};
    // The actuals of the three angle rows and of the polar angle, as numbers: their texts may be D M S.
    double m_dActualAngle[4] = {};
    bool m_bUpdating = false;
};
