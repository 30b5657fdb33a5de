// Control colouring in place of the colour messages: a dialog's colour handler is asked once per
// control when the dialog opens, and what it sets on the context becomes the control's palette.
#pragma once
#include <functional>
#include "framework/gui/dc.h"
#include "framework/gui/wnd.h"

constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// The system button-face colour, and the background of an edit field.
COLORREF AfxGetButtonFaceColor();
COLORREF AfxGetWindowColor();

// Returns the brush of the background (of an edit field, its field), or nullptr for the framework's colours.
using CtlColorHandler = std::function<CBrush*(CDC* pDC, CWnd* pWnd, UINT nCtlColor)>;

// The kind a control is coloured as (statics, sliders, check boxes and read-only edits: static).
UINT AfxCtlColorKind(CWnd* control);
// Asks the handler for the dialog itself (CTLCOLOR_DLG) and each of its controls.
void AfxApplyCtlColors(CWnd* dialog, const CtlColorHandler& handler);
