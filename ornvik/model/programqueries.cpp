// Lookups, counts and deletions over the steps of a program.
#include <algorithm>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/mainobject.h"

namespace {
// CountExportEntities compares this with a line's methodId; a line that matches counts once per
// hit instead of once.
constexpr int kScanLineCode = 521;
constexpr int kCommandPrintTags = 2620;
constexpr int kCommandSpcTags = 2805;
}  // namespace

ent_tp* MainObject::FindFeatureByNumber(int number) const {
    return FindFirstStep([&](const ent_tp& s) { return s.featureNumber == number; });
}

// Gives the list position rather than the step, for callers that work on the list itself; null
// when there is no list or no step has the number.
POSITION MainObject::FindFeaturePosition(int number) const {
    if (!steps) return nullptr;
    for (POSITION pos = steps->GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following step, so the position of the step under test has
        // to be kept first.
        POSITION at = pos;
        auto* step = static_cast<const ent_tp*>(steps->GetNext(pos));
        if (step && step->featureNumber == number) return at;
    }
    return nullptr;
}

ent_tp* MainObject::FindFeatureById(int id) const {
    return FindFirstStep([&](const ent_tp& s) { return s.GetUniqueId() == id; });
}

// Walks from the tail, so if two steps share an id the one later in the list is returned.
ent_tp* MainObject::FindRecentFeatureById(int id) const {
    if (!steps) return nullptr;
    for (POSITION pos = steps->GetTailPosition(); pos;)
        if (auto* s = static_cast<ent_tp*>(steps->GetPrev(pos)); s && s->GetUniqueId() == id) return s;
    return nullptr;
}

int MainObject::GetFeatureNumberById(int id) const {
    // An id of 0 means no feature here and skips the search; an id that is not found gives 0 as
    // well.
    if (id == 0) return 0;
    const ent_tp* step = FindRecentFeatureById(id);
    return step ? step->featureNumber : 0;
}

// Matches any part of the description regardless of case, so "bore" finds "Left Bore 2". Steps
// numbered 0 or below are passed over, and an empty text finds nothing.
ent_tp* MainObject::FindFeatureByName(const CString& text) const {
    if (text.IsEmpty()) return nullptr;
    CString wanted = text;
    wanted.MakeUpper();
    return FindFirstStep([&wanted](const ent_tp& s) {
        CString label = s.description;
        label.MakeUpper();
        return s.featureNumber > 0 && label.Find(wanted.c_str()) != -1;
    });
}

// A missing step gives -1 here, while GetFeatureNumberById answers 0, so callers must test each
// differently.
int MainObject::GetFeatureIdByNumber(int number) const {
    const ent_tp* step = FindFeatureByNumber(number);
    return step ? step->GetUniqueId() : -1;
}

int MainObject::GetMaxFeatureNumber() const {
    unsigned most = 0;
    ForEachStep([&](ent_tp& s) {
        most = std::max(most, unsigned(s.featureNumber));
        return true;
    });
    return int(most);
}

int MainObject::GetMaxUniqueId() const {
    unsigned most = 0;
    ForEachStep([&](ent_tp& s) {
        most = std::max(most, unsigned(s.GetUniqueId()));
        return true;
    });
    return int(most);
}

ent_tp* MainObject::FindStep(int code) const {
    // The kind is tested before block.step is read. The code is narrowed to 16 bits for the
    // comparison, so 70000 would match a stored 4464.
    return FindFirstStep([&](const ent_tp& s) { return s.kind == kKindStep && s.block.step.stepCode == std::int16_t(code); });
}

int MainObject::GetStepNumber(int code) const {
    const ent_tp* step = FindStep(code);
    return step ? step->featureNumber : 0;
}

ent_tp* MainObject::FindFeatureByLabel(const CString& text) const {
    if (text.IsEmpty()) return nullptr;
    CString wanted = text;
    wanted.MakeUpper();
    return FindFirstStep([&](const ent_tp& s) {
        CString label = s.description;
        label.MakeUpper();
        return s.featureNumber > 0 && label.Find(wanted.c_str()) >= 0;
    });
}

CString MainObject::GetFeatureDescription(int number) const {
    const ent_tp* step = FindFeatureByNumber(number);
    return step ? step->GetDescription(true, true, false, 0, false, true) : CString();
}

// The method counts only when filter is true; otherwise every step of the kind is counted.
int MainObject::CountSteps(int kind, char method, bool filter) const {
    int n = 0;
    ForEachStep([&](ent_tp& s) {
        if (s.kind == kind && (!filter || s.method == method)) ++n;
        return true;
    });
    return n;
}

// Adds up entities rather than steps: a circle, a scan line with 40 hits and a cone with a
// positive coneMode give 1 + 40 + 2 = 43. Kinds not listed add nothing.
int MainObject::CountExportEntities() const {
    int n = 0;
    ForEachStep([&](ent_tp& s) {
        switch (s.kind) {
        case kKindPoint:
        case kKindCircle:
        case kKindPlane:
        case kKindCylinder:
        case kKindSphere:
        case kKindSlot:
            ++n;
            break;
        case kKindLine:
            n += s.methodId == kScanLineCode ? s.HitCount() : 1;
            break;
        case kKindCloud:
            n += s.HitCount();
            break;
        case kKindCone:
            n += s.block.cone.coneMode > 0 ? 2 : 1;
            break;
        default:
            break;
        }
        return true;
    });
    return n;
}

int MainObject::GetHitCountById(int id) const {
    const ent_tp* step = FindFeatureById(id);
    return step ? step->HitCount() : 0;
}

