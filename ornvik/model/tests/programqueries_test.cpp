/*
 * Checks the lookups, counts, deletions and stored header values of a program against step lists
 * built in memory. A test appends steps in the order the queries will meet them, calls the program
 * object and then reads the list or the steps back. List order matters throughout: the first match
 * wins where an id or number repeats, and several values live on the first step or on a header
 * step and cannot be stored before it exists. Some tests also set host, profile or system state
 * first, because the calls read it.
 */
#include "framework/core/profile.h"
#include "modelfixture.h"
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"

namespace {
// The test framework builds a new fixture object for every test, so the program starts without the
// steps of earlier tests.
class QueryTest : public ModelTest {
protected:
    // Neither the number nor the id is checked for duplicates, which lets tests build lists with
    // repeated values.
    ent_tp* Add(std::int16_t kind, int number, int id = 0, const char* description = "") {
        auto* step = new ent_tp;
        step->kind = kind;
        step->featureNumber = number;
        step->uniqueId = id;
        step->description = description;
        program.steps->AddTail(step);
        return step;
    }
    ent_tp* AddStep(int code, int number = 0, const char* description = "") {
        ent_tp* step = Add(kKindStep, number, 0, description);
        step->block.step.stepCode = std::int16_t(code);
        return step;
    }
    // Flattens the list to one integer per step: the step code for program steps, the kind for
    // others. A header therefore shows as 16384 and a point as 1. The callback returns true to
    // keep the walk going.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        program.ForEachStep([&](ent_tp& s) {
            codes.push_back(s.kind == kKindStep ? s.GetStepCode() : s.kind);
            return true;
        });
        return codes;
    }

    MainObject program;
};
}  // namespace

TEST_F(QueryTest, LookupsByNumberIdAndCode) {
    ent_tp* header = Add(kKindHeader, 0);
    ent_tp* p1 = Add(kKindPoint, 1, 11, "Datum Hole");
    ent_tp* unnumbered = AddStep(502, 0, "lib");
    ent_tp* p2 = Add(kKindCircle, 2, 12, "bore");
    p2->reference = 11;
    p2->hits = NewHitList(4);

    // The header and the unnumbered step both have id 0; the earlier one in the list is returned.
    EXPECT_EQ(program.FindFeatureById(0), header);
    EXPECT_EQ(program.GetFeatureNumberById(0), 0);
    EXPECT_EQ(program.GetFeatureNumberById(12), 2);
    EXPECT_EQ(program.GetFeatureIdByNumber(7), -1);
    EXPECT_EQ(program.GetFeatureIdByNumber(1), 11);
    EXPECT_EQ(program.FindFeaturePosition(2), program.steps->GetTailPosition());
    EXPECT_EQ(program.GetMaxFeatureNumber(), 2);
    EXPECT_EQ(program.GetMaxUniqueId(), 12);
    EXPECT_EQ(program.FindStep(502), unnumbered);
    EXPECT_EQ(program.FindStep(503), nullptr);
    EXPECT_EQ(program.GetStepNumber(502), 0);
    EXPECT_EQ(program.GetHitCountById(12), 4);
    EXPECT_EQ(program.GetHitCountById(11), 0);
    EXPECT_EQ(program.FindNumberByRefId(1, 11), 2);
    EXPECT_EQ(program.FindNumberByRefId(3, 11), -1);

    // Label lookup ignores case and accepts a part of the text. This step stands before the circle
    // and would match "Bor" too, so the result shows that it is passed over.
    unnumbered->description = "BORE";
    EXPECT_EQ(program.FindFeatureByLabel("Bor"), p2);
    EXPECT_EQ(program.FindFeatureByLabel("hole"), p1);
    EXPECT_EQ(program.FindFeatureByLabel(""), nullptr);

    p1->attributes = new CDataArray;
    // Attribute 1019 holds the id of the referenced feature. With true that id is turned into a
    // feature number, 12 into 2; with false it is returned as it is.
    p1->attributes->SetBasicInt(1019, 12);
    EXPECT_EQ(program.GetReferencedFeature(11, true), 2);
    EXPECT_EQ(program.GetReferencedFeature(11, false), 12);
    EXPECT_EQ(program.GetReferencedFeature(12, true), 0);

    EXPECT_FALSE(program.HasSpcTags());
    p2->spcFlags.SetWord(0x4);
    EXPECT_TRUE(program.HasSpcTags());

    MainObject empty;
    empty.DeleteFeatures();
    EXPECT_EQ(empty.FindFeatureByNumber(1), nullptr);
    EXPECT_EQ(empty.GetFeatureIdByNumber(1), -1);
    EXPECT_EQ(empty.GetMaxUniqueId(), 0);
    EXPECT_EQ(empty.ClearFeatureTags(2620), 0);
    // Gives 1 for an empty list here, while the motion test below gets -1 for an empty list once
    // the DCC setting is on.
    EXPECT_EQ(empty.IsMotionFreeBeforeStop(host), 1);
}

