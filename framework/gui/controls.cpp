/*
 * Implements the Win32-style control classes on top of Qt widgets. AfxCreateControl makes the
 * widget, connects its signals and binds it to the wrapper; from then on the wrapper's methods
 * find the widget by casting the window handle. User actions travel the other way, from Qt signals
 * through AfxConnectNotifications to the parent window. Combo, list, slider and tab methods that
 * change items, range, position or selection block the widget's signals meanwhile, so the parent
 * does not hear of the program's own changes. Extra state, such as a progress bar's step, lives in
 * properties of the widget and not in the wrapper.
 */
#include "controls.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>
#include "controlwidgets.h"
#include "listctrl.h"
#include "treectrl.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {
// The top line asked for while redrawing is off; -1 or an unset property means that none is
// waiting.
constexpr const char* kPendingTopProperty = "ornvikPendingTop";
constexpr const char* kRedrawOffProperty = "ornvikRedrawOff";

// Lines as wide as the list box's horizontal extent, so that its scroll bar reaches that far.
class ExtentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(size.width(), extent), size.height()};
    }
    // In pixels; 0 leaves the lines at their natural width.
    int extent = 0;
};

// Edits and combo boxes tell their parent when they gain and lose the focus.
class FocusNotifier : public QObject {
public:
    // The control is the parent of its notifier, so Qt deletes both together.
    FocusNotifier(QWidget* control, UINT gained, UINT lost) : QObject(control), m_gained(gained), m_lost(lost) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            AfxNotifyParent(static_cast<QWidget*>(watched), e->type() == QEvent::FocusIn ? m_gained : m_lost);
        // False lets the control go on to handle the focus event itself; the parent has been told
        // before that happens.
        return false;
    }

private:
    UINT m_gained, m_lost;
};

template <class W>
W* As(const CWnd* wnd) {
    // Null when there is no window or it is another kind of widget. The methods below rely on this
    // as their test for a usable control.
    return qobject_cast<W*>(wnd->GetSafeHwnd());
}

// Expects items in case-insensitive order already. An equal text goes after the ones present:
// "PEAR" into "Apple", "pear" gives position 2.
int SortedPosition(const QStringList& items, const QString& text) {
    int i = 0;
    while (i < items.size() && QString::compare(items[i], text, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}

// Searches round the list, testing the item at startAfter last. With 4 items and startAfter 2 the
// order is 3, 0, 1, 2; a startAfter that is negative or past the end begins at 0. Without exact, a
// matching prefix is enough. The -1 for no match is also the value of CB_ERR and LB_ERR, which the
// callers return or compare with.
int FindIn(const QStringList& items, int startAfter, const QString& text, bool exact) {
    int n = int(items.size());
    if (n == 0) return -1;
    int start = startAfter < 0 || startAfter >= n ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        bool hit = exact ? QString::compare(items[i], text, Qt::CaseInsensitive) == 0
                         : items[i].startsWith(text, Qt::CaseInsensitive);
        if (hit) return i;
    }
    return -1;
}

QStringList ComboItems(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

QStringList ListItems(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// The automatic and the plain styles map to the same kind, and the two- and three-state boxes do
// as well; CButton::Create adds the third state afterwards. Styles not listed become push buttons.
DlgItemKind ButtonKind(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON: return DlgItemKind::DefPushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return DlgItemKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DlgItemKind::RadioButton;
    case BS_GROUPBOX: return DlgItemKind::GroupBox;
    default: return DlgItemKind::PushButton;
    }
}
}  // namespace

// Each connection has the control itself as its context object, so it ends when the control is
// destroyed and the captured pointer is not used after that. A widget of none of these kinds gets
// no connections.
void AfxConnectNotifications(QWidget* control) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [b] { AfxNotifyParent(b, BN_CLICKED); });
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { AfxNotifyParent(e, EN_CHANGE); });
        e->installEventFilter(new FocusNotifier(e, EN_SETFOCUS, EN_KILLFOCUS));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(p, &QPlainTextEdit::textChanged, p, [p] { AfxNotifyParent(p, EN_CHANGE); });
        p->installEventFilter(new FocusNotifier(p, EN_SETFOCUS, EN_KILLFOCUS));
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // Qt emits activated for a choice by the user, even of the item that is already current,
        // and not for setCurrentIndex.
        QObject::connect(c, &QComboBox::activated, c, [c] { AfxNotifyParent(c, CBN_SELCHANGE); });
        c->installEventFilter(new FocusNotifier(c, CBN_SETFOCUS, CBN_KILLFOCUS));
        // Only an editable combo box has a line edit, and it must be editable by now to be
        // connected. textEdited reports typing and not text set by the program.
        if (c->lineEdit())
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c] { AfxNotifyParent(c, CBN_EDITCHANGE); });
    } else if (auto* l = qobject_cast<QListWidget*>(control)) {
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] { AfxNotifyParent(l, LBN_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l] { AfxNotifyParent(l, LBN_DBLCLK); });
    } else if (auto* s = qobject_cast<QSlider*>(control)) {
        // Sliders report as scroll messages: the code in the low word, the position in the high
        // word and the QSlider pointer in lParam. The high word has 16 bits, so a handler for a
        // larger range should read the position from the slider.
        auto scroll = [s](UINT code) {
            CWnd* parent = AfxFindOwnerWnd(s->parentWidget());
            if (!parent) return;
            UINT msg = s->orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
            parent->Impl()->Dispatch(msg, MAKEWPARAM(WORD(code), WORD(s->value())), LPARAM(s));
        };
        // Keyboard and wheel steps change the value too and arrive as TB_THUMBTRACK; TB_ENDTRACK
        // follows only when the handle is let go.
        QObject::connect(s, &QSlider::valueChanged, s, [scroll] { scroll(TB_THUMBTRACK); });
        QObject::connect(s, &QSlider::sliderReleased, s, [scroll] { scroll(TB_ENDTRACK); });
    } else if (auto* t = qobject_cast<QTabBar*>(control)) {
        QObject::connect(t, &QTabBar::currentChanged, t, [t] {
            NMHDR header;
            header.code = TCN_SELCHANGE;
            AfxNotifyParent(t, &header);
        });
    }
}

