// Inserting a library entry into the current program, and the refresh of a linked block that uses it.
#include <algorithm>
#include <map>
#include <memory>
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/coordsys/pcshost.h"
#include "ornvik/coordsys/pcsrecalldlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/librarydialog.h"
#include "ornvik/program/libraryhost.h"
#include "ornvik/program/librarypage.h"
#include "ornvik/program/offsetdialog.h"
#include "ornvik/ui/progress.h"

namespace {
constexpr int kActionAuxiliary = 1213;
constexpr UINT IDS_LIBRARY_CHANGED = 35, IDS_LOST_REFERENCE = 4107803;

ent_tp* Record(CObject* object) { return static_cast<ent_tp*>(object); }

// The new id of a copied record. An id that is not in the entry, or whose record has not been
// copied yet, gives 0, so a copy does not end up pointing at an unrelated record of the program.
std::int32_t MapId(const std::map<std::int32_t, std::int32_t>& table, std::int32_t id) {
    auto it = table.find(id);
    return it == table.end() ? 0 : it->second;
}

// Every unique id a record refers to, by reference so that it can be redirected.
template <class F>
void ForEachReference(ent_tp& r, F f) {
    if (r.method == 'R') f(r.reference);
    if (r.attributes)
        r.attributes->ForEachOf<CDataAttrib>([&](CDataAttrib& a) {
            if (a.key != kKeySourceFeature) return;
            // The id is stored in the attribute's x, so it passes through a local integer and is
            // written back after f may have changed it.
            std::int32_t id = std::int32_t(a.x);
            f(id);
            a.x = id;
        });
    const int code = r.GetStepCode();
    std::int32_t& datum = r.block.step.datumId;
    // Codes 323 and 325 hand over a datum of 0 too, so f has to cope with 0.
    if (code == 323 || code == 325 || (code == 326 && datum != 0)) f(datum);
}

// Null when there is no program object, no step list or an empty one.
const ent_tp* LastStep(const MainObject* program) {
    return program && program->steps && !program->steps->IsEmpty() ? Record(program->steps->GetTail()) : nullptr;
}

// A coordinate-system step of the entry run again through its command; true when the copy is not added.
bool ReplayCoordinateStep(CLibraryHost& host, const ent_tp& copy) {
    CPcsCommands commands(host.Pcs(), host.Features());
    int& lastAction = host.Pcs().CommandUnderWay();
    const int code = copy.GetStepCode();
    switch (code) {
    // Nothing is run and the copy is dropped.
    case 100: return true;
    case 101:
    case 102:
        commands.ApplyRotateTranslate(copy.location, code == 101 ? ID_PCS_TRANSLATE : ID_PCS_ROTATE);
        lastAction = 0;
        return true;
    case 103:
        commands.OnAlign(ID_PCS_PIVOT_ALIGN);
        lastAction = 0;
        return true;
    case 110: commands.OnOrient(); return true;
    case 120: commands.OnAlign(ID_PCS_ALIGN); return true;
    case 138: commands.OnIcsToPcs(); return true;
    case 139: {
        CPcsRecallDlg recall(host.Pcs(), host.Features());
        recall.LoadFcsDb();
        // A fixture the table lacks is reported by the recall itself, which then records nothing.
        if (recall.RecallFcs(copy.block.step.stepValue, false)) recall.SaveFcsDb();
        return true;
    }
    // From here on the cases that return false change the state directly, and the copy itself is
    // added as the step.
    case 140: host.Features().pcs.current = std::int16_t(copy.block.step.stepValue); return false;
    case 141: host.Pcs().SwitchRotaryWcs(true); return false;
    case 142: host.Pcs().SwitchRotaryWcs(false); return false;
    default:
        if (code >= 131 && code <= 137) {
            // Codes 131 to 137 become origin commands 1 to 7, so 133 runs OnOrigin(3); 138 and 139
            // have cases of their own above.
            commands.OnOrigin(code - 130);
            return true;
        }
        return false;
    }
}

// The stylus of the first record that needs another one than the program's last step, changed to before
// anything is copied; true when it was changed. Records of an unknown stylus do not count.
bool ChangeToEntryStylus(CFeatureHost& features, const CObList& entry, CLibraryHost& host) {
    const ent_tp* last = LastStep(features.GetProgramObject(1));
    // An empty program has no last step to compare with, so the stylus now in use stands in.
    const int current = last ? last->stylusId : GetCurrentStylusId(features);
    for (POSITION pos = entry.GetHeadPosition(); pos;) {
        const ent_tp* r = Record(entry.GetNext(pos));
        if (!r || IsLibraryTabRecord(*r) || IsLibraryEntryHeader(*r) || r->stylusId < 0 || r->stylusId == current)
            continue;
        // The entry brings its own stylus record before the first record that differs, or as that
        // record, so no change is made ahead of it.
        if (r->kind == kKindStylus) return false;
        host.Pcs().CommandUnderWay() = 0;
        TheStylusDb().ChangeStylus(r->stylusId, false, true, true);
        // Only the first difference counts: with stylus 3 current and records of 3, -1, 5 and 7,
        // the change is to 5.
        return true;
    }
    return false;
}

void MoveTaughtPathInto(CFeatureHost& features, ent_tp& copy) {
    CPmacArray* taught = features.pendingPath;
    if (!taught || taught->GetSize() == 0) return;
    if (!copy.motionPath) copy.motionPath = new CPmacArray;
    // Walking backwards while inserting at the front keeps the order: taught points a, b before an
    // existing c give b, c and then a, b, c.
    for (int i = taught->GetSize() - 1; i >= 0; --i) copy.motionPath->InsertAt(0, taught->GetAt(i));
    // The points now belong to the copy's path; giving up ownership first keeps RemoveAll from
    // destroying them.
    taught->SetOwnsElements(false);
    taught->RemoveAll();
    delete taught;
    features.pendingPath = nullptr;
}
}  // namespace

