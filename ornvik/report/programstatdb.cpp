/*
 * Appends the results of a run to the part program's statistics database. SendRunResults loads the
 * database, hands the program's steps to AddRunValues and stores it again. SelectRunCodes derives
 * one-character codes from a step's kind, plane and flags, and RunValue fetches the value that
 * belongs to a code. A code gets a record only where its characteristic already exists, so a run
 * adds records but no characteristics.
 */
#include "ornvik/report/programstatdb.h"
#include <array>
#include "framework/core/oneof.h"
#include "framework/core/paths.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr UINT IDS_SAVE_BEFORE_ORNSTAT = 364;
// Codes are recorded in this order, whatever order the selection names them in.
constexpr std::array<char, 16> kCodeOrder = {'6', '9', '8', 'R', 'P', 'J', 'K', 'L',
                                             'A', 'B', 'C', '2', '4', 'I', 'G', 'T'};
constexpr int kTolStepCodes[] = {301, 302, 303, 305, 323, 324, 325, 326, 969};

// Two characters stand for each axis: '4' and '6' add '6', '1' and '9' add '9', '2' and '8' add
// '8'. Other characters add nothing, which leaves the letter planes to the caller.
void AddAxisOf(CString& codes, char direction) {
    if (IsOneOf(direction, "46")) codes += '6';
    else if (IsOneOf(direction, "19")) codes += '9';
    else if (IsOneOf(direction, "28")) codes += '8';
}

// The location codes of a circle, cylinder or cone by its plane character; spatial planes only for circles.
void AddRoundLocation(CString& codes, char plane, bool polar, bool spatial) {
    // The order inside a pair has no effect, since SelectRunCodes sorts the codes at its end.
    const char* pair = IsOneOf(plane, "2A") ? "96" : IsOneOf(plane, "6B") ? "89" : IsOneOf(plane, "4C") ? "68" : nullptr;
    if (pair) codes += polar ? "PR" : pair;
    else if (spatial && IsOneOf(plane, "5D")) codes += "896";
}

char SizeCode(const ent_tp& f) { return IsOneOf(f.GetSizeMode(), "48") ? '4' : '2'; }

int OutputOf(char code) {
    switch (code) {
    case '6': return 0;
    case '9': return 1;
    case '8': return 2;
    case 'R': return 13;
    case 'P': return 16;
    case 'J': return 19;
    case 'K': return 20;
    case 'L': return 21;
    case 'A': return 4;
    case 'B': return 5;
    case 'C': return 6;
    // RunValue handles '2', '4', 'I', 'G' and 'T' itself before it gets here. A new code needs a
    // case in one of the two functions, or output -1 is requested.
    default: return -1;
    }
}
}  // namespace

CString SelectRunCodes(const ent_tp& f) {
    CString codes;
    bool polar = f.flags.TestBits(Bitflags::Polar);
    bool notBilateral = !f.flags.TestBits(Bitflags::Bilateral);
    switch (f.kind) {
    case kKindPoint:
    case kKindDistance:
        // Method 'E' records all three axes and leaves the switch early, so plane, Polar and
        // Bilateral have no influence on it.
        if (f.method == 'E') {
            codes = "698";
            break;
        }
        AddAxisOf(codes, f.plane);
        if (f.plane == 'A') codes += polar ? "PR" : "69";
        else if (f.plane == 'B') codes += polar ? "PR" : "98";
        else if (f.plane == 'C') codes += polar ? "PR" : "68";
        else if (IsOneOf(f.plane, "5D")) codes += polar ? "RJKL" : "698";
        if (notBilateral && IsOneOf(f.plane, "ABC5D")) codes += 'G';
        break;
    case kKindLine:
        if (IsOneOf(f.GetPlaneLetter(), "ABC")) codes += f.GetPlaneLetter();
        AddAxisOf(codes, f.axisCode);
        break;
    case kKindCircle:
        AddRoundLocation(codes, f.plane, polar, true);
        codes += SizeCode(f);
        if (notBilateral) codes += 'G';
        break;
    case kKindPlane:
        codes = "ABC";
        AddAxisOf(codes, f.axisCode);
        break;
    case kKindCylinder:
    case kKindCone:
        codes = f.kind == kKindCone ? "ABCI" : "ABC";
        AddRoundLocation(codes, f.plane, polar, false);
        codes += SizeCode(f);
        if (notBilateral) codes += 'G';
        break;
    case kKindSphere:
        codes = polar ? "RJKL" : "698";
        codes += SizeCode(f);
        break;
    case kKindAngle: codes = "ABC"; break;
    case kKindStep:
        for (int c : kTolStepCodes)
            if (f.GetStepCode() == c) codes = "T";
        break;
    default: break;
    }
    // A circle with plane '2', size mode '4' and neither Polar nor Bilateral set collects "964G",
    // which leaves here as "694G". A code absent from kCodeOrder would be dropped.
    CString ordered;
    for (char c : kCodeOrder)
        if (codes.find(c) != CString::npos) ordered += c;
    return ordered;
}

