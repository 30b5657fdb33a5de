// The drop source of library entries dragged out of a list: runs the drag with the "Library"
// block and, in drag-image mode, shows the dragged rows under the cursor.
#pragma once
#include <vector>
#include "framework/gui/wnd.h"

class CListOleDropSource {
public:
    explicit CListOleDropSource(BOOL dragImage = FALSE) : m_bDragImage(dragImage) {}

    // Runs the drag from the list with the block; the effect the target chose (DROPEFFECT_...).
    DWORD DoDragDrop(CWnd* list, const std::vector<BYTE>& block, DWORD allowedEffects);
    BOOL IsDragImage() const { return m_bDragImage; }

private:
    BOOL m_bDragImage;
};
