// The clipboard: text, and private formats registered by name (the process's own drag and copy data).
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "wintypes.h"

constexpr UINT CF_TEXT = 1;

// The same name gives the same format (numbers from 0xC000).
UINT RegisterClipboardFormat(const char* lpszFormat);
BOOL IsClipboardFormatAvailable(UINT format);
BOOL EmptyClipboard();
BOOL AfxSetClipboardText(const CString& text);
// Empty when the clipboard holds no text.
CString AfxGetClipboardText();
// Replaces the clipboard's contents with the data in that format.
BOOL AfxSetClipboardData(UINT format, const std::vector<BYTE>& data);
// False when the clipboard has nothing in that format.
bool AfxGetClipboardData(UINT format, std::vector<BYTE>& data);
