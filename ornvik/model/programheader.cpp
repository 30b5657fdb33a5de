// The program-level values: the header step's attributes and run stamp, the report-header field steps,
// and what the first step keeps (stylus database, saved views, stylus copies).
#include <iterator>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"

namespace {
constexpr UINT IDS_UNITS_MM = 1226, IDS_UNITS_IN = 1064, IDS_CARTESIAN = 1066, IDS_POLAR = 1067;
constexpr const char* kSettings = "SYSTEM SETTINGS";

// The field steps of a new program, in their order behind the first step.
constexpr int kFieldOrder[] = {kStepDrawingNumber, kStepPartName, kStepUnits, kStepSerialNumber, kStepOperator, kStepDate,
                               kStepNote, kStepFixture1, kStepFixture2, kStepFixture3, kStepProgramName};

// Codes of earlier versions and the codes they became.
struct OldCode {
    int old, now;
};
// Used by SetHeaderField to convert stored steps. FieldText accepts the old codes as well, so a
// program can be loaded before that conversion has taken place.
constexpr OldCode kOldCodes[] = {{-1, kStepDrawingNumber}, {-2, kStepPartName}, {-3, kStepUnits}, {-8, kStepSerialNumber},
                                 {-9, kStepOperator}, {-10, kStepDate}, {-11, kStepNote}, {-12, kStepProgramName}};

// The header text a field code mirrors, or null.
CString* FieldText(CProgramHeader& header, int code) {
    switch (code) {
    case kStepDrawingNumber:
    case -1:
        return &header.drawingNumber;
    case kStepPartName:
    case -2:
        return &header.partName;
    case kStepSerialNumber:
    case -8:
        return &header.serialNumber;
    case kStepOperator:
    case -9:
        return &header.operatorName;
    case kStepDate:
    case -10:
        return &header.inspectionDate;
    case kStepNote:
    case -11:
        return &header.note;
    case kStepFixture1:
        return &header.headerText1;
    case kStepFixture2:
        return &header.headerText2;
    case kStepFixture3:
        return &header.headerText3;
    default:
        return nullptr;
    }
}

bool IsFieldCode(int code) { return StepHas(code, kStepHeaderField); }

// The current program file's name without folder and extension.
CString ProgramFileTitle(const CInspectionDocument& document) {
    CString name = document.programFileName;
    int slash = name.ReverseFind('/');
    if (slash >= 0) name = name.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    // Only the last dot ends the title, and a leading dot does not count: "jobs/part.v2.prg" gives
    // "part.v2", and ".prg" stays ".prg".
    return dot > 0 ? name.Left(dot) : name;
}

// The step belongs to the caller until it is put into the program's list.
ent_tp* NewFieldStep(int code, const CString& text, DWORD flags) {
    auto* step = new ent_tp;
    step->kind = kKindStep;
    step->block.step.stepCode = std::int16_t(code);
    step->flags = flags;
    step->description = text;
    return step;
}

// For units and program name the passed text is ignored, as both are derived from the current
// state and file name.
CString FieldStepText(const CInspectionDocument& document, int code, const CString& text) {
    if (code == kStepUnits) return UnitsText();
    if (code == kStepProgramName) return ProgramFileTitle(document);
    return text;
}
}  // namespace

// The Metric and Polar bits choose the two halves independently, so the text follows the system
// state at the moment of the call.
CString UnitsText() {
    const Bitflags& modes = systemState.generalFlags;
    return AfxLoadString(modes.TestBits(Bitflags::Metric) ? IDS_UNITS_MM : IDS_UNITS_IN) + "/" +
           AfxLoadString(modes.TestBits(Bitflags::Polar) ? IDS_POLAR : IDS_CARTESIAN);
}

// The caller takes ownership. The step gets its attribute array at once and a copy of the general
// flags as they stand now.
ent_tp* NewHeaderStep() {
    auto* header = new ent_tp;
    header->kind = kKindHeader;
    header->flags = systemState.generalFlags.GetWord();
    header->attributes = new CDataArray;
    SetBlockText(header->block.header.tag, kHeaderTagLength, "6");
    SetBlockText(header->block.header.mark, kHeaderMarkLength, "~");
    return header;
}

