// What the poppler tools read from a printed report.
#pragma once
#include "framework/core/cstring.h"

// The standard output of a shell command; empty when it cannot run.
CString CommandOutput(const CString& command);
// The text of a PDF file as pdftotext -layout lays it out.
CString PdfText(const CString& path);
