// The drop target on the library dialog's tab control: while library entries are dragged over a
// tab it shows that tab, and a drop hands the entries to the tab's page. Only drags that this
// program started with the "Library" format are taken, and every entry id is looked up first.
#pragma once
#include <QPointer>
#include <functional>
#include <memory>
#include "framework/gui/controls.h"

class QMimeData;
class QObject;
class QTabBar;

constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;

constexpr int TCN_SELCHANGING = -552;

// What a library page does with dropped entries.
class CLibraryDropPage {
public:
    virtual ~CLibraryDropPage() = default;
    // True when the library has an entry with this id.
    virtual bool IsLibraryEntry(DWORD entryId) const = 0;
    virtual void AddDroppedEntry(const CString& name, DWORD entryId) = 0;
};

class CTabOleDropTarget {
public:
    CTabOleDropTarget();
    ~CTabOleDropTarget();
    CTabOleDropTarget(const CTabOleDropTarget&) = delete;
    CTabOleDropTarget& operator=(const CTabOleDropTarget&) = delete;

    // The page of each tab comes from pageOfTab (nullptr for a tab without one).
    BOOL Register(CTabCtrl* tab, std::function<CLibraryDropPage*(int tab)> pageOfTab);

    // source is the widget a drag of this program started from; nullptr for a drag from outside.
    DWORD OnDragEnter(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD keyState, CPoint point);
    DWORD OnDragOver(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD keyState, CPoint point);
    void OnDragLeave(CTabCtrl* tab);
    BOOL OnDrop(CTabCtrl* tab, const QMimeData* data, const QObject* source, DWORD dropEffect, CPoint point);

    UINT GetClipboardFormat() const { return m_nClipboardFormat; }
    int GetStartingTab() const { return m_nStartingTab; }

private:
    class Filter;
    bool IsOurDrag(const QMimeData* data, const QObject* source) const;
    DWORD Effect(int tabUnderPoint, DWORD keyState) const;
    static QTabBar* TabBar(CTabCtrl* tab);

    UINT m_nClipboardFormat;
    int m_nStartingTab = -1;
    std::function<CLibraryDropPage*(int)> m_pageOfTab;
    std::unique_ptr<Filter> m_filter;
};