ent_tp* MainObject::FirstStep() const { return steps && !steps->IsEmpty() ? static_cast<ent_tp*>(steps->GetHead()) : nullptr; }

// With create, null can only mean that the program has no first step. Callers that have checked
// for one use the result without a further test.
CDataArray* MainObject::FirstStepArray(bool create) {
    ent_tp* first = FirstStep();
    if (!first) return nullptr;
    if (!first->attributes && create) first->attributes = new CDataArray;
    return first->attributes;
}

// Readers pass false so that asking for a value does not add an array to the header step; writers
// pass true. Without a header step both get null, and the setters then store nothing.
CDataArray* MainObject::HeaderArray(bool create) const {
    ent_tp* header = GetHeaderStep();
    if (!header) return nullptr;
    if (!header->attributes && create) header->attributes = new CDataArray;
    return header->attributes;
}

ent_tp* MainObject::GetHeaderStep() const {
    return FindFirstStep([](const ent_tp& s) { return s.kind == kKindHeader; });
}

CString MainObject::GetHeaderTextA() const { return CDataArray::OrEmpty(HeaderArray(false)).GetAttribString(kKeyResultTextFile, ""); }
CString MainObject::GetHeaderTextB() const { return CDataArray::OrEmpty(HeaderArray(false)).GetAttribString(kKeyHistoricalDbFolder, ""); }
int MainObject::GetHeaderValueA() const { return CDataArray::OrEmpty(HeaderArray(false)).GetAttribInt(kKeyResultTextFile, 0); }
int MainObject::GetHeaderValueB() const { return CDataArray::OrEmpty(HeaderArray(false)).GetAttribInt(kKeyHistoricalDbFolder, 0); }

// Text and number share one key: GetHeaderTextA reads the string stored under it and
// GetHeaderValueA the integer.
void MainObject::SetHeaderA(const CString& text, int value) {
    if (CDataArray* a = HeaderArray(true)) {
        a->SetBasicString(kKeyResultTextFile, text);
        a->SetBasicInt(kKeyResultTextFile, value);
    }
}

void MainObject::SetHeaderB(const CString& text, int value) {
    if (CDataArray* a = HeaderArray(true)) {
        a->SetBasicString(kKeyHistoricalDbFolder, text);
        a->SetBasicInt(kKeyHistoricalDbFolder, value);
    }
}

// The default also covers a program without a header step or without an array on it.
CString MainObject::GetHeaderString(int key, const CString& def) const {
    const CDataArray* a = HeaderArray(false);
    return a ? a->GetAttribString(key, def) : def;
}

void MainObject::SetHeaderString(int key, const CString& text) {
    if (CDataArray* a = HeaderArray(true)) a->SetBasicString(key, text);
}

void MainObject::StampRun(int runNumber) {
    if (CDataArray* a = HeaderArray(true)) {
        a->SetBasicInt(kKeyLastRunNumber, runNumber);
        // The time is stored as a plain double counting days, with the time of day as the
        // fraction. GetRunTime rebuilds it from that number and starts from 0.0 if there is no
        // stamp.
        a->SetBasicDouble(kKeyLastRunDate, COleDateTime::GetCurrentTime().m_dt);
    }
}

int MainObject::GetRunNumber() const { return CDataArray::OrEmpty(HeaderArray(false)).GetAttribInt(kKeyLastRunNumber, 0); }

COleDateTime MainObject::GetRunTime() const {
    return COleDateTime(CDataArray::OrEmpty(HeaderArray(false)).GetAttribValue(kKeyLastRunDate, 0.0));
}

void MainObject::StoreSystemDefaults() {
    if (CDataArray* a = HeaderArray(true)) a->StoreSystemDefaults();
}

CSystemDefaultData* MainObject::GetSystemDefaults() const {
    const CDataArray* a = HeaderArray(false);
    return a ? a->GetSystemDefaults() : nullptr;
}

// Calling it again is harmless, since an existing header step is kept. The header is found by its
// kind, not its place. In an empty program it also becomes the first step, and both then share one
// attribute array.
void MainObject::CreateHeaderStep() {
    if (GetHeaderStep()) return;
    if (!steps) steps = new CObList;
    steps->AddTail(NewHeaderStep());
}

