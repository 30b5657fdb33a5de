/*
 * Builds a QToolBar in a main window from a list of command ids and answers questions about its
 * buttons. Button tables are kept in one map for the whole program; LoadToolBar finds a table
 * there and hands it to SetButtons, which makes one action per id. The queries and UpdateButtons
 * read the actions back from the bar, so there is no second list to keep in step. The bar must
 * have been created before buttons can be set.
 */
#include "toolbar.h"
#include <QMainWindow>
#include <QToolBar>
#include <map>
#include "framework/core/stringtable.h"
#include "actioncmdui.h"
#include "pictures.h"

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace {
// A static inside the function is built on first use, so registrations that run during static
// initialisation find the map ready.
std::map<UINT, std::vector<UINT>>& ToolBars() {
    static std::map<UINT, std::vector<UINT>> bars;
    return bars;
}

QToolBar* BarOf(const CWnd* wnd) { return qobject_cast<QToolBar*>(wnd->GetSafeHwnd()); }

// The first match wins and top is the fallback: CBRS_TOP | CBRS_BOTTOM, 0xA000, docks at the
// bottom.
Qt::ToolBarArea Area(DWORD style) {
    if (style & CBRS_BOTTOM) return Qt::BottomToolBarArea;
    if (style & CBRS_LEFT) return Qt::LeftToolBarArea;
    if (style & CBRS_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

// Separators are included, so an index here equals the position in the id array given to
// SetButtons.
std::vector<QAction*> CommandActions(const QToolBar* bar) {
    std::vector<QAction*> out;
    if (bar)
        for (QAction* a : bar->actions()) out.push_back(a);
    return out;
}
}  // namespace

bool AfxRegisterToolBar(UINT nIDResource, std::vector<UINT> buttons) {
    // The first table under an id stays; a second one is dropped and false is returned.
    return ToolBars().emplace(nIDResource, std::move(buttons)).second;
}

// The pointer stays good while other tables are added, because map entries do not move.
const std::vector<UINT>* AfxFindToolBar(UINT nIDResource) {
    auto it = ToolBars().find(nIDResource);
    return it == ToolBars().end() ? nullptr : &it->second;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID) {
    if (IsWindow() || !pParentWnd) return FALSE;
    auto* frame = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd());
    if (!frame) return FALSE;
    auto* bar = new QToolBar(frame);
    frame->addToolBar(Area(dwStyle), bar);
    AttachOwned(bar, nID);
    bar->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const std::vector<UINT>* buttons = AfxFindToolBar(nIDResource);
    if (!buttons || !SetButtons(buttons->data(), int(buttons->size()))) return FALSE;
    // Must follow SetButtons, which resets the number to 0.
    m_nResourceId = nIDResource;
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    QToolBar* bar = BarOf(this);
    if (!bar) return FALSE;
    m_nResourceId = 0;
    bar->clear();
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray ? lpIDArray[i] : 0;
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        const bool named = AfxHasString(id);
        // An id without a string is captioned with its number, so 1234 shows "1234".
        CString text = named ? AfxLoadString(id) : FormatString("%u", id);
        int newline = text.Find('\n');
        // "Save the file\nSave" gives the tip "Save" and the status text "Save the file"; without
        // a line break the whole text serves as both.
        CString tip = newline >= 0 ? text.Mid(newline + 1) : text;
        QAction* a = bar->addAction(ToQt(tip));
        // The picture stands for the caption; the caption stays as the tip. A button without a text of its
        // own takes its tip from the text its update handler gives it.
        if (QIcon picture = AfxLoadPicture(id); !picture.isNull()) a->setIcon(picture);
        if (named) a->setToolTip(ToQt(tip));
        a->setStatusTip(ToQt(newline >= 0 ? text.Left(newline) : text));
        a->setData(uint(id));
        // Buttons send their commands to the frame the bar belongs to.
        QObject::connect(a, &QAction::triggered, bar, [bar, id] {
            // The frame is looked up at each click, and the command is dropped when there is none.
            if (CWnd* frame = AfxFindOwnerWnd(bar->parentWidget()))
                frame->Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        });
    }
    return TRUE;
}

int CToolBar::GetCount() const {
    QToolBar* bar = BarOf(this);
    return bar ? int(bar->actions().size()) : 0;
}

UINT CToolBar::GetItemID(int nIndex) const {
    std::vector<QAction*> actions = CommandActions(BarOf(this));
    return nIndex >= 0 && nIndex < int(actions.size()) ? AfxActionCommand(actions[size_t(nIndex)]) : 0;
}

// Gives the position of the first match, separators counted, or -1.
int CToolBar::CommandToIndex(UINT nIDFind) const {
    std::vector<QAction*> actions = CommandActions(BarOf(this));
    for (size_t i = 0; i < actions.size(); ++i)
        if (AfxActionCommand(actions[i]) == nIDFind) return int(i);
    return -1;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const {
    int i = CommandToIndex(nID);
    return i >= 0 && CommandActions(BarOf(this))[size_t(i)]->isEnabled();
}

BOOL CToolBar::IsButtonChecked(UINT nID) const {
    int i = CommandToIndex(nID);
    return i >= 0 && CommandActions(BarOf(this))[size_t(i)]->isChecked();
}

void CToolBar::UpdateButtons(CCmdTarget* target, bool disableIfNoHandler) {
    for (QAction* a : CommandActions(BarOf(this))) {
        UINT id = AfxActionCommand(a);
        if (!id) continue;
        CActionCmdUI ui({a});
        ui.m_nID = id;
        ui.DoUpdate(target, disableIfNoHandler);
    }
}
