/*
 * Turns typed property calls into automation calls on a font object. The getters go through Get
 * and the setters through Set, and both record the status, so GetLastStatus has to be read before
 * the next property call replaces it. The size travels as a plain number of points and is scaled
 * to and from the fixed-point type here.
 */
#include "olefont.h"
#include <cmath>

namespace {
// The automation values carry currency as a number of points.
constexpr double kCurrencyScale = 10000.0;
}  // namespace

COleVariant COleFont::Get(DISPID dispid) {
    COleVariant result;
    m_lastStatus = m_font ? m_font->Invoke(dispid, DISPATCH_PROPERTYGET, {}, &result) : E_FAIL;
    // Whatever a call without S_OK left in the result is dropped for an empty value.
    return m_lastStatus == S_OK ? result : COleVariant();
}

void COleFont::Set(DISPID dispid, const COleVariant& value) {
    m_lastStatus = m_font ? m_font->Invoke(dispid, DISPATCH_PROPERTYPUT, {value}, nullptr) : E_FAIL;
}

CString COleFont::GetName() { return Get(DISPID_FONT_NAME).ToString(); }
void COleFont::SetName(const char* name) { Set(DISPID_FONT_NAME, COleVariant(name ? name : "")); }

CY COleFont::GetSize() { return CY{std::llround(Get(DISPID_FONT_SIZE).ToDouble() * kCurrencyScale)}; }
void COleFont::SetSize(CY size) { Set(DISPID_FONT_SIZE, COleVariant(double(size.int64) / kCurrencyScale)); }

BOOL COleFont::GetBold() { return Get(DISPID_FONT_BOLD).ToBool(); }
// BOOL is an integer type; the comparison makes a real bool of it, so that any nonzero value goes
// out as true.
void COleFont::SetBold(BOOL on) { Set(DISPID_FONT_BOLD, COleVariant(on != FALSE)); }

BOOL COleFont::GetItalic() { return Get(DISPID_FONT_ITALIC).ToBool(); }
void COleFont::SetItalic(BOOL on) { Set(DISPID_FONT_ITALIC, COleVariant(on != FALSE)); }

BOOL COleFont::GetUnderline() { return Get(DISPID_FONT_UNDER).ToBool(); }
void COleFont::SetUnderline(BOOL on) { Set(DISPID_FONT_UNDER, COleVariant(on != FALSE)); }

BOOL COleFont::GetStrikethrough() { return Get(DISPID_FONT_STRIKE).ToBool(); }
void COleFont::SetStrikethrough(BOOL on) { Set(DISPID_FONT_STRIKE, COleVariant(on != FALSE)); }

short COleFont::GetWeight() { return Get(DISPID_FONT_WEIGHT).ToShort(); }
void COleFont::SetWeight(short weight) { Set(DISPID_FONT_WEIGHT, COleVariant(weight)); }

short COleFont::GetCharset() { return Get(DISPID_FONT_CHARSET).ToShort(); }
void COleFont::SetCharset(short charset) { Set(DISPID_FONT_CHARSET, COleVariant(charset)); }
