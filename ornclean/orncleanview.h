// OrnClean's one view: it paints the title and the result log in hundredths of an inch, and its menu
// commands are the maintenance tools, each appending its group of lines to the log.
#pragma once
#include "framework/gui/gdiobjects.h"
#include "framework/gui/scrollview.h"

namespace ornclean {

class CConfirmDlg;
class COrnCleanDoc;

class COrnCleanView : public CScrollView {
    DECLARE_DYNCREATE(COrnCleanView)
public:
    COrnCleanView();

    COrnCleanDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Writes every factory default the program knows into the main program's profile.
    void RebuildRegistry();
    // The problems the last range test found.
    int GetProblemCount() const { return m_nProblems; }
    // The title band's height at the last painting (logical units).
    int GetTitleHeight() const { return m_nTitleHeight; }

protected:
    void OnRebuildRegistry();
    void OnTestRegistry();
    void OnBackupFcs();
    void OnBackupLinearComp();
    void OnBackupRegistry();
    void OnRestoreRegistry();
    void OnBackupFastStart();
    void OnRestoreFastStart();
    void OnRebuildToolBars();
    void OnUpdateBackupRegistry(CCmdUI* pCmdUI);
    void OnRegisterInterface();
    void OnUnregisterInterface();
    void OnResetInterface();

    DECLARE_MESSAGE_MAP()

private:
    // The export of the profiles' sections (none: every section of every profile under the root).
    void BackupSettings(UINT nCommand, const char* section, const CString& successLine);
    // The interface dialog for registering or unregistering, and its outcome in the log.
    void ChooseInterface(BOOL bUnregister);
    // The repaint each tool ends with.
    void Repaint() { Invalidate(TRUE); }

    CFont m_fontTitle;
    CFont m_fontLine;
    int m_nProblems = 0;
    int m_nTitleHeight = 0;
};

}  // namespace ornclean
