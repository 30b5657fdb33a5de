// Dialog 159 "Enter Comment": the text of a comment, report comment or user prompt (a prompt may carry a
// picture), recorded as a program step on OK or "&PE". The results window opens it in edit mode on an
// existing step and reads the text, picture and print-exception tag back; the stylus rack opens it in
// staging mode as a prompt with a "&Stage" choice.
#pragma once
#include "framework/core/stringtable.h"
#include "ornvik/ui/cdialogdefault.h"

class MainObject;
class ent_tp;

// What the dialog needs of the main window.
class CCommentHost {
public:
    virtual ~CCommentHost() = default;
    virtual int GetCurrentCommand() const = 0;
    virtual void SetProbeDisabled(bool disabled) = 0;
    // The step of the current command with the text, appended (or inserted in insert mode); none when
    // the command records none.
    virtual ent_tp* CreateCommandFeature(int command, const CString& text) = 0;
    virtual void OutputFeature(ent_tp* step) = 0;
    virtual MainObject* GetProgram() = 0;
};

class CComment : public CDialogDefault {
    DECLARE_DYNAMIC(CComment)
public:
    enum {
        IDD = 159,
        IDC_TEXT = 1032, IDC_PE = 78, IDC_STAGE = 4, IDC_IMAGE = 5805, IDC_LINE = 1011, IDC_PICTURE_NAME = 5380,
        IDC_REMOVE = 5636, IDC_RESIZE = 5442,
    };
    // The step record keeps no more of the text.
    static constexpr int kMaxText = 79;
    static constexpr int kNameChars = 25;
    static constexpr DWORD kPrintExceptionBit = 0x1000;

    explicit CComment(CCommentHost* host, CWnd* pParent = nullptr);

    void SetPrompt(UINT stringId) { m_strPrompt = stringId ? AfxLoadString(stringId) : CString(); }
    void SetPrompt(const CString& text) { m_strPrompt = text; }
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }
    // Edit mode: an existing step of the code, with its picture (or none).
    void SetEditMode(int stepCode, const CString& picturePath);
    void SetStagingMode() { m_bStaging = true; }
    void SetMode(bool tagged) { m_bTag = tagged; }
    bool GetTagState() const { return m_bTag; }
    bool GetTagChanged() const { return m_bTagChanged; }
    bool GetStageChosen() const { return m_bStageChosen; }
    bool HasPicture() const { return m_bPictureAttached; }
    const CString& GetPicturePath() const { return m_strPicturePath; }
    // The picture's path as the dialog shows it.
    static CString ShortName(const CString& path);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPrintException();
    void OnStage();
    void OnImage();
    void OnRemove();
    void OnResize();
    DECLARE_MESSAGE_MAP()

private:
    // The new step of the current command with the picture; none for an empty text.
    ent_tp* RecordStep();
    void ClearProbeDisabled();
    void SizeDialog();
    void ShowNote();

    CCommentHost* m_pHost;
    CString m_strText;
    CString m_strPrompt;
    CString m_strPicturePath;
    CString m_strShortName;
    CString m_strNote;
    bool m_bTag = false;
    bool m_bTagChanged = false;
    bool m_bPictureAttached = false;
    bool m_bPictureShown = false;
    BOOL m_bFit = FALSE;
    bool m_bEditMode = false;
    bool m_bStaging = false;
    bool m_bStageChosen = false;
    int m_nStepCode = 0;
};
