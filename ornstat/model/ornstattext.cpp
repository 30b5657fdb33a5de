/*
 * Keeps the single text lookup in a function-local static, so it exists at first use.
 */
#include "ornstat/model/ornstattext.h"

namespace {
OrnStatTextLookup& Lookup() {
    static OrnStatTextLookup lookup;
    return lookup;
}
}  // namespace

void SetOrnStatTextLookup(OrnStatTextLookup lookup) { Lookup() = std::move(lookup); }

CString OrnStatText(UINT id) { return Lookup() ? Lookup()(id) : CString(); }
