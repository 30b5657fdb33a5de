// A saved view of the graphics window: its number, its name and the window's view state.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/object.h"

class CViewAttrib : public CObject {
    DECLARE_SERIAL(CViewAttrib)
public:
    static constexpr int kStateCount = 13;

    CViewAttrib();
    CViewAttrib(const CViewAttrib& other);
    CViewAttrib& operator=(const CViewAttrib& other);
    void Serialize(CArchive& ar) override;

    std::int32_t m_nNumber = 0;
    CString m_strName;
    double m_state[kStateCount];
};
