// The inspection document's announcements: who hears each change, in which order, and which of the
// model's own operations announce what.
#include "filefixture.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/inspectiondocument.h"

namespace {
// Every change heard, as "name:change", in the order heard; it may act on the document while it hears one.
class CRecordingListener : public CDocumentListener {
public:
    // Listeners that are given the same list write into it in turn, which makes the order between
    // them visible. The list is held by reference and has to outlive the listener.
    CRecordingListener(const char* name, std::vector<std::string>& heard) : m_name(name), m_heard(heard) {}
    void OnDocumentChange(const CDocumentEvent& event) override {
        // The entry is written before onChange runs, so a listener that unsubscribes itself from
        // its callback has still recorded the change that made it do so.
        m_heard.push_back(m_name + ":" + std::to_string(int(event.change)));
        // An event without a feature leaves the earlier one standing, so lastFeature is the last
        // feature named, not necessarily one from the latest event.
        if (event.feature) lastFeature = event.feature;
        if (onChange) onChange(event);
    }
    const ent_tp* lastFeature = nullptr;
    // Left empty, it tests false and the listener only records.
    std::function<void(const CDocumentEvent&)> onChange;

private:
    std::string m_name;
    std::vector<std::string>& m_heard;
};

// Gives the text CRecordingListener writes for the same name and change; the two formats must stay
// alike or no expectation matches.
std::string Heard(const char* name, DocumentChange change) { return std::string(name) + ":" + std::to_string(int(change)); }
}  // namespace

TEST(InspectionDocumentTest, EveryChangeReachesEachListenerInTheOrderTheySubscribed) {
    const DocumentChange changes[] = {
        DocumentChange::FeatureAdded,  DocumentChange::FeatureChanged,          DocumentChange::FeatureRemoved,
        DocumentChange::ProgramReset,  DocumentChange::ProgramLoaded,           DocumentChange::CoordinateSystemChanged,
        DocumentChange::ModesChanged,  DocumentChange::RunStarted,              DocumentChange::RunCompleted,
        DocumentChange::RunEnded,
        DocumentChange::FeatureCompleted,
    };
    CInspectionDocument document;
    std::vector<std::string> heard;
    CRecordingListener results("results", heard), graphics("graphics", heard);
    document.Subscribe(&results);
    document.Subscribe(&graphics);
    // The second subscription must neither double the entries nor move "results" behind
    // "graphics": the list expected below has one entry for each, "results" first.
    document.Subscribe(&results);  // once is enough
    for (DocumentChange change : changes) {
        heard.clear();
        document.Announce(change);
        EXPECT_EQ(heard, (std::vector<std::string>{Heard("results", change), Heard("graphics", change)}));
    }
    // One call is enough to remove a listener that subscribed twice.
    document.Unsubscribe(&results);
    heard.clear();
    document.Announce(DocumentChange::RunEnded);
    EXPECT_EQ(heard, std::vector<std::string>{Heard("graphics", DocumentChange::RunEnded)});
}

TEST(InspectionDocumentTest, AListenerTakenAwayWhileAChangeIsAnnouncedHearsNoMoreOfIt) {
    CInspectionDocument document;
    std::vector<std::string> heard;
    CRecordingListener first("first", heard), second("second", heard), third("third", heard);
    // "second" is taken away while "first" is being told, before its own turn has come, so its
    // name never gets into the list.
    first.onChange = [&](const CDocumentEvent&) { document.Unsubscribe(&second); };
    // "third" removes itself during its own call: it has already recorded ProgramReset and is gone
    // by ProgramLoaded.
    third.onChange = [&](const CDocumentEvent&) { document.Unsubscribe(&third); };
    for (CRecordingListener* l : {&first, &second, &third}) document.Subscribe(l);
    document.Announce(DocumentChange::ProgramReset);
    // On this round "first" asks again for "second" to be removed, though it is no longer
    // subscribed; that must change nothing.
    document.Announce(DocumentChange::ProgramLoaded);
    EXPECT_EQ(heard, (std::vector<std::string>{Heard("first", DocumentChange::ProgramReset),
                                               Heard("third", DocumentChange::ProgramReset),
                                               Heard("first", DocumentChange::ProgramLoaded)}));
}

