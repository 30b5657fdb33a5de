/*
 * Turns the hits of the chosen features into the text of a DXF or a coordinate file and writes
 * such a text to disk. Both builders walk the program's steps, skip what IsChosen refuses, and
 * pass each position through ExportedPosition before scaling it. The two counts walk the same
 * steps but ignore the selection.
 */
#include "ornvik/report/pointexport.h"
#include "framework/core/file.h"
#include "framework/core/fixedtext.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/exportkinds.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr const char* kEol = "\r\n";

// The position as exported: moved into the chosen system, or as stored.
void ExportedPosition(double* out, const double* machine, std::int16_t slot) {
    // Copied first, so a slot of 0 or below leaves the stored position as the result.
    for (int i = 0; i < 3; ++i) out[i] = machine[i];
    if (slot > 0) McsToPcs(out, machine, slot, 1);
}

template <class F>
void ForEachHit(const ent_tp& feature, F f) {
    if (!feature.hits) return;
    for (POSITION pos = feature.hits->GetHeadPosition(); pos;) f(*static_cast<const hit_tp*>(feature.hits->GetNext(pos)));
}

void Line(std::string& text, const char* line) {
    text += line;
    text += kEol;
}
}  // namespace

bool CPointExportChoice::IsChosen(const ent_tp& feature) const {
    if (!selection || !IsPointExportable(feature)) return false;
    const long long id = feature.GetUniqueId();
    // The range is checked on the wide signed id before the cast, so a negative id or one past the
    // end of the selection counts as not chosen.
    return id >= 0 && id < (long long)selection->size() && (*selection)[std::size_t(id)] != 0;
}

bool IsPointExportable(const ent_tp& feature) {
    return !feature.flags.TestBits(Bitflags::Deleted) && IsPointExportKind(feature.kind);
}

int CountPointExportable(const MainObject& program) {
    int n = 0;
    program.ForEachStep([&](const ent_tp& f) {
        n += IsPointExportable(f);
        return true;
    });
    return n;
}

int CountPointExportHits(const MainObject& program) {
    int n = 0;
    program.ForEachStep([&](const ent_tp& f) {
        if (IsPointExportable(f) && f.hits) n += int(f.hits->GetCount());
        return true;
    });
    return n;
}

std::string DigitizedDxfText(const MainObject& program, const CPointExportChoice& choice, double unitFactor) {
    std::string text;
    for (const char* line : {" 0", "SECTION", " 2", "ENTITIES"}) Line(text, line);
    // Runs on across all features, so each POINT gets a handle of its own, starting at 1.
    int handle = 0;
    program.ForEachStep([&](const ent_tp& f) {
        if (!choice.IsChosen(f)) return true;
        ForEachHit(f, [&](const hit_tp& hit) {
            double p[3];
            ExportedPosition(p, hit.point, choice.slot);
            // DXF is read as pairs of lines, a group code and then its value, so each code must
            // stay directly before its value.
            for (const char* line : {" 0", "POINT", " 5"}) Line(text, line);
            Line(text, FormatString("%d", ++handle).c_str());
            for (const char* line : {"100", "AcDbEntity", "  8", "0", "100", "AcDbPoint"}) Line(text, line);
            const char* codes[] = {" 10", " 20", " 30"};
            for (int i = 0; i < 3; ++i) {
                Line(text, codes[i]);
                Line(text, FormatFixed(p[i] * unitFactor, 6).c_str());
            }
        });
        return true;
    });
    for (const char* line : {"0", "ENDSEC", " 0", "EOF"}) Line(text, line);
    return text;
}

bool PointsAsciiText(const MainObject& program, const CPointExportChoice& choice, int decimals, bool noLineBreak,
                     bool metric, std::string& text, const std::function<bool()>& step) {
    const int places = decimals >= 1 && decimals <= 20 ? decimals : 1;
    // Millimetres per inch: a stored 0.5 is written as 12.7 when metric.
    const double factor = metric ? 25.4 : 1.0;
    bool going = true;
    auto write = [&](const double* machine) {
        // ForEachHit cannot be stopped, so after a stop the remaining hits of the feature pass
        // through here without effect.
        if (!going) return;
        double p[3];
        ExportedPosition(p, machine, choice.slot);
        text += FormatFixed(p[0] * factor, places);
        text += ", ";
        text += FormatFixed(p[1] * factor, places);
        text += ", ";
        text += FormatFixed(p[2] * factor, places);
        text += kEol;
        // Asked after the line is added, so the line at which the step stops is still in the text.
        // Without a step the export runs through.
        going = !step || step();
    };
    program.ForEachStep([&](const ent_tp& f) {
        if (!choice.IsChosen(f)) return true;
        const std::size_t before = text.size();
        // Such a point is written once from its own block; its hits are not used.
        if (f.kind == kKindPoint && f.method == 'E')
            write(f.block.point.point);
        else
            ForEachHit(f, [&](const hit_tp& hit) { write(hit.point); });
        // The separating line of two spaces follows only a feature that wrote something.
        if (going && !noLineBreak && text.size() != before) Line(text, "  ");
        return going;
    });
    return going;
}

bool WritePointFile(const CString& path, const std::string& text) {
    try {
        WriteFileAtomically(path.c_str(), text.data(), text.size());
        return true;
    } catch (CFileException&) {
        return false;
    }
}
