// Dialog templates: a dialog's controls by id, kind, text and position in dialog units, registered
// under the template id and built into the dialog's widget when it is created.
#pragma once
#include <vector>
#include "wintypes.h"

class QWidget;

enum class DlgItemKind : BYTE {
    LText, RText, CText,    // static texts
    Picture,                // static frame or rectangle (SS_BLACKRECT: black)
    Edit,                   // ES_MULTILINE makes it multi-line
    PushButton, DefPushButton, CheckBox, RadioButton, GroupBox,
    ComboBox,               // CBS_DROPDOWN editable, CBS_DROPDOWNLIST not; CBS_SORT
    ListBox,                // LBS_SORT, LBS_MULTIPLESEL, LBS_EXTENDEDSEL
    ListView, TreeView, Slider, Progress, Tab,
    // A hosted control: the text is its class identifier. A dialog that cannot create it is not created.
    OleControl
};

// WS_GROUP starts a group of radio buttons; WS_DISABLED disables the control.
struct CDialogItem {
    DlgItemKind kind;
    int id;  // -1 for a static nobody addresses
    const char* text;
    short x, y, cx, cy;
    DWORD style = 0;
    bool hidden = false;
};

struct CDialogTemplate {
    UINT id = 0;
    const char* caption = "";
    short cx = 0;
    short cy = 0;
    std::vector<CDialogItem> items;
    // WS_VISIBLE shows a modeless dialog when it is created.
    DWORD style = 0;
};

// False (and a trace line) when the id is taken.
bool AfxRegisterDialogTemplate(CDialogTemplate tpl);
const CDialogTemplate* AfxFindDialogTemplate(UINT id);

// Registers a template from a source file's static scope.
class CDialogTemplateRegistration {
public:
    explicit CDialogTemplateRegistration(CDialogTemplate tpl) { AfxRegisterDialogTemplate(std::move(tpl)); }
};

// Dialog units to pixels of the application font.
CRect AfxMapDialogRect(const CRect& dialogUnits);
// Creates the template's controls in the widget (ids as object names) and sizes the widget.
void AfxBuildDialogControls(QWidget* dialog, const CDialogTemplate& tpl);