TEST(InspectionDocumentTest, MakingASlotCurrentAnnouncesTheSlotOnlyWhenItIsInTheTable) {
    CInspectionDocument document;
    document.pcs.Reset(false);
    // CRecordingListener does not keep the slot of an event, so this test has a listener of its
    // own that pairs each change with its slot.
    struct CSlotListener : CDocumentListener {
        std::vector<std::pair<DocumentChange, int>> heard;
        void OnDocumentChange(const CDocumentEvent& event) override { heard.push_back({event.change, event.pcsSlot}); }
    } coordsys;
    document.Subscribe(&coordsys);
    const std::int16_t slot = document.pcs.NewSlot();
    document.pcs.records[slot].SetComplete();
    document.MakePcsSlotCurrent(slot, true);
    // With false only the current slot moves: current ends at 0 while latest is still the new
    // slot, as checked below.
    document.MakePcsSlotCurrent(0, false);
    // kPcsSlotCount is the first index past the table. The list keeps its two entries and current
    // stays 0.
    document.MakePcsSlotCurrent(kPcsSlotCount, true);  // outside: nothing changes, nothing is heard
    using Heard = std::vector<std::pair<DocumentChange, int>>;
    EXPECT_EQ(coordsys.heard,
              (Heard{{DocumentChange::CoordinateSystemChanged, slot}, {DocumentChange::CoordinateSystemChanged, 0}}));
    EXPECT_EQ(document.pcs.current, 0);
    EXPECT_EQ(document.pcs.latest, slot);
    EXPECT_EQ(document.pcs.records[slot].number, 1);
    // The listener is declared after the document and is destroyed before it, so its address is
    // taken back first.
    document.Unsubscribe(&coordsys);
    document.pcs.Reset(false);
    document.pcs.latest = 0;
}

namespace {
class DocumentFileTest : public FileTest {
protected:
    // The listener joins after the base has set up, so it hears nothing of that; TearDown runs the
    // other way round and takes it off before the base cleans up.
    void SetUp() override {
        FileTest::SetUp();
        host.Subscribe(&m_listener);
    }
    void TearDown() override {
        host.Unsubscribe(&m_listener);
        FileTest::TearDown();
    }
    // Declared before the listener that refers to it, so that it is constructed first and
    // destroyed last.
    std::vector<std::string> heard;
    CRecordingListener m_listener{"window", heard};
};
}  // namespace

// A step appended, a new inspection and a program opened announce themselves once each.
TEST_F(DocumentFileTest, AnAppendedStepANewInspectionAndAnOpenedProgramAreAnnounced) {
    boxAnswers = {IDNO};
    EXPECT_EQ(OnFileNew(host), 0);
    // front() on an empty vector is undefined, so the test stops here if nothing was heard. Only
    // the first entry is checked; what a new inspection announces after the reset is left open.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), Heard("window", DocumentChange::ProgramReset));

    heard.clear();
    ent_tp* record = AddFeature(host, NewStepRecord(host, 750, "note", 0, 'M', nullptr));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{Heard("window", DocumentChange::FeatureAdded)});
    // The event carries the very record that AddFeature returned, not a copy.
    EXPECT_EQ(m_listener.lastFeature, record);

    // The name is chosen without an extension; the save adds it, which is why the load below asks
    // for noted.OVK.
    paths = {Inspection("noted")};
    ASSERT_TRUE(SaveProgramFile(host, true, false, false));
    heard.clear();
    ASSERT_TRUE(LoadProgram(host, Inspection("noted.OVK"), true));
    // One entry for the whole program: the steps read from the file are not announced one by one
    // as added.
    EXPECT_EQ(heard, std::vector<std::string>{Heard("window", DocumentChange::ProgramLoaded)});
    heard.clear();
    EXPECT_FALSE(LoadProgram(host, Inspection("missing.OVK"), true));
    EXPECT_TRUE(heard.empty()) << "a program that did not open announces nothing";
}
