// "Select Multiple Charts": the chart groups of the combined views, by axis or for all axes, ticked in a
// tree of up to six charts, with a small page preview that switches between the two arrangements of three
// and of four charts.
#pragma once
#include <cstdint>
#include <map>
#include "chartdata.h"
#include "framework/gui/dialog.h"
#include "ornvik/ui/treectrlsub.h"

class COrnCalibrationDoc;

class CSelectMultipleCharts : public CDialog {
public:
    explicit CSelectMultipleCharts(COrnCalibrationDoc* pDoc, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    // The layout shown and the ticked charts become those of the axis choice shown.
    void OnOK() override;

    // Axis choices: 0 X, 1 Y, 2 Z, 3 all axes. The group of all axes is the one ticked at opening.
    void SetGroup(const std::int32_t slots[6], int axisChoice);
    void SetLayouts(int allAxes, int x, int y, int z);
    void GetGroup(int axisChoice, std::int32_t slots[6]) const;
    int GetLayout(int axisChoice) const;
    int GetAxisChoice() const { return m_nAxisChoice; }
    // Preview positions p0 to p8 in page order.
    static const UINT kPreviewIds[9];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BuildTree();
    void ShowSelected();
    // FALSE when a seventh chart is ticked.
    BOOL ChangeSelection(int chart, BOOL checked);
    void RefreshPreview(BOOL newLayout);
    void ShowPreview(std::initializer_list<int> positions);
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClearChecks();
    void OnRebuildTree() { BuildTree(); }
    void OnPreview(UINT id);
    void OnAxisChoice(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    static void Compact(std::int32_t slots[6]);
    static int AxisChoiceOf(UINT id);
    COrnCalibrationDoc* m_pDoc;
    CTreeCtrlSub m_Tree;
    std::int32_t m_nSelection[6] = {-1, -1, -1, -1, -1, -1};
    std::int32_t m_nGroups[4][6] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1},
                                    {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
    std::int32_t m_nLayouts[4] = {0, 0, 0, 0};
    BOOL m_bPreviewShown[9] = {};
    CChartFlags m_Layout;
    CString m_strPreview[9];
    int m_nAxisChoice = 3;
    BYTE m_bFourOnGrid[4] = {};
    BYTE m_bThreeOnGrid[4] = {};
    // The box each item showed after the last change seen: a click that leaves it so hit the item's text.
    std::map<HTREEITEM, BOOL> m_boxShown;
};