double RunValue(const ent_tp& f, char code) {
    switch (code) {
    case '2': return f.GetDisplaySize(false);
    case '4': return f.GetSize(false);
    case 'I': return f.GetOutputValue(7, false, false);
    case 'G': return f.GetTruePosition();
    case 'T': return f.GetOutputValue(0, false, false);
    default: return f.GetOutputValue(OutputOf(code), true, false);
    }
}

CString CProgramStatDb::ProgramFilePath(const CString& programPath) {
    CString title = PathWithoutExtension(PathFileName(programPath));
    if (title.empty()) return {};
    return OutputFolder("Default OrnStat Dir", "OrnStat Data") + title + ".OZQ";
}

bool CProgramStatDb::LoadStoreProgramFile(bool store, bool quiet, const CString& programPath, bool running) {
    CString file = ProgramFilePath(programPath);
    if (file.empty()) {
        if (!quiet && !running) AfxMessageBox(IDS_SAVE_BEFORE_ORNSTAT, MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    return LoadStore(store, quiet, file);
}

bool CProgramStatDb::HasFeature(int featureId) const {
    if (!headers) return false;
    for (POSITION pos = headers->GetHeadPosition(); pos;)
        if (static_cast<const COrnStatObject*>(headers->GetNext(pos))->featureId == featureId) return true;
    return false;
}

POSITION CProgramStatDb::FindCharacteristic(int featureId, char code) const {
    if (!headers) return nullptr;
    for (POSITION pos = headers->GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position is kept first; otherwise the element after the
        // match would be returned.
        POSITION at = pos;
        auto* c = static_cast<const COrnStatObject*>(headers->GetNext(pos));
        if (c->featureId == featureId && c->characteristicCode == code) return at;
    }
    return nullptr;
}

void CProgramStatDb::AddRunValues(const ent_tp& feature, const CRunStamp& run) {
    if (!run.running) return;
    // Spares the code selection for features that have no characteristic at all.
    if (HasFeature(feature.GetUniqueId())) {
        for (char code : SelectRunCodes(feature)) {
            POSITION at = FindCharacteristic(feature.GetUniqueId(), code);
            if (!at) continue;
            auto* c = static_cast<COrnStatObject*>(headers->GetAt(at));
            // The record number is one above the highest in this characteristic, so each
            // characteristic counts on its own.
            c->AddRecord(RunValue(feature, code), "", 0, run.start, run.operatorName, run.serialNumber,
                         run.fixture1, run.fixture2, run.fixture3, c->GetMaxRecordNumber() + 1);
        }
    }
    // Set for every step of a run, with or without characteristics.
    SetSerialNumber(run.serialNumber);
}

bool SendRunResults(const MainObject& program, const CString& programPath, const CRunStamp& run,
                    const std::function<void(const CString&)>& report) {
    CProgramStatDb db;
    db.report = report;
    // A failed load returns before any step is visited, so nothing is stored over the file.
    if (!db.LoadStoreProgramFile(false, false, programPath, run.running)) return false;
    program.ForEachStep([&](ent_tp& step) {
        db.AddRunValues(step, run);
        return true;
    });
    return db.LoadStoreProgramFile(true, false, programPath, run.running);
}