// Fields without a step keep the text they had. If two steps stand for the same field, the one
// visited later wins.
void MainObject::LoadHeaderFields(CProgramHeader& header) const {
    ForEachStep([&header](ent_tp& s) {
        if (s.kind == kKindStep)
            if (CString* text = FieldText(header, s.GetStepCode())) *text = s.description;
        return true;
    });
}

// The header texts are reset even when there are no steps to insert behind. The inspection date is
// not among them, and its new step takes the text it has now. Steps already present are not
// removed, so a second call on the same list would add a second set.
void MainObject::ResetHeaderFields(CInspectionDocument& document) {
    CProgramHeader& header = document.header;
    CProfile& profile = AfxGetProfile();
    header.drawingNumber = profile.GetProfileString(kSettings, "Drawing Number", "");
    header.partName = profile.GetProfileString(kSettings, "Part Name", "");
    header.serialNumber = profile.GetProfileString(kSettings, "Serial Number", "");
    header.operatorName = profile.GetProfileString(kSettings, "Operator", "");
    header.note = profile.GetProfileString(kSettings, "Note", "");
    header.headerText1.Empty();
    header.headerText2.Empty();
    header.headerText3.Empty();
    POSITION first = steps && !steps->IsEmpty() ? steps->GetHeadPosition() : nullptr;
    if (!first) return;
    DWORD flags = systemState.generalFlags.GetWord();
    // Inserted from the last so that they follow the first step in order.
    for (int i = int(std::size(kFieldOrder)) - 1; i >= 0; --i) {
        int c = kFieldOrder[i];
        const CString* state = FieldText(header, c);
        // A null state marks units and program name, whose text FieldStepText supplies.
        steps->InsertAfter(first, NewFieldStep(c, state ? *state : FieldStepText(document, c, CString()), flags));
    }
}

// The conversion of old codes comes first and takes place even when the call then returns false.
// False means that the code is no header field, that a run protects it, or that the program has no
// such step.
bool MainObject::SetHeaderField(int code, const CString& text, bool running) {
    // Steps of earlier versions take the new codes and move behind the first step.
    if (steps && !steps->IsEmpty()) {
        POSITION first = steps->GetHeadPosition();
        // The positions are gathered first so that the list is not rearranged while it is being
        // walked.
        std::vector<POSITION> old;
        for (POSITION pos = first; pos;) {
            POSITION at = pos;
            auto* s = static_cast<ent_tp*>(steps->GetNext(pos));
            if (!s || s->kind != kKindStep) continue;
            for (const OldCode& oc : kOldCodes)
                if (s->GetStepCode() == oc.old) old.push_back(at);
        }
        for (POSITION at : old) {
            auto* s = static_cast<ent_tp*>(steps->GetAt(at));
            // The old code is kept because the loop below overwrites it and the test for -1 comes
            // afterwards.
            int was = s->GetStepCode();
            for (const OldCode& oc : kOldCodes)
                if (was == oc.old) s->block.step.stepCode = std::int16_t(oc.now);
            if (was == -1) s->description = s->GetStepText();
            // The first step is the anchor for the insertions, so it is converted in place and its
            // position stays valid.
            if (at == first) continue;
            steps->RemoveAt(at);
            // Each step goes directly behind the first one, so steps found in the order -1, -2, -3
            // end up in the reverse order.
            steps->InsertAfter(first, s);
        }
    }

    // Serial number, units and program name are not listed, so they can still change during a run.
    switch (code) {
    case kStepDrawingNumber:
    case kStepPartName:
    case kStepOperator:
    case kStepDate:
    case kStepNote:
    case kStepFixture1:
    case kStepFixture2:
    case kStepFixture3:
        // A run keeps the header of the stored program for these.
        if (running) return false;
        break;
    default:
        break;
    }
    if (!IsFieldCode(code)) return false;
    ent_tp* step = FindStep(code);
    if (!step) return false;
    step->description = text;
    step->flags.SetBits(Bitflags::PcsStatus, true);
    return true;
}