// Returns a new wrapper that is not yet bound to the widget; binding it is left to the caller.
// Line edits and plain text edits share CEdit, which is why its methods try both. A widget that
// matches nothing, or null, gets a plain CWnd.
CWnd* AfxMakeWrapperFor(QWidget* w) {
    if (dynamic_cast<CListCtrlWidget*>(w)) return new CListCtrl;
    if (dynamic_cast<CTreeCtrlWidget*>(w)) return new CTreeCtrl;
    if (qobject_cast<QAbstractButton*>(w)) return new CButton;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return new CEdit;
    if (qobject_cast<QComboBox*>(w)) return new CComboBox;
    if (qobject_cast<QListWidget*>(w)) return new CListBox;
    if (qobject_cast<QSlider*>(w)) return new CSliderCtrl;
    if (qobject_cast<QProgressBar*>(w)) return new CProgressCtrl;
    if (qobject_cast<QTabBar*>(w)) return new CTabCtrl;
    if (qobject_cast<QLabel*>(w)) return new CStatic;
    return new CWnd;
}

BOOL AfxCreateControl(CWnd* wnd, DlgItemKind kind, const char* text, DWORD style, const RECT& rect, CWnd* parent,
                      UINT nID) {
    // A wrapper holds one window at a time, so creating a second one on it fails.
    if (wnd->IsWindow() || !parent || !parent->GetClientWidget()) return FALSE;
    QWidget* w = AfxCreateControlWidget(kind, text, style, parent->GetClientWidget());
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // The id is kept as the object name in decimal, so 1001 becomes "1001". Ids 0 and 0xFFFF leave
    // the name unset.
    if (nID && nID != 0xFFFF) w->setObjectName(QString::number(nID));
    // Radio buttons under the same parent widget then uncheck one another.
    if (kind == DlgItemKind::RadioButton) static_cast<QRadioButton*>(w)->setAutoExclusive(true);
    // Connected after the widget has its text and size, so that setting them up sends the parent
    // nothing.
    AfxConnectNotifications(w);
    wnd->Impl()->Bind(w, true, false);
    w->setEnabled(!(style & WS_DISABLED));
    // Set explicitly, since Qt does not show a child added to a parent that is already visible.
    w->setVisible(style & WS_VISIBLE);
    return TRUE;
}

