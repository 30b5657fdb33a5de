// The "Feature Selection" dialog: the operator picks features of the part program and the construction
// (or, with two or more picks, the math function) to run on them.
#pragma once
#include <vector>
#include "ornvik/ui/cdialogdefault.h"

class MainObject;

// Whether the command is one of the math functions.
bool IsMathFunctionCommand(UINT command);

class CFeatureSelection : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatureSelection)
public:
    enum { IDD = 859, IDC_FEATURES = 1000, IDC_CONSTRUCTION = 1001, IDC_PCS = 1002, IDC_MATH_FUNCTION = 802 };

    explicit CFeatureSelection(const MainObject& program, CWnd* pParent = nullptr);

    // The number of coordinate systems made so far and the current one's number, shown to the operator.
    void SetPcsNumbers(int counter, int current);
    // What the operator chose: the unique ids of the picked features in program order, the command.
    void SetChoice(UINT command, std::vector<int> uniqueIds);
    UINT GetCommand() const { return m_nCommand; }
    const std::vector<int>& GetPickedIds() const { return m_picked; }
    // The constructions offered, in the order of the list.
    static const std::vector<UINT>& Constructions();
    // Jump mode: no construction is offered and OK takes exactly one picked feature, the one a run restarts
    // from.
    void SetJumpMode(bool on) { m_bJumpMode = on; }
    // The unique id of the feature picked in jump mode, 0 before.
    int GetJumpFeature() const { return m_nJumpFeatureId; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnMathFunction(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // The picks of the feature list; false when none is picked.
    bool ReadPicks();

    const MainObject& m_program;
    std::vector<int> m_ids;  // the listed features
    std::vector<int> m_picked;
    UINT m_nCommand = 0;
    int m_nPcsCounter = 0;
    int m_nPcsNumber = 0;
    bool m_bJumpMode = false;
    int m_nJumpFeatureId = 0;
};

// The "Select Math Function" dialog of the feature selection.
class CSelectMathFunction : public CDialogDefault {
    DECLARE_DYNAMIC(CSelectMathFunction)
public:
    enum { IDD = 899, IDC_FUNCTIONS = 1000 };

    CSelectMathFunction(CWnd* pParent = nullptr);
    // The functions offered, in the order of the list, with their names.
    static const std::vector<UINT>& Functions();
    static const char* FunctionName(UINT command);
    void SetCommand(UINT command) { m_nCommand = command; }
    UINT GetCommand() const { return m_nCommand; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCommand = 0;
};
