// The commands every main frame of the suite answers the same way: View/Toolbar and View/Status Bar show
// or hide the frame's standard bars, F6 and Shift+F6 move the keyboard focus to the next or previous pane
// (the document area and each bar with controls), and Print Setup chooses the printer of later print jobs.
// The frame asks it after its own map and its parts, so that a program's own handler comes first.
#pragma once
#include <vector>
#include "cmdtarget.h"

class CFrameWnd;
class QWidget;

class CFrameStandardCommands : public CCmdTarget {
public:
    explicit CFrameStandardCommands(CFrameWnd& frame) : m_frame(frame) {}

    // The bar with that control id among the frame's windows, or null.
    CWnd* FindBar(UINT nID) const;
    // The document area first, then every shown bar with a control that takes the focus.
    std::vector<QWidget*> Panes() const;

protected:
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnNextPane(UINT nID);
    void OnUpdateNextPane(CCmdUI* pCmdUI);
    void OnFilePrintSetup();

    DECLARE_MESSAGE_MAP()

private:
    CFrameWnd& m_frame;
};