// CStatic

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    DlgItemKind kind = (style & 0x3) == SS_RIGHT ? DlgItemKind::RText
                       : (style & 0x3) == SS_CENTER ? DlgItemKind::CText
                                                    : DlgItemKind::LText;
    // Tested last, so that it overrides the alignment found in the two low bits.
    if (style & SS_BLACKRECT) kind = DlgItemKind::Picture;
    return AfxCreateControl(this, kind, text, style, rect, parent, nID);
}

// CButton

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    if (!AfxCreateControl(this, ButtonKind(style), text, style, rect, parent, nID)) return FALSE;
    DWORD type = style & BS_TYPEMASK;
    // The widget kind does not tell two-state from three-state boxes, so the style is looked at
    // again here.
    if (auto* box = As<QCheckBox>(this); box && (type == BS_3STATE || type == BS_AUTO3STATE)) box->setTristate(true);
    return TRUE;
}

int CButton::GetCheck() const {
    // isChecked is also true for a partially checked box, so the third state has to be tested
    // first.
    if (auto* box = As<QCheckBox>(this))
        return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : box->isChecked() ? BST_CHECKED : 0;
    auto* b = As<QAbstractButton>(this);
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
    if (auto* b = As<QAbstractButton>(this)) AfxSetButtonCheck(b, UINT(nCheck));
}

void CButton::Click() {
    // Emits the clicked signal, so the parent gets BN_CLICKED as for a real click; Qt ignores the
    // call on a disabled button.
    if (auto* b = As<QAbstractButton>(this)) b->click();
}

// The message forms go through the same methods as direct calls, so both give the same result.
LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case BM_CLICK: Click(); return 0;
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(wParam)); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// CEdit

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::Edit, "", style, rect, parent, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    if (auto* e = As<QLineEdit>(this)) {
        int len = int(e->text().size());
        // Positions past the end are cut to the text length and a negative end means the end of
        // the text: on "hello", (0, -1) selects all 5 characters.
        int start = nStartChar < 0 ? len : std::min(nStartChar, len);
        int end = nEndChar < 0 ? len : std::min(nEndChar, len);
        if (nStartChar == -1) {
            e->deselect();
            return;
        }
        e->setSelection(start, end - start);
    } else if (auto* p = As<QPlainTextEdit>(this)) {
        QTextCursor c = p->textCursor();
        int len = int(p->toPlainText().size());
        c.setPosition(nStartChar < 0 ? len : std::min(nStartChar, len));
        // The first setPosition moved cursor and anchor together; KeepAnchor now moves the cursor
        // alone, which makes the selection.
        c.setPosition(nEndChar < 0 ? len : std::min(nEndChar, len), QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

// Without a selection both results are the cursor position; without an edit widget both are 0.
// Positions count QString's UTF-16 units, which need not agree with byte offsets in a CString.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    nStartChar = nEndChar = 0;
    if (auto* e = As<QLineEdit>(this)) {
        if (e->hasSelectedText()) {
            nStartChar = e->selectionStart();
            nEndChar = nStartChar + int(e->selectedText().size());
        } else {
            // selectionStart is -1 when nothing is selected, hence the separate case.
            nStartChar = nEndChar = e->cursorPosition();
        }
    } else if (auto* p = As<QPlainTextEdit>(this)) {
        nStartChar = p->textCursor().selectionStart();
        nEndChar = p->textCursor().selectionEnd();
    }
}

// Replaces the selected text, or inserts at the cursor when nothing is selected. Signals are not
// blocked here, so the parent gets EN_CHANGE.
void CEdit::ReplaceSel(const char* text, BOOL) {
    if (auto* e = As<QLineEdit>(this)) e->insert(ToQt(text));
    else if (auto* p = As<QPlainTextEdit>(this)) p->insertPlainText(ToQt(text));
}

void CEdit::LimitText(int nChars) {
    // Zero or less restores 32767, Qt's own default. Qt also cuts text that is already longer than
    // a new limit. This applies to the single-line widget only.
    if (auto* e = As<QLineEdit>(this)) e->setMaxLength(nChars > 0 ? nChars : 32767);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    if (auto* e = As<QLineEdit>(this)) e->setReadOnly(bReadOnly);
    else if (auto* p = As<QPlainTextEdit>(this)) p->setReadOnly(bReadOnly);
    else return FALSE;
    return TRUE;
}

int CEdit::GetLineCount() const {
    // Blocks are the stretches between line breaks: a wrapped line counts once, and an empty text
    // still counts as one line.
    if (auto* p = As<QPlainTextEdit>(this)) return p->document()->blockCount();
    return IsWindow() ? 1 : 0;
}

// CComboBox

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::ComboBox, "", style, rect, parent, nID);
}

