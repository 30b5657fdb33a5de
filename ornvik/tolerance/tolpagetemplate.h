// The dialog template of a tolerance page, laid out from the frame's row controls: the feature line,
// the rows in "Feature Data", the presets and the note line, with the page's own controls below.
#pragma once
#include <vector>
#include "framework/gui/dlgtemplate.h"

struct TolRowIds;

struct TolTemplateRows {
    int rows;                // 1 to 3
    bool withPlusMinus;      // else one "Max Limit" column
    bool clickableLabel1;    // label 5303 tells of clicks
    int limitRows;           // the first rows that have a "<<" button
    const TolRowIds* ids = nullptr;  // the page's own row controls, else the frame's
    int description = 5488;
};

// The y in dialog units below the frame's controls, where a page's own controls go.
int TolTemplateFoot(int rows);
CDialogTemplate TolPageTemplate(UINT id, const char* caption, const TolTemplateRows& rows,
                                std::vector<CDialogItem> extra = {}, short extraHeight = 0);
