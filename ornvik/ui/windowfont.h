// Gives a window the font of a framework font description (the framework window has no SetFont).
#pragma once
#include "framework/gui/gdiobjects.h"
#include "framework/gui/wnd.h"

// lfHeight > 0 is the cell height, < 0 the character height, both in pixels; 0 keeps the size.
void SetWindowFont(CWnd* wnd, const CFont& font);
// The bold Arial of the run's prompt windows, 24 pixels high, made in font and given to the control.
void SetPromptFont(CWnd* control, CFont& font);
