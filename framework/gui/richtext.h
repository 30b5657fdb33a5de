// Rich text (RTF) read with its formats: paragraphs, bold, italic, underline, font sizes and the colour
// table, \'hh escapes in Windows-1252 and \uN characters; unknown destinations are skipped. The text
// view of a rich-edit control is filled from it.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "wintypes.h"

class CWnd;

struct CRichTextRun {
    CString text;  // UTF-8; '\n' ends a paragraph
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;  // font size in half points, 0 for the view's own
    bool colored = false;
    COLORREF color = 0;
};

// A text that is no rich text is one plain run of it.
std::vector<CRichTextRun> AfxParseRichText(const CString& rtf);
CString AfxRichTextPlain(const std::vector<CRichTextRun>& runs);
// Replaces the text of a multi-line edit control with the runs in their formats; false for another control.
bool AfxSetRichText(CWnd* edit, const std::vector<CRichTextRun>& runs);
// Streams a rich-text file into a multi-line edit control. A file that cannot be read throws the
// framework's file exception and the control keeps the text it shows; false for another control.
bool AfxStreamRichTextFile(CWnd* edit, const CString& path);
// The background of a multi-line edit control's text; false for another control.
bool AfxSetRichTextBackground(CWnd* edit, COLORREF color);
