/*
 * Keeps dialog templates by id and turns them into Qt widgets. Registration fills one shared map,
 * and a dialog or dialog bar then looks its template up and passes it to AfxBuildDialogControls.
 * That sizes the dialog, creates each control by kind, names it with its decimal id, places it in
 * pixels and connects its notifications. Hosted controls are left to the dialog, which has the
 * window object they need.
 */
#include "dlgtemplate.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QValidator>
#include <map>
#include "framework/core/trace.h"
#include "controlstyles.h"
#include "controlwidgets.h"
#include "messages.h"
#include "wndimpl.h"

namespace {
// Built on first use, so registrations from the static scope of other source files work in
// whatever order those files are initialised. Map nodes do not move, so a pointer from
// AfxFindDialogTemplate stays good when more templates are added.
std::map<UINT, CDialogTemplate>& Templates() {
    static std::map<UINT, CDialogTemplate> templates;
    return templates;
}

// Mouse clicks of a static text with SS_NOTIFY, passed on to its parent as STN_CLICKED.
class StaticClickFilter : public QObject {
public:
    using QObject::QObject;
    // Reacts to the release of whichever mouse button, and not while the label is disabled. The
    // event still goes on to the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isEnabled()) AfxNotifyParent(w, STN_CLICKED);
        return QObject::eventFilter(watched, event);
    }
};

// A static text: "&x" shows x underlined and its Alt+x takes the focus to the next control that takes
// it, "&&" shows one "&". Qt shows mnemonics only on a label with a buddy; the parent stands in for it,
// since the control that follows may not exist yet.
class StaticText : public QLabel {
public:
    // Without a buddy QLabel registers no shortcut and shows "&" as it stands, which is what
    // SS_NOPREFIX asks for.
    StaticText(const QString& text, bool prefix, QWidget* parent) : QLabel(text, parent) {
        if (prefix) setBuddy(parent);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::Shortcut || !buddy()) return QLabel::event(e);
        // The focus chain is a ring, so the walk ends when it comes back to this label. A label
        // followed by a second label and then an edit gives the focus to the edit, since labels do
        // not take Tab focus.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (w->window() != window() || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            w->setFocus(Qt::ShortcutFocusReason);
            break;
        }
        // Consumed even when no control was found; QLabel would otherwise give the focus to the
        // buddy, here the parent.
        return true;
    }
};

// ES_UPPERCASE: what is typed goes in as capitals.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and refuses nothing.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// Average letter width and height of the application font. The 52 letters divided by 26 give twice
// the average, and adding 1 before halving rounds it: 338 pixels give 13, then 14 / 2 = 7.
QSize BaseUnits() {
    QFontMetrics fm(QApplication::font());
    int average = (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    return {average, fm.height()};
}

}  // namespace

// The style bits mean different things for each kind, so s is tested only inside the case it
// belongs to. The parent owns the widget; id, position and the enabled and hidden states are set
// by AfxBuildDialogControls.
QWidget* AfxCreateControlWidget(DlgItemKind kind, const char* caption, DWORD s, QWidget* parent) {
    QString text = ToQt(caption);
    switch (kind) {
    case DlgItemKind::LText:
    case DlgItemKind::RText:
    case DlgItemKind::CText: {
        auto* l = new StaticText(text, !(s & SS_NOPREFIX), parent);
        Qt::Alignment a = kind == DlgItemKind::RText   ? Qt::AlignRight
                          : kind == DlgItemKind::CText ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignTop);
        l->setWordWrap(true);
        if (s & SS_SUNKEN) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The filter is a child of the label and is deleted with it.
        if (s & SS_NOTIFY) l->installEventFilter(new StaticClickFilter(l));
        return l;
    }
    case DlgItemKind::Picture: {
        auto* l = new QLabel(parent);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (s & SS_BLACKRECT) l->setStyleSheet("background-color: black;");
        return l;
    }
    case DlgItemKind::Edit: {
        // Of the edit styles only ES_READONLY is applied to a multi-line edit.
        if (s & ES_MULTILINE) {
            auto* e = new QPlainTextEdit(text, parent);
            e->setReadOnly(s & ES_READONLY);
            return e;
        }
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(s & ES_READONLY);
        if (s & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
        // A line edit holds one validator, so ES_NUMBER wins over ES_UPPERCASE.
        if (s & ES_NUMBER) e->setValidator(new QIntValidator(0, 2147483647, e));
        else if (s & ES_UPPERCASE) e->setValidator(new UpperCaseValidator(e));
        if (s & ES_RIGHT) e->setAlignment(Qt::AlignRight);
        else if (s & ES_CENTER) e->setAlignment(Qt::AlignHCenter);
        return e;
    }
    case DlgItemKind::PushButton:
    case DlgItemKind::DefPushButton: {
        auto* b = new QPushButton(text, parent);
        b->setDefault(kind == DlgItemKind::DefPushButton);
        return b;
    }
    case DlgItemKind::CheckBox: {
        if (!(s & BS_PUSHLIKE)) return new QCheckBox(text, parent);
        auto* b = new QPushButton(text, parent);
        b->setCheckable(true);
        // An auto-default button in a dialog would take Enter as a click once it has the focus; a
        // toggle must not.
        b->setAutoDefault(false);
        return b;
    }
    case DlgItemKind::RadioButton: {
        auto* r = new QRadioButton(text, parent);
        // Auto-exclusion would join all radio buttons of one parent into a single group. The
        // QButtonGroups of AfxBuildDialogControls separate them instead.
        r->setAutoExclusive(false);
        return r;
    }
    case DlgItemKind::GroupBox: return new QGroupBox(text, parent);
    case DlgItemKind::ComboBox: {
        auto* c = new QComboBox(parent);
        // The low two bits are a number, not flags: CBS_DROPDOWNLIST (3) contains the bit of
        // CBS_DROPDOWN (2), so a plain bit test would make both editable.
        c->setEditable((s & 0x3) == CBS_DROPDOWN);
        // Only records the wish to sort, as a property; the combo box itself is not told to sort.
        c->setProperty(kSortedProperty, bool(s & CBS_SORT));
        return c;
    }
    case DlgItemKind::ListBox: {
        auto* l = new CListBoxWidget(parent);
        l->setProperty(kSortedProperty, bool(s & LBS_SORT));
        if (s & LBS_EXTENDEDSEL) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        else if (s & LBS_MULTIPLESEL) l->setSelectionMode(QAbstractItemView::MultiSelection);
        return l;
    }
    case DlgItemKind::ListView: return AfxCreateListCtrlWidget(parent, s);
    case DlgItemKind::TreeView: return AfxCreateTreeCtrlWidget(parent, s);
    case DlgItemKind::Slider: return new QSlider(s & TBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    case DlgItemKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        if (s & PBS_VERTICAL) p->setOrientation(Qt::Vertical);
        p->setRange(0, 100);
        p->setValue(0);
        return p;
    }
    case DlgItemKind::Tab: return new QTabBar(parent);
    case DlgItemKind::OleControl: break;
    }
    return new QWidget(parent);
}

