// One note of the chart: its key (the place of the point's hit-test record) and its text.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/object.h"

class CDataNote : public CObject {
    DECLARE_SERIAL(CDataNote)
public:
    CDataNote() = default;
    CDataNote(LONG index, const CString& text) : m_index(index), m_text(text) {}
    void Serialize(CArchive& ar) override;

    LONG m_index = -1;
    CString m_text;
};
