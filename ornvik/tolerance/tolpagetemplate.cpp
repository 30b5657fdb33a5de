/*
 * Builds a page template from top to bottom, each block placed from the row count: header, rows,
 * presets, the page's extra items and the note line, which also fixes the height. A page calls
 * TolTemplateFoot with the same row count to place its extra items before it passes them in.
 */
#include "tolpagetemplate.h"
#include "framework/gui/messages.h"
#include "tolerancepage.h"

namespace {
constexpr short kRowTop = 40;
constexpr short kRowStep = 16;
constexpr short kWidth = 267;

// Two units below the last row step: 2 rows give 40 + 32 + 2 = 74.
short GroupBottom(int rows) { return short(kRowTop + rows * kRowStep + 2); }
}  // namespace

// The 40 spans the presets box, which starts 4 below the group and is 24 high, and leaves a gap of
// 12; 2 rows give 114.
int TolTemplateFoot(int rows) { return GroupBottom(rows) + 40; }

CDialogTemplate TolPageTemplate(UINT id, const char* caption, const TolTemplateRows& layout,
                                std::vector<CDialogItem> extra, short extraHeight) {
    CDialogTemplate tpl;
    tpl.id = id;
    tpl.caption = caption;
    tpl.cx = kWidth;
    auto& items = tpl.items;
    items.push_back({DlgItemKind::LText, -1, "Feature Number:", 7, 7, 62, 8});
    items.push_back({DlgItemKind::LText, 5132, "", 72, 7, 24, 8});
    items.push_back({DlgItemKind::LText, layout.description, "", 98, 7, 162, 8});
    short bottom = GroupBottom(layout.rows);
    items.push_back({DlgItemKind::GroupBox, -1, "Feature Data", 7, 20, 253, short(bottom - 20)});
    items.push_back({DlgItemKind::CText, -1, "Actual", 60, 29, 48, 8});
    items.push_back({DlgItemKind::CText, -1, layout.withPlusMinus ? "Nominal" : "Max Limit", 110, 29, 48, 8});
    if (layout.withPlusMinus) {
        items.push_back({DlgItemKind::CText, -1, "(+) Plus", 160, 29, 48, 8});
        items.push_back({DlgItemKind::CText, -1, "(-) minus", 210, 29, 46, 8});
    }
    for (int i = 0; i < layout.rows; ++i) {
        // A page's own ids array must hold at least layout.rows entries.
        const TolRowIds& ids = layout.ids ? layout.ids[i] : CTolerancePage::kRowIds[i];
        short y = short(kRowTop + i * kRowStep);
        // A static control reports clicks only with SS_NOTIFY, and only the first row's label can
        // get it.
        DWORD labelStyle = SS_RIGHT | (i == 0 && layout.clickableLabel1 ? SS_NOTIFY : 0);
        items.push_back({DlgItemKind::RText, ids.label, "", 10, short(y + 2), 30, 8, labelStyle});
        // A limits id of 0 leaves the button out even within limitRows.
        if (i < layout.limitRows && ids.limits) items.push_back({DlgItemKind::PushButton, ids.limits, "<<", 42, y, 15, 12});
        items.push_back({DlgItemKind::LText, ids.actual, "", 60, y, 48, 12, SS_SUNKEN});
        items.push_back({DlgItemKind::Edit, ids.nominal, "", 110, y, 48, 12});
        if (layout.withPlusMinus) {
            items.push_back({DlgItemKind::Edit, ids.plus, "", 160, y, 48, 12, ES_CENTER});
            items.push_back({DlgItemKind::Edit, ids.minus, "", 210, y, 46, 12, ES_CENTER});
        }
    }
    short presets = short(bottom + 4);
    items.push_back({DlgItemKind::GroupBox, -1, "Tolerance Presets", 7, presets, 253, 24});
    static const char* const kPresetTexts[] = {"Pg &1", "Pg &2", "Pg &3", "Pg &4", "Pg &5"};
    // The ids run from 5434 to 5438, and WS_GROUP on the first alone makes the five one radio
    // group.
    for (int i = 0; i < 5; ++i)
        items.push_back({DlgItemKind::RadioButton, 5434 + i, kPresetTexts[i], short(20 + 48 * i), short(presets + 11),
                         40, 10, DWORD(i == 0 ? WS_GROUP : 0)});
    short foot = short(TolTemplateFoot(layout.rows));
    // Extra items keep the coordinates they came with; extraHeight only moves the note and the
    // bottom edge. With 2 rows and extraHeight 30 the note is at 144 and the page is 156 high.
    for (CDialogItem& item : extra) items.push_back(item);
    short note = short(foot + extraHeight);
    items.push_back({DlgItemKind::LText, 5147, "", 7, note, 253, 8});
    tpl.cy = short(note + 12);
    return tpl;
}
