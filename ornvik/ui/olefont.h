// The typed wrapper of an automation font object (the stock Font property of a hosted control):
// each call reads or writes one property of the font by its dispatch id, at once. Shared by the
// main program and the calibration program.
#pragma once
#include <cstdint>
#include <memory>
#include "framework/gui/variant.h"

// An automation object reached by dispatch id.
class COleDispatch {
public:
    virtual ~COleDispatch() = default;
    // S_OK or a failure code.
    virtual LONG Invoke(DISPID dispid, WORD flags, const COleVariantArray& args, COleVariant* result) = 0;
};

// Currency: points in fixed point with four decimals.
struct CY {
    std::int64_t int64 = 0;
    bool operator==(const CY&) const = default;
};

class COleFont {
public:
    COleFont() = default;
    // The wrapper holds the font object until it is destroyed.
    explicit COleFont(std::shared_ptr<COleDispatch> font) : m_font(std::move(font)) {}

    CString GetName();
    void SetName(const char* name);
    CY GetSize();
    void SetSize(CY size);
    BOOL GetBold();
    void SetBold(BOOL on);
    BOOL GetItalic();
    void SetItalic(BOOL on);
    BOOL GetUnderline();
    void SetUnderline(BOOL on);
    BOOL GetStrikethrough();
    void SetStrikethrough(BOOL on);
    short GetWeight();
    void SetWeight(short weight);
    short GetCharset();
    void SetCharset(short charset);

    // The status of the latest call: S_OK, or the failure (a getter then returns 0 or empty).
    LONG GetLastStatus() const { return m_lastStatus; }

    enum : DISPID {
        DISPID_FONT_NAME = 0,
        DISPID_FONT_SIZE = 2,
        DISPID_FONT_BOLD = 3,
        DISPID_FONT_ITALIC = 4,
        DISPID_FONT_UNDER = 5,
        DISPID_FONT_STRIKE = 6,
        DISPID_FONT_WEIGHT = 7,
        DISPID_FONT_CHARSET = 8,
    };

private:
    COleVariant Get(DISPID dispid);
    void Set(DISPID dispid, const COleVariant& value);

    std::shared_ptr<COleDispatch> m_font;
    LONG m_lastStatus = S_OK;
};