int CComboBox::AddString(const char* text) {
    auto* c = As<QComboBox>(this);
    if (!c) return CB_ERR;
    QSignalBlocker block(c);
    // The position returned is where the text really went, which in a sorted box need not be the
    // end.
    int index = c->property(kSortedProperty).toBool() ? SortedPosition(ComboItems(c), ToQt(text)) : c->count();
    c->insertItem(index, ToQt(text));
    return index;
}

// A negative index, or one equal to the count, appends. The sorted property is not consulted, so
// inserting into a sorted box can upset the order that SortedPosition expects.
int CComboBox::InsertString(int nIndex, const char* text) {
    auto* c = As<QComboBox>(this);
    if (!c || nIndex > c->count()) return CB_ERR;
    QSignalBlocker block(c);
    int index = nIndex < 0 ? c->count() : nIndex;
    c->insertItem(index, ToQt(text));
    return index;
}

int CComboBox::DeleteString(UINT nIndex) {
    auto* c = As<QComboBox>(this);
    if (!c || int(nIndex) >= c->count()) return CB_ERR;
    QSignalBlocker block(c);
    c->removeItem(int(nIndex));
    // The result is the number of items left, not the index removed.
    return c->count();
}

void CComboBox::ResetContent() {
    if (auto* c = As<QComboBox>(this)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

int CComboBox::GetCount() const {
    auto* c = As<QComboBox>(this);
    return c ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(this);
    // Qt's -1 for no current item equals CB_ERR, so the caller cannot tell an empty selection from
    // a missing widget.
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    auto* c = As<QComboBox>(this);
    if (!c) return CB_ERR;
    QSignalBlocker block(c);
    // An index out of range, -1 included, clears the selection and still returns CB_ERR.
    if (nSelect < 0 || nSelect >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(nSelect);
    return nSelect;
}

void CComboBox::GetLBText(int nIndex, CString& text) const {
    auto* c = As<QComboBox>(this);
    text = c && nIndex >= 0 && nIndex < c->count() ? FromQt(c->itemText(nIndex)) : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const {
    auto* c = As<QComboBox>(this);
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    CString text;
    GetLBText(nIndex, text);
    // Measured on the converted CString and not on the QString, so that it matches the text
    // GetLBText delivers.
    return text.GetLength();
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data) {
    auto* c = As<QComboBox>(this);
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    // Stored as a 64-bit number, wide enough for a pointer. The box does not own what the pointer
    // refers to.
    c->setItemData(nIndex, QVariant::fromValue<quint64>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    auto* c = As<QComboBox>(this);
    if (!c || nIndex < 0 || nIndex >= c->count()) return DWORD_PTR(CB_ERR);
    // An item that was given no data yields 0. The error value above is DWORD_PTR(-1), which
    // stored data could equal as well.
    return DWORD_PTR(c->itemData(nIndex).value<quint64>());
}

int CComboBox::FindString(int nStartAfter, const char* text) const {
    auto* c = As<QComboBox>(this);
    return c ? FindIn(ComboItems(c), nStartAfter, ToQt(text), false) : CB_ERR;
}

int CComboBox::FindStringExact(int nStartAfter, const char* text) const {
    auto* c = As<QComboBox>(this);
    return c ? FindIn(ComboItems(c), nStartAfter, ToQt(text), true) : CB_ERR;
}

// Matches by prefix, without regard to case. When nothing matches, the present selection stays.
int CComboBox::SelectString(int nStartAfter, const char* text) {
    int i = FindString(nStartAfter, text);
    return i == CB_ERR ? CB_ERR : SetCurSel(i);
}

// CListBox

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    if (!AfxCreateControl(this, DlgItemKind::ListBox, "", style, rect, parent, nID)) return FALSE;
    // The lines of a list box share one height; the view then scrolls without measuring every line.
    if (auto* l = As<QListWidget>(this)) {
        l->setUniformItemSizes(true);
        // Makes the scroll bar's value a line number, which GetTopIndex and SetTopIndex depend on.
        l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        l->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    return TRUE;
}

int CListBox::AddString(const char* text) {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    QSignalBlocker block(l);
    // In a sorted box the texts of all lines are copied and scanned on each call, so the cost of
    // filling it grows with the square of the number of lines.
    int index = l->property(kSortedProperty).toBool() ? SortedPosition(ListItems(l), ToQt(text)) : l->count();
    l->insertItem(index, ToQt(text));
    return index;
}

int CListBox::InsertString(int nIndex, const char* text) {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex > l->count()) return LB_ERR;
    QSignalBlocker block(l);
    int index = nIndex < 0 ? l->count() : nIndex;
    l->insertItem(index, ToQt(text));
    return index;
}

int CListBox::DeleteString(UINT nIndex) {
    auto* l = As<QListWidget>(this);
    if (!l || int(nIndex) >= l->count()) return LB_ERR;
    QSignalBlocker block(l);
    // takeItem passes the item to the caller, so it must be deleted here.
    delete l->takeItem(int(nIndex));
    return l->count();
}

void CListBox::ResetContent() {
    if (auto* l = As<QListWidget>(this)) {
        QSignalBlocker block(l);
        l->clear();
        // A waiting top line would refer to lines that are gone.
        l->setProperty(kPendingTopProperty, -1);
    }
}

int CListBox::GetCount() const {
    auto* l = As<QListWidget>(this);
    return l ? l->count() : LB_ERR;
}

int CListBox::GetCurSel() const {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    int row = l->currentRow();
    // Qt keeps the current row apart from the selection, so a row can be current without being
    // selected; that counts as no selection.
    return row >= 0 && l->item(row)->isSelected() ? row : LB_ERR;
}

int CListBox::SetCurSel(int nSelect) {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    QSignalBlocker block(l);
    if (nSelect < 0 || nSelect >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1);
        // Clearing with -1 is a success here, whereas CComboBox::SetCurSel returns CB_ERR for it.
        // Other indexes out of range clear the selection too but report an error.
        return nSelect == -1 ? 0 : LB_ERR;
    }
    // ClearAndSelect drops the other selected lines, also in a list that allows several.
    l->setCurrentRow(nSelect, QItemSelectionModel::ClearAndSelect);
    return nSelect;
}

void CListBox::GetText(int nIndex, CString& text) const {
    auto* l = As<QListWidget>(this);
    text = l && nIndex >= 0 && nIndex < l->count() ? FromQt(l->item(nIndex)->text()) : CString();
}

int CListBox::GetTextLen(int nIndex) const {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    CString text;
    GetText(nIndex, text);
    return text.GetLength();
}

int CListBox::SetItemData(int nIndex, DWORD_PTR data) {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    // The view shows no item data: it need not hear of the change.
    QSignalBlocker block(l->model());
    l->item(nIndex)->setData(kItemDataRole, QVariant::fromValue<quint64>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex < 0 || nIndex >= l->count()) return DWORD_PTR(LB_ERR);
    return DWORD_PTR(l->item(nIndex)->data(kItemDataRole).value<quint64>());
}

int CListBox::FindString(int nStartAfter, const char* text) const {
    auto* l = As<QListWidget>(this);
    return l ? FindIn(ListItems(l), nStartAfter, ToQt(text), false) : LB_ERR;
}

int CListBox::FindStringExact(int nStartAfter, const char* text) const {
    auto* l = As<QListWidget>(this);
    return l ? FindIn(ListItems(l), nStartAfter, ToQt(text), true) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, const char* text) {
    int i = FindString(nStartAfter, text);
    return i == LB_ERR ? LB_ERR : SetCurSel(i);
}

int CListBox::GetSel(int nIndex) const {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    return l->item(nIndex)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect) {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex >= l->count()) return LB_ERR;
    QSignalBlocker block(l);
    // A negative index applies bSelect to every line.
    if (nIndex < 0) {
        for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(bSelect);
        return 0;
    }
    l->item(nIndex)->setSelected(bSelect);
    return 0;
}

int CListBox::GetSelCount() const {
    auto* l = As<QListWidget>(this);
    return l ? int(l->selectedItems().size()) : LB_ERR;
}

// The array needs room for nMaxItems entries. Walking the rows gives ascending indexes, and the
// search stops once the array is full.
int CListBox::GetSelItems(int nMaxItems, int* items) const {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    int n = 0;
    for (int i = 0; i < l->count() && n < nMaxItems; ++i)
        if (l->item(i)->isSelected()) items[n++] = i;
    return n;
}

int CListBox::GetTopIndex() const {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    int pending = l->property(kPendingTopProperty).isValid() ? l->property(kPendingTopProperty).toInt() : -1;
    // While redrawing is off the view has not scrolled yet, so the caller gets back the line it
    // asked for.
    if (pending >= 0) return pending;
    if (l->count() == 0) return 0;
    // The view scrolls by whole lines: the scroll position is the top line.
    l->doItemsLayout();
    // The empty list has returned above, so the upper bound is at least 0 as clamp requires.
    return std::clamp(l->verticalScrollBar()->value(), 0, l->count() - 1);
}

int CListBox::SetTopIndex(int nIndex) {
    auto* l = As<QListWidget>(this);
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    // Only recorded for now; SetRedraw(TRUE) does the scrolling once, after the lines have been
    // changed.
    if (l->property(kRedrawOffProperty).toBool()) {
        l->setProperty(kPendingTopProperty, nIndex);
        return 0;
    }
    l->setProperty(kPendingTopProperty, -1);
    l->doItemsLayout();
    l->verticalScrollBar()->setValue(nIndex);
    return 0;
}

void CListBox::SetRedraw(BOOL bRedraw) {
    auto* l = As<QListWidget>(this);
    if (!l) return;
    // Must be cleared before SetTopIndex is called below, which would otherwise just record the
    // index again.
    l->setProperty(kRedrawOffProperty, !bRedraw);
    l->setUpdatesEnabled(bRedraw != FALSE);
    if (!bRedraw) return;
    int pending = l->property(kPendingTopProperty).isValid() ? l->property(kPendingTopProperty).toInt() : -1;
    l->setProperty(kPendingTopProperty, -1);
    // Lines may have been deleted in the meantime: a waiting 50 with 20 lines left becomes 19. An
    // empty list gives -1, which SetTopIndex rejects.
    if (pending >= 0) SetTopIndex(std::min(pending, l->count() - 1));
}

void CListBox::SetHorizontalExtent(int cxExtent) {
    auto* l = As<QListWidget>(this);
    if (!l) return;
    auto* delegate = dynamic_cast<ExtentDelegate*>(l->itemDelegate());
    if (!delegate) {
        // A view does not own its delegate, so the list is made its parent and deletes it. Later
        // calls find it again and change only the extent.
        delegate = new ExtentDelegate(l);
        l->setItemDelegate(delegate);
    }
    delegate->extent = std::max(cxExtent, 0);
    // The line widths were measured with the old extent, so the layout has to run again.
    l->doItemsLayout();
}

int CListBox::GetHorizontalExtent() const {
    auto* l = As<QListWidget>(this);
    auto* delegate = l ? dynamic_cast<ExtentDelegate*>(l->itemDelegate()) : nullptr;
    return delegate ? delegate->extent : 0;
}

// CSliderCtrl

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::Slider, "", style, rect, parent, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL) {
    if (auto* s = As<QSlider>(this)) {
        // A new range can move the value, which would otherwise reach the parent as a scroll
        // message.
        QSignalBlocker block(s);
        s->setRange(nMin, nMax);
    }
}

int CSliderCtrl::GetRangeMin() const {
    auto* s = As<QSlider>(this);
    return s ? s->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const {
    auto* s = As<QSlider>(this);
    return s ? s->maximum() : 0;
}

void CSliderCtrl::SetPos(int nPos) {
    if (auto* s = As<QSlider>(this)) {
        QSignalBlocker block(s);
        // Qt cuts the value to the present range, so set the range first: with Qt's default of 0
        // to 99, position 150 becomes 99.
        s->setValue(nPos);
    }
}

int CSliderCtrl::GetPos() const {
    auto* s = As<QSlider>(this);
    return s ? s->value() : 0;
}

void CSliderCtrl::SetTicFreq(int nFreq) {
    if (auto* s = As<QSlider>(this)) {
        // Qt draws no tick marks by default, so this call also makes them appear, on one side.
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(nFreq);
    }
}

int CSliderCtrl::SetPageSize(int nSize) {
    auto* s = As<QSlider>(this);
    if (!s) return 0;
    int old = s->pageStep();
    s->setPageStep(nSize);
    // Returns the page size that was in force before the call.
    return old;
}

int CSliderCtrl::SetLineSize(int nSize) {
    auto* s = As<QSlider>(this);
    if (!s) return 0;
    int old = s->singleStep();
    s->setSingleStep(nSize);
    return old;
}

// CProgressCtrl

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::Progress, "", style, rect, parent, nID);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    // If the value falls outside the new range, Qt resets the bar, and GetPos then reports the new
    // minimum.
    if (auto* p = As<QProgressBar>(this)) p->setRange(nLower, nUpper);
}