TEST_F(QueryTest, CountsAndLibraryBlocks) {
    Add(kKindPoint, 1);
    Add(kKindLine, 2)->methodId = 521;  // a scan line without hits adds nothing
    ent_tp* scan = Add(kKindLine, 3);
    scan->methodId = 521;
    scan->hits = NewHitList(5);
    Add(kKindCloud, 4)->hits = NewHitList(3);
    Add(kKindCone, 5)->block.cone.coneMode = 1;
    Add(kKindCone, 6);
    Add(kKindAngle, 7);
    Add(kKindSlot, 8)->method = 'I';
    // The scan counts as its 5 hits and the cloud as its 3; the remaining 5 come from the point,
    // the two cones, the angle and the slot, 13 in total.
    EXPECT_EQ(program.CountExportEntities(), 1 + 5 + 3 + 2 + 1 + 1);
    EXPECT_EQ(program.CountSteps(kKindCone, 'M', false), 2);
    EXPECT_EQ(program.CountSteps(kKindSlot, 'M', true), 0);

    AddStep(502, 9, "Fixture");
    AddStep(503, 12);
    AddStep(502, 13, "Second");
    int before = -5, start = -5, end = -5;
    EXPECT_TRUE(program.FindLibraryBlock("Fixture", &before, &start, &end));
    EXPECT_EQ(before, 8);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 12);
    // Resetting end shows what an unclosed block does: start is still written, 13, but with no 503
    // after it the call returns false and leaves end alone.
    end = -5;
    EXPECT_FALSE(program.FindLibraryBlock("Second", &before, &start, &end));
    EXPECT_EQ(start, 13);
    EXPECT_EQ(end, -5);
    // Unlike the label lookup, the block name must match in case.
    EXPECT_FALSE(program.FindLibraryBlock("fixture", &before, &start, &end));
    EXPECT_EQ(program.GetLibraryBlockStart(1)->description, "Second");
    EXPECT_EQ(program.GetLibraryBlockStart(2), nullptr);
}

TEST_F(QueryTest, DeletionsAndTagClearing) {
    for (int n : {1, 2, 4, 2}) Add(kKindPoint, n)->printFlags.SetWord(0xFF);
    // Number 3 is missing from 1, 2, 4, 2. Clearing reaches 1 and the first 2 but not 4 beyond the
    // gap, nor the repeated 2.
    EXPECT_EQ(program.ClearFeatureTags(2620), 3);
    EXPECT_EQ(program.FindFeatureByNumber(1)->printFlags.GetWord(), 0u);
    EXPECT_EQ(program.FindFeatureByNumber(4)->printFlags.GetWord(), 0xFFu);
    EXPECT_EQ(static_cast<ent_tp*>(program.steps->GetTail())->printFlags.GetWord(), 0xFFu);  // the second 2
    EXPECT_EQ(program.ClearFeatureTags(9), 3);

    // The deletions return how many steps went: 4 steps less 2 here and less 1 below leave the
    // single one counted afterwards.
    EXPECT_EQ(program.DeleteFeatureRange(2, 3), 2);
    EXPECT_EQ(program.DeleteFeature(1), 1);  // the first step of the list
    EXPECT_EQ(program.steps->GetCount(), 1);
    EXPECT_EQ(program.DeleteFeature(1), 0);
}

