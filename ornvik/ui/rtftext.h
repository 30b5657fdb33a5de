// The text of a rich-text document for a pane that shows plain text: paragraphs, tabs and
// characters kept, control words, font and colour tables and pictures dropped.
#pragma once
#include "framework/core/cstring.h"

// A text that is no rich text comes back as it is.
CString RtfToPlainText(const CString& rtf);