int CProgressCtrl::SetPos(int nPos) {
    auto* p = As<QProgressBar>(this);
    if (!p) return 0;
    // A bar that has been reset holds a value below its minimum, which is reported as the minimum.
    int old = p->value() < p->minimum() ? p->minimum() : p->value();
    // QProgressBar ignores a value outside its range, so without the clamp the bar would stay
    // where it was.
    p->setValue(std::clamp(nPos, p->minimum(), p->maximum()));
    return old;
}

int CProgressCtrl::GetPos() const {
    auto* p = As<QProgressBar>(this);
    return p ? std::max(p->value(), p->minimum()) : 0;
}

int CProgressCtrl::SetStep(int nStep) {
    auto* p = As<QProgressBar>(this);
    if (!p) return 0;
    // The step is 10 until the program sets one; StepIt uses the same default.
    int old = p->property("ornvikStep").isValid() ? p->property("ornvikStep").toInt() : 10;
    p->setProperty("ornvikStep", nStep);
    return old;
}

int CProgressCtrl::StepIt() {
    auto* p = As<QProgressBar>(this);
    if (!p) return 0;
    int step = p->property("ornvikStep").isValid() ? p->property("ornvikStep").toInt() : 10;
    int old = GetPos();
    // With a range of 0 to 100, position 95 and step 10, next is 105 and wraps to 0 + 5 = 5.
    // Reaching 100 exactly does not wrap.
    int next = old + step;
    // A full bar starts again at the bottom, as the Win32 control does.
    if (next > p->maximum()) next = p->minimum() + (next - p->maximum());
    p->setValue(next);
    return old;
}