TEST_F(QueryTest, MotionBeforeTheFirstCoordinateSystem) {
    ent_tp* p = Add(kKindPoint, 1);
    p->motionPath = new CPmacArray;
    // An MP entry counts as motion, an IP entry does not. The list is emptied between the two
    // cases so that the second answer rests on the IP entry alone.
    p->motionPath->AddMP(0, 0, 0, 0, 0, 0);
    AddStep(100, 2);
    EXPECT_EQ(program.IsMotionFreeBeforeStop(host), 1);  // without DCC
    host.dccSetting = 1;
    EXPECT_EQ(program.IsMotionFreeBeforeStop(host), 0);
    p->motionPath->DeleteAll();
    p->motionPath->AddIP(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(program.IsMotionFreeBeforeStop(host), 1);
    program.DeleteFeatures();
    EXPECT_EQ(program.IsMotionFreeBeforeStop(host), -1);
}

TEST_F(QueryTest, HeaderStepValues) {
    EXPECT_EQ(program.GetHeaderTextA(), "");
    program.SetHeaderA("x", 1);  // nothing without a header step
    program.StampRun(3);
    EXPECT_EQ(program.GetRunNumber(), 0);
    EXPECT_EQ(program.GetRunTime().m_dt, 0.0);
    EXPECT_EQ(program.GetHeaderString(952, "none"), "none");

    Add(kKindPoint, 1);
    program.CreateHeaderStep();
    // The second call must not add another header: the point and one header make 2 steps, with the
    // header at the tail.
    program.CreateHeaderStep();
    ent_tp* header = program.GetHeaderStep();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(program.steps->GetTail(), header);
    EXPECT_EQ(program.steps->GetCount(), 2);
    EXPECT_EQ(header->uniqueId, 0);
    EXPECT_EQ(header->featureNumber, 0);
    ASSERT_NE(header->attributes, nullptr);
    EXPECT_EQ(GetBlockText(header->block.header.mark, kHeaderMarkLength), "~");

    program.SetHeaderA("/results", 1);
    program.SetHeaderB("/history", 2);
    // Rewriting the first text and value leaves the second pair untouched, and a value of 0 is
    // stored like any other.
    program.SetHeaderA("/results2", 0);
    EXPECT_EQ(program.GetHeaderTextA(), "/results2");
    EXPECT_EQ(program.GetHeaderValueA(), 0);
    EXPECT_EQ(program.GetHeaderTextB(), "/history");
    EXPECT_EQ(program.GetHeaderValueB(), 2);
    program.SetHeaderString(952, "picture.bmp");
    EXPECT_EQ(program.GetHeaderString(952, ""), "picture.bmp");

    double before = COleDateTime::GetCurrentTime().m_dt;
    program.StampRun(17);
    EXPECT_EQ(program.GetRunNumber(), 17);
    EXPECT_GE(program.GetRunTime().m_dt, before);

    EXPECT_EQ(program.GetSystemDefaults(), nullptr);
    standOff = 0.3;
    program.StoreSystemDefaults();
    ASSERT_NE(program.GetSystemDefaults(), nullptr);
    EXPECT_EQ(program.GetSystemDefaults()->standOff, 0.3);
    standOff = 0.0;
}

TEST_F(QueryTest, FirstStepValues) {
    EXPECT_EQ(program.GetFirstStepText("Stylus.db"), "");
    EXPECT_EQ(program.FirstStepAttrib(1024, 3), 0);
    EXPECT_EQ(program.AddViewAttrib(new CViewAttrib), 0);

    Add(kKindHeader, 0);
    EXPECT_EQ(program.GetFirstStepText("Stylus.db"), "Stylus.db");
    program.SetFirstStepText("Lab.db", true);
    // With true the text is written only while none is stored, so "Lab.db" stays; with false it is
    // replaced.
    program.SetFirstStepText("Other.db", true);
    EXPECT_EQ(program.GetFirstStepText(""), "Lab.db");
    program.SetFirstStepText("Other.db", false);
    EXPECT_EQ(program.GetFirstStepText(""), "Other.db");

    // Codes work in pairs here: 1024 stores and 1025 reads back, likewise 1026 and 1027. The
    // storing call itself returned 0.
    EXPECT_EQ(program.FirstStepAttrib(1024, 2), 0);
    EXPECT_EQ(program.FirstStepAttrib(1025, 0), 2);
    program.FirstStepAttrib(1026, 5);
    EXPECT_EQ(program.FirstStepAttrib(1027, 0), 5);
    EXPECT_EQ(program.FirstStepAttrib(999, 0), 0);

    auto* view = new CViewAttrib;
    view->m_nNumber = 4;
    EXPECT_GT(program.AddViewAttrib(view), 0);
    EXPECT_EQ(program.FindFirstStepViewAttrib(4), view);
    EXPECT_EQ(program.SetViewAttribName(4, "Top"), 1);
    EXPECT_EQ(view->m_strName, "Top");
    EXPECT_EQ(program.FirstStepAttrib(1028, 4), 1);
    EXPECT_EQ(program.FirstStepAttrib(1028, 4), -1);

    EXPECT_EQ(program.GetFileNameText(), "");
    static_cast<ent_tp*>(program.steps->GetHead())->attributes->SetAttribText(1648, "band.txt");
    EXPECT_EQ(program.GetFileNameText(), "band.txt");

    Stylus_tp zero, one, two;
    zero.id = 0;
    one.id = 1;
    two.id = 2;
    two.label = "T2";
    host.styli = {&zero, &one, &two};
    program.SaveStyliToProgram(host);
    // Saving twice must leave two styli rather than four, and the one with id 0 is left out.
    program.SaveStyliToProgram(host);
    const CDataArray& a = *static_cast<ent_tp*>(program.steps->GetHead())->attributes;
    EXPECT_EQ(a.CountStyli(), 2);
    EXPECT_EQ(a.FindStylus(2)->label, "T2");
    EXPECT_EQ(a.FindStylus(0), nullptr);
}

TEST_F(QueryTest, NewProgramHeaderFields) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString("SYSTEM SETTINGS", "Part Name", "Bracket");
    profile.WriteProfileString("SYSTEM SETTINGS", "Operator", "Kim");
    host.header.inspectionDate = "05/06/2024";
    host.header.headerText2 = "old fixture";
    systemState.generalFlags.SetBits(Bitflags::Metric | Bitflags::Polar, true);
    host.programFileName = "/parts/bracket.v2.ovk";

    program.ResetHeaderFields(host);  // no steps: none created
    EXPECT_TRUE(program.steps->IsEmpty());
    Add(kKindHeader, 0);
    program.ResetHeaderFields(host);
    // The header kind comes first, followed by eleven field steps in a fixed order.
    EXPECT_EQ(Codes(), (std::vector<int>{16384, 1061, 1062, 1063, 1072, 1073, 1074, 1075, 2301, 2302, 2303, 1648}));
    EXPECT_EQ(program.FindStep(1062)->description, "Bracket");
    EXPECT_EQ(program.FindStep(1063)->description, "MM/Polar");
    EXPECT_EQ(program.FindStep(1074)->description, "05/06/2024");
    EXPECT_EQ(program.FindStep(2302)->description, "");
    // The folder and only the last extension are cut off, so "bracket.v2.ovk" keeps its ".v2".
    EXPECT_EQ(program.FindStep(1648)->description, "bracket.v2");
    EXPECT_EQ(program.FindStep(1073)->featureNumber, 0);
    EXPECT_EQ(program.FindStep(1073)->uniqueId, 0);
    EXPECT_EQ(host.header.headerText2, "");

    // Blanking both fields first means the names checked below must come from the steps.
    host.header.partName = host.header.operatorName = "";
    program.LoadHeaderFields(host.header);
    EXPECT_EQ(host.header.partName, "Bracket");
    EXPECT_EQ(host.header.operatorName, "Kim");
}

