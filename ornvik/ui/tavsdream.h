// The measure-buttons bar: six bitmap buttons docked at the main window whose clicks are the
// measure commands of circle, line, plane, sphere, cylinder and cone.
#pragma once
#include "framework/gui/dialog.h"
#include "ornvik/model/commandids.h"
#include "bitmapbutton.h"

class CMeasureButtonsBar : public CDialog {
    DECLARE_DYNAMIC(CMeasureButtonsBar)
public:
    enum { IDD = 227 };

    CMeasureButtonsBar();
    // A child window of the main window, on template 227.
    BOOL Create(CWnd* pParentWnd);
    // Each button takes its bitmaps; a button without them keeps its caption.
    void CreateButtons();
    CBitmapButton& GetButton(int index) { return m_buttons[index]; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CWnd* m_pOwner = nullptr;
    CBitmapButton m_buttons[6];
};