// The program is marked as changed even if it has no first step and nothing is inserted. An
// existing step with the same code is not looked for.
void MainObject::InsertHeaderFieldStep(const CInspectionDocument& document, int code, const CString& text) {
    dirty = 1;
    if (!steps || steps->IsEmpty()) return;
    ent_tp* step = NewFieldStep(code, FieldStepText(document, code, text), systemState.generalFlags.GetWord() | Bitflags::PcsStatus);
    steps->InsertAfter(steps->GetHeadPosition(), step);
}

// With keepExisting a name already stored wins, even an empty one, because only the presence of
// the attribute is tested.
void MainObject::SetFirstStepText(const CString& text, bool keepExisting) {
    ent_tp* first = FirstStep();
    if (!first) return;
    if (keepExisting && CDataArray::OrEmpty(first->attributes).HasAttrib(kKeyStylusDbName)) return;
    FirstStepArray(true)->SetBasicString(kKeyStylusDbName, text);
}

CString MainObject::GetFirstStepText(const CString& def) const {
    ent_tp* first = FirstStep();
    // Without a first step the answer is an empty string, not the caller's default; the default
    // applies when the step lacks the attribute.
    if (!first) return {};
    return CDataArray::OrEmpty(first->attributes).GetAttribString(kKeyStylusDbName, def);
}

CString MainObject::GetFileNameText() const {
    ent_tp* first = FirstStep();
    return first ? CDataArray::OrEmpty(first->attributes).GetAttribString(kKeyBandFileName, "") : CString();
}

// A 0 is ambiguous: it is returned by the two setters, for an unset value, for an unknown
// operation and for a program without a first step.
int MainObject::FirstStepAttrib(int operation, int value) {
    if (!FirstStep()) return 0;
    switch (operation) {
    case 1024:
        FirstStepArray(true)->SetAttribIndex(kKeySavedViews, value);
        return 0;
    case 1025:
        return CDataArray::OrEmpty(FirstStepArray(false)).GetAttribInt(kKeySavedViews, 0);
    case 1026:
        FirstStepArray(true)->SetAttribIndex(kKeyCurrentView, value);
        return 0;
    case 1027:
        return CDataArray::OrEmpty(FirstStepArray(false)).GetAttribInt(kKeyCurrentView, 0);
    case 1028: {
        CDataArray* a = FirstStepArray(false);
        // The -1 stands for a first step without an attribute array, which is not created just to
        // remove something from it.
        return a ? a->RemoveViewAttrib(value) : -1;
    }
    default:
        return 0;
    }
}

// Takes ownership of the view in every case: the array receives it, or it is deleted here when
// there is no first step to hold it.
int MainObject::AddViewAttrib(CViewAttrib* view) {
    if (!view) return 0;
    CDataArray* a = FirstStepArray(true);
    if (!a) {
        delete view;
        return 0;
    }
    return a->AddRecord(view);
}

CViewAttrib* MainObject::FindFirstStepViewAttrib(int id) const {
    ent_tp* first = FirstStep();
    return first ? CDataArray::OrEmpty(first->attributes).FindViewAttrib(id) : nullptr;
}

// The result is 1 even when there is no array and no name was set.
int MainObject::SetViewAttribName(int id, const CString& name) {
    if (CDataArray* a = FirstStepArray(false)) a->SetViewAttribName(id, name);
    return 1;
}

// Clearance records share the first step's array with the saved views and stylus copies. Only this
// overload can create it; the const one answers null instead.
CDataArray* MainObject::ClearanceRecords(bool create) { return FirstStepArray(create); }

const CDataArray* MainObject::ClearanceRecords() const {
    const ent_tp* first = FirstStep();
    return first ? first->attributes : nullptr;
}

void MainObject::SaveStyliToProgram(const CFeatureHost& host) {
    CDataArray* a = FirstStepArray(true);
    if (!a) return;
    // Old copies go first, so a stylus no longer in the database also disappears from the program
    // and repeated saving adds no duplicates.
    a->RemoveAllStyli();
    // Null entries and styli without a positive id are passed over. The program gets copies of its
    // own, separate from the database's objects.
    for (const Stylus_tp* stylus : host.GetStylusDatabase())
        if (stylus && stylus->id > 0) a->AddRecord(new Stylus_tp(*stylus));
}