// Stops at the ends of the range, unlike StepIt, and returns the position before the move.
int CProgressCtrl::OffsetPos(int nPos) { return SetPos(GetPos() + nPos); }

// CTabCtrl

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    return AfxCreateControl(this, DlgItemKind::Tab, "", style, rect, parent, nID);
}

int CTabCtrl::InsertItem(int nItem, const char* text) {
    auto* t = As<QTabBar>(this);
    if (!t) return -1;
    // Qt makes the first tab inserted the current one and signals it; blocked, so that filling the
    // control sends no TCN_SELCHANGE.
    QSignalBlocker block(t);
    return t->insertTab(nItem < 0 ? t->count() : nItem, ToQt(text));
}

BOOL CTabCtrl::DeleteItem(int nItem) {
    auto* t = As<QTabBar>(this);
    if (!t || nItem < 0 || nItem >= t->count()) return FALSE;
    // Removing the current tab makes Qt choose another one, and the parent is not told; a caller
    // that needs the new tab has to ask GetCurSel.
    QSignalBlocker block(t);
    t->removeTab(nItem);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    auto* t = As<QTabBar>(this);
    if (!t) return FALSE;
    QSignalBlocker block(t);
    while (t->count()) t->removeTab(0);
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    auto* t = As<QTabBar>(this);
    return t ? t->count() : 0;
}

int CTabCtrl::GetCurSel() const {
    auto* t = As<QTabBar>(this);
    return t ? t->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem) {
    auto* t = As<QTabBar>(this);
    if (!t || nItem < 0 || nItem >= t->count()) return -1;
    QSignalBlocker block(t);
    int old = t->currentIndex();
    t->setCurrentIndex(nItem);
    // The index of the tab that was current before, or -1 if there was none.
    return old;
}
