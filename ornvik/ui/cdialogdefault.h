// The base of the main program's dialogs: note and warning texts in their colours, the help topic
// and web-help command, tool tips, the two bitmap buttons, a picture area, combo and direction
// helpers, saved placements, and a redraw of the graphics view when the dialog moves.
#pragma once
#include <memory>
#include "framework/gui/dc.h"
#include "framework/gui/dialog.h"
#include "bitmapbutton.h"
#include "mediagraph.h"
#include "framework/gui/tooltipctrl.h"

class CDialogDefault : public CDialog {
    DECLARE_DYNAMIC(CDialogDefault)
public:
    // Controls with the same meaning in every dialog of the program.
    enum {
        IDC_NOTE = 5147,
        IDC_NOTE2 = 5282,
        IDC_WARNING = 5671,
        IDC_SLIDER1 = 5196,
        IDC_SLIDER2 = 5197,
        IDC_SLIDER3 = 5198,
        IDC_MEDIA = 5807,
        IDC_WEBHELP = 5814,
        IDC_BITMAP1 = 246,
        IDC_BITMAP2 = 270,
    };
    static constexpr int kMaxPath = 260;

    CDialogDefault();
    explicit CDialogDefault(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CDialogDefault() override;

    BOOL OnInitDialog() override;

    void SetInitialValue(double unitFactor) { m_dUnitFactor = unitFactor; }
    double GetInitialValue() const { return m_dUnitFactor; }
    void SetHelpTopic(int topic) { m_nHelpTopic = topic; }
    int GetHelpTopic() const { return m_nHelpTopic; }

    // 0 empties the text.
    void SetNoteText(UINT stringId);
    void SetNoteText(const char* text);
    const CString& GetNoteText() const { return m_strNoteText; }
    void SetWarningText(UINT stringId);
    void SetWarningTextFormat(UINT stringId, const char* argument);

    // The index of the new item, or -1.
    int AddComboItem(int controlId, const char* text, DWORD_PTR itemData);
    // The label's string id of the selected direction; the direction becomes the current one.
    UINT GetDirectionStringId(int controlId);
    void FocusAndSelectAll(int controlId);
    // Enables the children that the dialog's window still shows, disables the others.
    void EnableVisibleControls();
    // Nothing is written when the placement cannot be read.
    void SaveWindowPlacement(const char* section, const char* key);

    // Text and background of the controls with a fixed meaning; nullptr for the framework's colours.
    CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // Shows a picture in the picture area; 1 when it cannot be rendered.
    LONG ShowMedia(const char* path, BOOL fit);
    LONG InitMediaGraph();
    LONG ReleaseMediaGraph();
    LONG PrepareMedia(const char* path, BOOL fit);
    void FitVideoWindow(BOOL fit);
    // Where a source of w by h goes in an area of W by H, relative to the area.
    static CRect FitMediaRect(int areaWidth, int areaHeight, int sourceWidth, int sourceHeight, BOOL fit);
    CMediaGraph* GetMediaGraph() const { return m_pGraph.get(); }
    const char* GetMediaPath() const { return m_szMediaPath; }

    void OnWebHelp();
    void RefreshMainGraphics();

protected:
    void OnMove(int x, int y) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;

    DECLARE_MESSAGE_MAP()

    double m_dUnitFactor = 1.0;
    CString m_strNoteText;
    int m_nHelpTopic = 0;
    char m_szMediaPath[kMaxPath] = {};
    CBitmapButton m_bitmapButton1;
    CBitmapButton m_bitmapButton2;
    CToolTipCtrl m_toolTip;
    BOOL m_bMediaGraph = FALSE;
    std::unique_ptr<CMediaGraph> m_pGraph;
    BOOL m_bHasMainWnd = FALSE;
};