TEST_F(QueryTest, HeaderFieldUpdatesAndOldCodes) {
    Add(kKindHeader, 0);
    Add(kKindPoint, 1);
    ent_tp* drawing = AddStep(-1);
    drawing->SetStepText("DWG-7");
    ent_tp* note = AddStep(-11, 0, "note text");
    AddStep(1072, 0, "S1");

    // In a run.
    EXPECT_FALSE(program.SetHeaderField(1062, "Part", true));
    // The call fails for lack of a 1062 step, but the old codes have been converted all the same:
    // -1 became 1061, -11 became 1075, and both moved up behind the header, the later one first.
    EXPECT_EQ(Codes(), (std::vector<int>{16384, 1075, 1061, 1, 1072}));
    EXPECT_EQ(drawing->description, "DWG-7");
    EXPECT_EQ(note->description, "note text");
    EXPECT_TRUE(program.SetHeaderField(1072, "S2", true));
    ent_tp* serial = program.FindStep(1072);
    EXPECT_EQ(serial->description, "S2");
    EXPECT_TRUE(serial->flags.TestBits(Bitflags::PcsStatus));
    // Outside a run.
    EXPECT_TRUE(program.SetHeaderField(1061, "DWG-8", false));
    EXPECT_FALSE(program.SetHeaderField(1062, "Part", false));  // no such step
    EXPECT_FALSE(program.SetHeaderField(555, "x", false));

    program.dirty = 0;
    host.programFileName = "/p/a.ovk";
    // For code 1648 the passed text gives way to the program's file name without folder and
    // extension, and the new step goes in right behind the header.
    program.InsertHeaderFieldStep(host, 1648, "ignored");
    EXPECT_EQ(program.dirty, 1);
    ent_tp* second = static_cast<ent_tp*>(program.steps->GetAt(program.steps->FindIndex(1)));
    EXPECT_EQ(second->GetStepCode(), 1648);
    EXPECT_EQ(second->description, "a");
    EXPECT_TRUE(second->flags.TestBits(Bitflags::PcsStatus));
}

TEST_F(QueryTest, PendingAttributes) {
    ent_tp step;
    program.CreateDataArray();
    program.MoveAttributesTo(&step);  // empty: still deleted
    EXPECT_EQ(program.pendingAttributes, nullptr);
    EXPECT_EQ(step.attributes, nullptr);

    program.CreateDataArray();
    program.pendingAttributes->SetBasicInt(1022, 1);
    // An array with an entry in it moves to the step and the pending pointer becomes null, so a
    // single owner remains.
    program.MoveAttributesTo(&step);
    EXPECT_EQ(program.pendingAttributes, nullptr);
    ASSERT_NE(step.attributes, nullptr);
    EXPECT_EQ(step.attributes->GetAttribInt(1022, 0), 1);
}