// The first registration of an id wins. The id is copied beforehand because tpl may already be
// moved from when the trace needs it.
bool AfxRegisterDialogTemplate(CDialogTemplate tpl) {
    UINT id = tpl.id;
    if (!Templates().emplace(id, std::move(tpl)).second) {
        TRACE("dialog template %u is registered twice", id);
        return false;
    }
    return true;
}

const CDialogTemplate* AfxFindDialogTemplate(UINT id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

// A horizontal unit is a quarter of the average letter width, a vertical one an eighth of the font
// height, rounded towards zero. With a 7 x 16 font (10, 8, 60, 22) becomes (17, 16, 105, 44).
// Corners are mapped rather than sizes, so items that touch in the template also touch in pixels.
CRect AfxMapDialogRect(const CRect& r) {
    QSize base = BaseUnits();
    return CRect(r.left * base.width() / 4, r.top * base.height() / 8, r.right * base.width() / 4,
                 r.bottom * base.height() / 8);
}

void AfxBuildDialogControls(QWidget* dialog, const CDialogTemplate& tpl) {
    CRect size = AfxMapDialogRect(CRect(0, 0, tpl.cx, tpl.cy));
    dialog->resize(size.Width(), size.Height());
    if (tpl.caption && *tpl.caption) dialog->setWindowTitle(ToQt(tpl.caption));
    QButtonGroup* radioGroup = nullptr;
    for (const CDialogItem& item : tpl.items) {
        // Hosted controls need the dialog's window object: the dialog creates them.
        if (item.kind == DlgItemKind::OleControl) continue;
        // A radio button joins the group of the one directly before it, unless it has WS_GROUP;
        // another kind of item in between also ends the group. Radio, radio, text, radio gives a
        // group of two and a group of one.
        if ((item.style & WS_GROUP) || item.kind != DlgItemKind::RadioButton) radioGroup = nullptr;
        QWidget* w = AfxCreateControlWidget(item.kind, item.text, item.style, dialog);
        // Ids -1 and 0 get no object name, so these controls cannot be found by id.
        if (item.id != -1 && item.id != 0) w->setObjectName(QString::number(item.id));
        CRect r = AfxMapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
        // A combo box's template height includes its dropped list, so the closed box takes the
        // height Qt suggests.
        if (item.kind == DlgItemKind::ComboBox) r.bottom = r.top + w->sizeHint().height();
        w->setGeometry(r.left, r.top, r.Width(), r.Height());
        if (item.kind == DlgItemKind::RadioButton) {
            if (!radioGroup) radioGroup = new QButtonGroup(dialog);
            // The cast holds because this kind is created as a QRadioButton above.
            radioGroup->addButton(static_cast<QRadioButton*>(w));
        }
        if (item.style & WS_DISABLED) w->setEnabled(false);
        if (item.hidden) w->hide();
        AfxConnectNotifications(w);
    }
}