// With automatic 0 the user is asked for offset, number of copies and linking, and offset is
// overwritten with the answer; otherwise one linked copy is made at the offset given. Each copy
// runs through the whole entry with its own id table, so references inside one copy stay inside
// it.
void CLibraryPage::InsertEntry(CLibraryHost& host, CLibraryPage* page, const CObList* entry, BYTE automatic,
                               int insertAfter, double offset[3]) {
    if (!entry || entry->IsEmpty()) return;
    CFeatureHost& features = host.Features();
    CWnd* parent = host.Window();
    bool linked = true;
    int copies = 1;
    if (automatic == 0) {
        COffsetDialog dialog(parent);
        if (dialog.DoModal() != IDOK) return;
        // A pattern of several copies is never linked; a link start and end enclose a single copy.
        linked = dialog.m_nPattern <= 1 && dialog.m_bAutoUpdate;
        std::copy_n(dialog.m_dOffset, 3, offset);
        copies = std::int16_t(dialog.m_nPattern);
    }
    CLibraryTransform ownTransform;
    const CLibraryTransform& transform = page ? page->m_transform : ownTransform;
    int& lastAction = host.Pcs().CommandUnderWay();
    std::unique_ptr<CProgressDialog> progress;

    for (int i = 0; i < copies; ++i) {
        // The first copy is already shifted by one full offset: an offset of 10 in x and three
        // copies give 10, 20 and 30.
        const double shift[3] = {(i + 1) * offset[0], (i + 1) * offset[1], (i + 1) * offset[2]};
        if (!progress) {
            progress = std::make_unique<CProgressDialog>(parent);
            progress->Create(CProgressDialog::IDD, parent);
        }
        progress->m_nLower = 1;
        progress->m_nUpper = entry->GetCount();
        // Maps the unique ids of the entry to those of this copy; 0 means not copied yet or not
        // added as a record.
        std::map<std::int32_t, std::int32_t> ids;
        for (POSITION pos = entry->GetHeadPosition(); pos;)
            if (const ent_tp* r = Record(entry->GetNext(pos)); r->uniqueId != 0) ids[r->uniqueId] = 0;
        bool pcsSeen = false;

        MainObject* program = features.EnsureProgramObject(1);
        BYTE insertFlag = automatic;
        // A place at or behind the last step, or an empty program, becomes a plain append. With
        // the last step numbered 40, an insertAfter of 40 appends while 39 inserts. The number is
        // read again after renumbering, which may have changed it.
        if (const ent_tp* last = LastStep(program); !last || insertAfter >= last->featureNumber) {
            RenumberFeatures(features);
            insertFlag = 0;
            insertAfter = last ? last->featureNumber : 0;
        }
        features.libraryInsertion = insertFlag;
        features.insertAfter = insertAfter;

        const ent_tp* header = Record(entry->GetAt(entry->GetHeadPosition()));
        if (linked && (IsLibraryEntryHeader(*header) || IsLibraryTabRecord(*header))) {
            features.libraryLock = 1;
            if (ent_tp* start = NewStepRecord(features, kStepLibraryStart, header->GetStepText(), 0, 'C', nullptr)) {
                // Label, date and shift are what a later refresh relies on: the label finds the
                // entry, the date tells whether it changed, and the location gives the offset at
                // which the new block goes in.
                start->description = header->description;
                start->block.step.SetLibraryDate(header->block.step.LibraryDate());
                std::copy_n(shift, 3, start->location);
                host.AddFeature(start);
            }
            progress->m_nUpper += 2;
        }
        if (ChangeToEntryStylus(features, *entry, host)) progress->m_nUpper += 1;

        progress->ResetRange();
        progress->ShowWindow(SW_SHOW);
        features.libraryReplay = 1;
        // True from a feature of the kinds listed below until a step or another kind ends it; slot
        // and stylus records leave it as it is. While true, a pending taught path goes into the
        // copy.
        bool taughtPath = false;
        for (POSITION pos = entry->GetHeadPosition(); pos;) {
            const ent_tp* source = Record(entry->GetNext(pos));
            if (!source || source == header || IsLibraryTabRecord(*source) || IsLibraryEntryHeader(*source)) continue;
            progress->SetStatusText(source->GetDescription(true, false, false, 80, false, true).c_str());
            auto* copy = new ent_tp(*source);
            // The copy belongs to the coordinate system current in the program now, which a
            // replayed step earlier in the entry may have changed.
            copy->pcsSlot = features.pcs.current;
            const std::int32_t numbered = copy->featureNumber;
            // Records numbered 0 stay unnumbered; for the others the count and the last number
            // advance together.
            if (numbered != 0) {
                ++features.featureCount;
                copy->featureNumber = ++features.lastFeatureNumber;
            }
            // The new id is entered before the references are mapped. If source 12 becomes 57, a
            // reference to 12 in this or a later record becomes 57, while one to an id outside the
            // entry becomes 0.
            if (copy->uniqueId != 0) copy->uniqueId = ids[source->uniqueId] = std::int32_t(++uniqueIdCounter);
            ForEachReference(*copy, [&](std::int32_t& id) { id = MapId(ids, id); });
            if (copy->method == 'P') lastAction = kActionAuxiliary;

            const int code = copy->GetStepCode();
            if (copy->kind == kKindStep && code >= 100 && code <= 199) {
                // From the first coordinate-system step on, features of the entry are no longer
                // put through TransformRecord, and the path transform is told so as well.
                pcsSeen = true;
                const int stepsBefore = program->steps ? program->steps->GetCount() : 0;
                // Set only while the command runs; it must be cleared before the copy can be
                // deleted below.
                features.replayedStep = copy;
                const bool replayed = ReplayCoordinateStep(host, *copy);
                features.replayedStep = nullptr;
                if (replayed) {
                    // The copy's numbers go back only when the command recorded nothing that took them.
                    if ((program->steps ? program->steps->GetCount() : 0) == stepsBefore) {
                        if (numbered != 0) --features.featureCount, --features.lastFeatureNumber;
                        if (copy->uniqueId != 0) --uniqueIdCounter;
                    }
                    // The copy is not added, so later references to this step must map to 0 and
                    // not to an id that no record carries or that the next record takes.
                    ids[source->uniqueId] = 0;
                    delete copy;
                    progress->StepIt();
                    continue;
                }
                taughtPath = false;
            } else if (copy->kind == kKindStep) {
                taughtPath = false;
            } else if (IsOneOf(int(copy->kind), {1, 2, 4, 8, 16, 32, 64, 84})) {
                if (!pcsSeen)
                    transform.TransformRecord(LibraryMode::Insert, *copy, features.pcs.current, shift, true, shift);
                lastAction = 0;
                taughtPath = true;
            } else if (copy->kind == kKindSlot && (copy->method == 'I' || copy->method == 'O')) {
                transform.TransformRecord(LibraryMode::Insert, *copy, features.pcs.current, shift, true, shift);
            } else if (copy->kind == kKindStylus) {
                // A stylus the table does not hold leaves the selection unchanged; the record is
                // added either way.
                if (copy->methodId == 1121)
                    if (const Stylus_tp* s = TheStylusDb().FindStylus(copy->block.stylus.stylusId))
                        TheStylusDb().SelectStylus(s->id, s->qualType);
            } else if (copy->kind != kKindSlot) {
                taughtPath = false;
            }
            // Comes before the taught path is moved in, so only the entry's own points are
            // transformed and the taught ones stay as they are.
            if (copy->motionPath) transform.TransformMotionPath(LibraryMode::Insert, pcsSeen, *copy, shift, features.pcs.current);
            if (!copy->attributes) copy->CreateDataArray();
            if (taughtPath) MoveTaughtPathInto(features, *copy);
            host.AddFeature(copy);
            progress->StepIt();
        }
        features.libraryReplay = 0;
        if (linked) {
            // Closes the block; without a link end, BlockPositions finds no block and a later
            // refresh leaves the program untouched.
            if (ent_tp* end = NewStepRecord(features, kStepLibraryEnd, "", 0, 'C', nullptr)) host.AddFeature(end);
            features.libraryLock = 0;
        }
        // Both are cleared after each copy so that features added later are not taken for part of
        // a library insertion.
        features.libraryInsertion = 0;
        features.insertAfter = 0;
    }
    if (progress) progress->DestroyWindow();
    progress.reset();
    host.AppendRecoveryCopy();
    features.FillResults(1, 1, 0);
    lastAction = 0;
    features.ShowPrompt("");
    host.RedrawGraphics();
}

