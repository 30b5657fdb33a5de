// A window's text in a font of its own, as WM_SETFONT gives it.
#pragma once

class CWnd;
class CFont;

// The font object may go once the call has returned; a font not created leaves the window as it is.
void AfxSetWindowFont(CWnd* wnd, const CFont& font);
