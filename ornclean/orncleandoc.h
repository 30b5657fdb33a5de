// OrnClean's document: only the extent of the log view; it keeps nothing in files.
#pragma once
#include "framework/gui/docview.h"

namespace ornclean {

class COrnCleanDoc : public CDocument {
    DECLARE_DYNCREATE(COrnCleanDoc)
public:
    // Each non-zero dimension is stored as its absolute value; a zero keeps that dimension.
    void SetExtent(int cx, int cy);
    CSize GetExtent() const { return m_sizeExtent; }

private:
    CSize m_sizeExtent{0, 50};
};

}  // namespace ornclean