namespace {
// The records of the block from its link start to its link end, in program order; empty when it has no end.
std::vector<POSITION> BlockPositions(const CObList& steps, const CString& label, const ent_tp* linkStart,
                                     POSITION from) {
    std::vector<POSITION> block;
    for (POSITION pos = from ? from : steps.GetHeadPosition(); pos;) {
        POSITION at = pos;
        const ent_tp* s = Record(steps.GetNext(pos));
        if (block.empty()) {
            // Several blocks may carry the same label; a given linkStart picks its own block by
            // identity, otherwise the first one of the label is taken.
            const bool start = s->GetStepCode() == kStepLibraryStart && (linkStart ? s == linkStart : s->description == label);
            if (start) block.push_back(at);
            continue;
        }
        block.push_back(at);
        if (s->GetStepCode() == kStepLibraryEnd) return block;
    }
    // An unclosed block counts as none, so the rest of the program is never mistaken for it.
    return {};
}

// One id per record, zeros included, so that an index into the ids is also the record's place in
// the block.
std::vector<std::int32_t> BlockIds(const CObList& steps, const std::vector<POSITION>& block) {
    std::vector<std::int32_t> ids;
    for (POSITION at : block) ids.push_back(Record(steps.GetAt(at))->uniqueId);
    return ids;
}
}  // namespace

