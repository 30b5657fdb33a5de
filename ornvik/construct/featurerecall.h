// "ORN-Plus© Feature Recall": the choice of one feature of the current program by number, slider or a part
// of its label, with the feature's values and the ways it can be recalled. The dialog records nothing.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/ui/cdialogdefault.h"

class CConstructHost;
class CPcsTable;
class CInspectionDocument;
class CViewRefreshForDialogs;
class ent_tp;

class CFeatureRecall : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatureRecall)
public:
    enum {
        IDD = 231,
        IDC_NUMBER = 2039,
        IDC_NAME = 5488,
        IDC_FROM = 2040,
        IDC_TO = 2041,
        IDC_PREVIEW_FIRST = 2042,  // 2042 to 2049: label, value, label, value ...
        IDC_PREVIEW_GROUP = 2051,
        IDC_SLIDER_TO = 2052,
        IDC_SLIDER_FROM = 2053,
        IDC_CHANGE_GROUP = 2054,
        IDC_CHANGE_LABEL_FIRST = 2055,
        IDC_CHANGE_VALUE_FIRST = 2059,
        IDC_AXIS_GROUP = 5666,
        IDC_TANGENT_GROUP = 5667,
        IDC_OPTION_X = 1001,
        IDC_OPTION_Y = 1002,
        IDC_OPTION_Z = 381,
        IDC_OPTION_3D = 1004,
        IDC_TANGENT_1 = 1007,
        IDC_TANGENT_2 = 1005,
        IDC_TANGENT_3 = 382,
        IDC_TANGENT_4 = 1006,
        IDC_UPDATE = 2003,
    };
    // The eight option buttons in their tab order: the option index is the position here.
    static constexpr int kOptionIds[8] = {IDC_OPTION_X,  IDC_OPTION_Y,  IDC_OPTION_Z,  IDC_OPTION_3D,
                                          IDC_TANGENT_1, IDC_TANGENT_2, IDC_TANGENT_3, IDC_TANGENT_4};

    // The host compensates the previewed points for the stylus tip; without one they stay as probed. The
    // previews are given in pcs's current system. The features are the document's current program; Update
    // refills the results through views.
    CFeatureRecall(const CPcsTable& pcs, CWnd* pParent, const CConstructHost* host, const CInspectionDocument* document,
                   CViewRefreshForDialogs* views);
    ~CFeatureRecall() override;

    void SetRange(int first, int last, UINT promptId);
    void GetFeature(int& number) const { number = m_nFeature; }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    virtual void OnOk();

    // The Recall Changes group: what recalling the shown feature with the chosen option would make, worked
    // out on the working copy.
    void PreviewRecall();
    // Captions of the tangent-point buttons for a working-plane character; others leave them.
    void SetTangentCaptions(char plane);
    // Output n of the working copy, moved by its radius (up with plus) when shift is set.
    CString FormatShifted(int n, bool shift, bool plus) const;

    // The working copy the preview changes; null outside the modal loop.
    const ent_tp* WorkingCopy() const { return m_pCopy.get(); }

    int m_nOption = 0;
    bool m_bNoPreview = false;

    // What the controls show, readable by tests as the operator reads the dialog.
    int m_nShown = 0;
    CString m_strText[16];
    CString m_strName;
    int m_nFeature = 0;
    int m_nFrom = 0;
    int m_nTo = 0;
    std::int16_t m_nMax = 0;
    CString m_strChangeCaption;
    CString m_strChangeLabel[4];
    CString m_strChangeValue[4];
    CString m_strOptionCaption[4];
    CString m_strAxisGroupCaption;
    CString m_strTangentCaption[4];
    bool m_bRecallable = false;
    const ent_tp* m_pFeature = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnNumberChanged();
    void OnNameChanged();
    void OnNumberFocus();
    void OnNameFocus();
    void OnOptionClicked();
    void OnUpdate();
    DECLARE_MESSAGE_MAP()

private:
    void DisplayFeature();
    void ClearTexts();
    // Writes the members to the controls without their change notes re-entering the handlers.
    void Show();
    void SetLine(int line, const CString& label, const CString& value);
    void ShowAxisChoices(bool show, bool enable3d = true);
    void ShowTangentPoints(bool show);
    void DisableAxisChoices();
    void SetAxisCaptions(bool planes);
    void FreeCopy();
    void SetChange(int line, const CString& label, const CString& value);
    void PreviewPoint();
    void PreviewLine();
    void PreviewCircle(int pf);
    void PreviewCone();
    void PreviewDistance(int pf);
    void PreviewSlot();

    const CConstructHost* m_pHost;
    const CPcsTable& m_pcs;
    const CInspectionDocument* m_pDocument;
    CViewRefreshForDialogs* m_pViews;

    CSliderCtrl* m_pSlider = nullptr;
    CToolTipCtrl m_ToolTip;
    std::unique_ptr<ent_tp> m_pCopy;
    bool m_bExchanging = false;
};
