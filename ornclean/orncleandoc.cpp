/*
 * Holds the log view's scrollable size; a zero width updates the height alone.
 */
#include "orncleandoc.h"
#include <cstdlib>

namespace ornclean {

IMPLEMENT_DYNCREATE(COrnCleanDoc, CDocument)

void COrnCleanDoc::SetExtent(int cx, int cy) {
    if (cx) m_sizeExtent.cx = std::abs(cx);
    if (cy) m_sizeExtent.cy = std::abs(cy);
}

}  // namespace ornclean
