// "Choose Probing Directions": the probing direction of each step of the one-step coordinate system
// (orient, align, origin), edited one step at a time and remembered in the profile.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CChooseDirection : public CDialogDefault {
    DECLARE_DYNAMIC(CChooseDirection)
public:
    enum {
        IDD = 3652,
        IDC_PLUS_Z = 5410,
        IDC_PLUS_Y = 5408,
        IDC_MINUS_X = 5407,
        IDC_PLUS_X = 5406,
        IDC_MINUS_Y = 5409,
        IDC_MINUS_Z = 5411,
        IDC_NEXT = 1002,
        IDC_BACK = 1001,
        IDC_ORIENT = 1000,
        IDC_ALIGN = 1003,
        IDC_ORIGIN = 1004,
        IDC_ORIENT_LABEL = 991,
        IDC_ALIGN_LABEL = 992,
        IDC_ORIGIN_LABEL = 993,
    };
    enum Step { Orient, Align, Origin };
    // The direction codes, in the order of the buttons: 0 +Z, 1 +Y, 2 -X, 3 +X, 4 -Y, 5 -Z.
    static constexpr int kChoices = 6;
    static const char* const kChoiceTexts[kChoices];
    static constexpr int kButtonIds[kChoices] = {IDC_PLUS_Z, IDC_PLUS_Y, IDC_MINUS_X, IDC_PLUS_X, IDC_MINUS_Y, IDC_MINUS_Z};
    static constexpr const char* kSection = "Last Directions";

    explicit CChooseDirection(CWnd* pParent = nullptr);

    // Load reads the step's direction from the profile into its member, save writes value under the step's
    // key; any other step reads or writes all three members.
    void LoadDirections(bool load, int value, int step);
    // False, with the message shown, when two steps probe along one axis.
    bool Validate();
    // The label of a direction code; empty for an undefined one.
    static CString DirectionLabel(int code);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nOrient = 5;
    int m_nAlign = 1;
    int m_nOrigin = 2;
    int m_nStep = Orient;
    int m_nDirection = -1;
    CString m_strChoice, m_strNote, m_strOrient, m_strAlign, m_strOrigin;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDirection(UINT nID);
    void OnNext();
    void OnBack();
    void OnStepButton(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int& StepMember(int step);
    void UpdateTexts();
    void StoreChoice();
    void GoToStep(int step);
};