bool MainObject::HasSpcTags() const {
    bool any = false;
    ForEachStep([&](ent_tp& s) {
        any = s.spcFlags.GetWord() != 0;
        // Returning false ends the walk, so the first step with a flag set decides the answer and
        // is not overwritten by a later one.
        return !any;
    });
    return any;
}

// Follows the bolt hole reference stored in the step's attributes. The result is 0 if the step,
// the reference or the step it points to is missing.
int MainObject::GetReferencedFeature(int id, bool wantNumber) const {
    const ent_tp* step = FindFeatureById(id);
    if (!step) return 0;
    int refId = CDataArray::OrEmpty(step->attributes).GetAttribInt(kKeyBoltHoleRef, 0);
    if (refId <= 0) return 0;
    const ent_tp* referenced = FindFeatureById(refId);
    if (!referenced) return 0;
    return wantNumber ? referenced->featureNumber : referenced->GetUniqueId();
}

// Searches in order of feature number, not list order, and skips numbers no step has. A start
// above the highest number gives -1.
int MainObject::FindNumberByRefId(int start, int id) const {
    int highest = GetMaxFeatureNumber();
    for (int n = start; n <= highest; ++n)
        if (const ent_tp* step = FindFeatureByNumber(n); step && step->reference == id) return n;
    return -1;
}

ent_tp* MainObject::GetLibraryBlockStart(int n) const {
    // n counts from zero and drops only on library start steps, because the code is tested first.
    // With n = 1 the first start lowers it to 0 and the second one matches.
    return FindFirstStep([&](const ent_tp& s) { return s.GetStepCode() == kStepLibraryStart && n-- == 0; });
}

// A block starting at 12 and ending at 18 gives before 11, start 12 and end 18. Each output
// pointer may be null. Before and start are already written when no end follows, so use them only
// if the result is true.
bool MainObject::FindLibraryBlock(const CString& name, int* before, int* start, int* end) const {
    bool foundStart = false, foundEnd = false;
    ForEachStep([&](ent_tp& s) {
        if (!foundStart) {
            if (s.GetStepCode() == kStepLibraryStart && s.description == name) {
                foundStart = true;
                if (start) *start = s.featureNumber;
                if (before) *before = s.featureNumber - 1;
            }
            return true;
        }
        // The first end step after the start closes the block; end steps ahead of it were passed
        // over above.
        if (s.GetStepCode() != kStepLibraryEnd) return true;
        foundEnd = true;
        if (end) *end = s.featureNumber;
        return false;
    });
    return foundStart && foundEnd;
}

// Removes the steps numbered first to last, both included, and returns how many went.
int MainObject::DeleteFeatureRange(int first, int last) {
    if (!steps) return 0;
    int deleted = 0;
    for (bool again = true; again;) {
        again = false;
        for (POSITION pos = steps->GetTailPosition(); pos;) {
            POSITION at = pos;
            auto* step = static_cast<ent_tp*>(steps->GetPrev(pos));
            if (step && step->featureNumber >= first && step->featureNumber <= last) {
                DeleteFeatureRecord(steps, &step, at);
                ++deleted;
                // The walk starts again from the tail after each deletion, so no position taken
                // before the list changed is used again. The loop ends once a full pass finds
                // nothing in the range.
                again = true;
                break;
            }
        }
    }
    return deleted;
}

// Visits numbers 1, 2, 3 and so on until one has no step, so steps beyond a gap keep their flags.
// The result is that first absent number: 6 for steps 1 to 5, or 0 without a list.
int MainObject::ClearFeatureTags(int command) {
    if (!steps) return 0;
    int n = 1;
    for (; ent_tp* step = FindFeatureByNumber(n); ++n) {
        if (command == kCommandPrintTags)
            step->printFlags.SetWord(0);
        else if (command == kCommandSpcTags)
            step->spcFlags.SetWord(0);
    }
    return n;
}

// Answers 1 when no motion path with points comes before the stopping step, 0 when one does, and
// -1 without a list. A dccSetting of 0 gives 1 before the list is even looked at.
int MainObject::IsMotionFreeBeforeStop(const CInspectionDocument& document) const {
    if (document.dccSetting == 0) return 1;
    if (!steps) return -1;
    int answer = 1;
    ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindStep) {
            int code = s.GetStepCode();
            // Either of these two codes ends the walk with the answer still 1; other steps of this
            // kind are passed over without checking their motion path.
            return code != kStepPcsStatusOff && code != kStepRecallFcs;
        }
        if (s.motionPath && s.motionPath->CountMP() > 0) {
            answer = 0;
            return false;
        }
        return true;
    });
    return answer;
}

void MainObject::CreateDataArray() {
    // An array already pending is kept, so attributes gathered so far survive a second call.
    if (!pendingAttributes) pendingAttributes = new CDataArray;
}

// Adds the pending attributes after those the step already has. The pending array is dropped in
// every case, even with a null step, so nothing carries over to the next one.
void MainObject::MoveAttributesTo(ent_tp* step) {
    if (step && pendingAttributes && pendingAttributes->GetSize() > 0) {
        if (!step->attributes) step->attributes = new CDataArray;
        step->attributes->Append(*pendingAttributes);
    }
    DeleteDataArray();
}

void MainObject::DeleteDataArray() {
    if (!pendingAttributes) return;
    pendingAttributes->RemoveAllRecords();
    delete pendingAttributes;
    // CreateDataArray and MoveAttributesTo both test this pointer, so it must be null once the
    // array is gone.
    pendingAttributes = nullptr;
}
