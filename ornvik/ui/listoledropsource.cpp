/*
 * Runs one drag of a library block through Qt, translating the allowed effects into Qt's drop
 * actions and the action done back into an effect.
 */
#include "listoledropsource.h"
#include <QDrag>
#include <QWidget>
#include "librarydragblock.h"
#include "taboledroptarget.h"

DWORD CListOleDropSource::DoDragDrop(CWnd* list, const std::vector<BYTE>& block, DWORD allowedEffects) {
    QWidget* source = list ? list->GetSafeHwnd() : nullptr;
    if (!source) return DROPEFFECT_NONE;
    // Qt deletes the drag object itself once the drag is over, so there is no delete here.
    auto* drag = new QDrag(source);
    drag->setMimeData(MakeLibraryMimeData(block));
    if (m_bDragImage) drag->setPixmap(source->grab().scaledToWidth(qMin(source->width(), 200)));
    Qt::DropActions actions;
    if (allowedEffects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (allowedEffects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    Qt::DropAction done = drag->exec(actions, Qt::MoveAction);
    return done == Qt::MoveAction ? DROPEFFECT_MOVE : done == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}