void ReplaceLinkedBlock(CLibraryHost& host, const CString& label, const ent_tp* linkStart) {
    CFeatureHost& features = host.Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program || !program->steps) return;
    CObList& steps = *program->steps;
    const std::vector<POSITION> block = BlockPositions(steps, label, linkStart, nullptr);
    CObList entry;
    CLibraryIndex::LoadEntryByLabel(entry, label);
    // Both the block and its replacement must be at hand before anything is deleted; if either is
    // lacking, the program stays as it is.
    if (block.empty() || entry.IsEmpty()) return;

    const ent_tp* start = Record(steps.GetAt(block.front()));
    double offset[3];
    // Offset and ids are copied out now because the records holding them are deleted below.
    std::copy_n(start->location, 3, offset);
    const std::vector<std::int32_t> oldIds = BlockIds(steps, block);
    const ent_tp* before = nullptr;
    POSITION scan = block.front();
    // Steps off the link start itself. The loop then goes back to the nearest numbered step, as
    // the insertion place is given by feature number.
    steps.GetPrev(scan);
    while (scan && !before)
        if (const ent_tp* s = Record(steps.GetPrev(scan)); s->featureNumber != 0) before = s;

    for (auto it = block.rbegin(); it != block.rend(); ++it) {
        ent_tp* r = Record(steps.GetAt(*it));
        DeleteFeatureRecord(&steps, &r, *it);
    }
    // Closes the gap in the numbering first, so that the number of before passed on is the current
    // one.
    RenumberFeatures(features);
    // The 1 means no dialog, a single copy and a linked block again; without a numbered step
    // before it, the block goes in after number 0.
    CLibraryPage::InsertEntry(host, nullptr, &entry, 1, before ? before->featureNumber : 0, offset);

    // The new block starts after the step that preceded the old one.
    POSITION from = nullptr;
    if (before)
        for (POSITION pos = steps.GetHeadPosition(); pos;)
            if (Record(steps.GetNext(pos)) == before) from = pos;
    // The old link start is gone, so the new block is found by label; starting at from keeps an
    // earlier block of the same label from being taken.
    const std::vector<POSITION> fresh = BlockPositions(steps, label, nullptr, from);
    const std::vector<std::int32_t> newIds = BlockIds(steps, fresh);
    for (POSITION pos = steps.GetHeadPosition(); pos;) {
        POSITION at = pos;
        ent_tp* r = Record(steps.GetNext(pos));
        // References inside the new block were already mapped while it was inserted.
        if (std::find(fresh.begin(), fresh.end(), at) != fresh.end()) continue;
        ForEachReference(*r, [&](std::int32_t& id) {
            auto old = std::find(oldIds.begin(), oldIds.end(), id);
            // Unnumbered records put zeros into oldIds, so a reference of 0 must not be matched
            // against them.
            if (id == 0 || old == oldIds.end()) return;
            // Old and new records are paired by place in the block: with old ids 0, 12, 13 and new
            // ids 0, 57, 58, a reference to 13 has place 2 and becomes 58.
            const size_t place = size_t(old - oldIds.begin());
            if (place < newIds.size() && newIds[place] != 0) {
                id = newIds[place];
                return;
            }
            // The new block has no record with an id at that place; the reference keeps its old id
            // and the user is told which feature holds it.
            features.ShowMessage(AfxFormatStringId(IDS_LOST_REFERENCE, label.c_str(), int(id), int(r->featureNumber)));
        });
    }
}
