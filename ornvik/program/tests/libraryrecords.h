// Records of library entries as tests build them: program steps, entry headers and plain features.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/librarypage.h"

inline ent_tp* Step(int code, const CString& text) {
    auto* s = new ent_tp;
    s->kind = kKindStep;
    s->block.step.stepCode = std::int16_t(code);
    s->SetStepText(text);
    return s;
}

// An entry header whose label is its name.
inline ent_tp* Header(const CString& name, double date) {
    ent_tp* h = Step(kCodeLibraryEntry, name);
    h->description = name;
    h->block.step.SetLibraryDate(date);
    return h;
}

inline ent_tp* Feature(int kind, int number, int id) {
    auto* f = new ent_tp;
    f->kind = std::int16_t(kind);
    f->method = 'M';
    f->featureNumber = number;
    f->uniqueId = id;
    return f;
}
