// The control-file database as every control-file operation reads and writes it.
#include <fstream>
#include <iterator>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfileload.h"
#include "tests/support/testhome.h"

namespace {
// A file that cannot be opened gives an empty vector, which is why the test below checks the size
// of its test data first.
std::vector<BYTE> ReadBytes(const CString& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CtrlFileLoadTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        systemState.systemDir = CString(TestHome()) + "/system/";
        ASSERT_TRUE(AfxEnsureFolder(systemState.systemDir));
        SetFeatureHost(&host);
        // Answers each message box with OK and keeps its text, so a test can compare exactly what
        // the operator was told, or that nothing was said.
        AfxSetModalResponder([this](CModalRequest& r) -> INT_PTR {
            messages.push_back(r.text);
            return IDOK;
        });
    }
    void TearDown() override {
        // The registered host is a member of this fixture, so the pointer is withdrawn before the
        // member goes away.
        SetFeatureHost(nullptr);
        GuiTest::TearDown();
    }
    CFeatureHostStandIn host;
    std::vector<CString> messages;
};
}  // namespace

// A database whose object ends before its file does lost what follows: it is refused, named, and kept as it
// was; nothing is loaded that a save could write smaller.
TEST_F(CtrlFileLoadTest, ADatabaseWithBytesItsObjectDoesNotReadIsRefusedAndKept) {
    const std::vector<BYTE> damaged = ReadBytes(CString(ORNVIK_PROGRAM_TESTDATA) + "/ctrlfile-damaged.OCF");
    ASSERT_EQ(damaged.size(), 649u);
    const CString path = CtrlFileDbPath();
    WriteFileAtomically(path.c_str(), damaged.data(), damaged.size());
    EXPECT_EQ(LoadCtrlFileDatabase(host), 0);
    EXPECT_EQ(messages, (std::vector<CString>{path + " has an invalid format."}));
    // The refused load leaves no program object 3 behind. The save then has nothing to write and
    // returns -5, and the file keeps its 649 bytes.
    EXPECT_EQ(host.GetProgramObject(3), nullptr);
    EXPECT_EQ(SaveCtrlFileDatabase(host), -5);
    EXPECT_EQ(ReadBytes(path), damaged);
}

// Goes through a full cycle: create, add one entry, save, drop, load and save again. Equal bytes
// after the second save show that loading lost and changed nothing that is stored.
TEST_F(CtrlFileLoadTest, AWrittenDatabaseLoadsBackWithItsRecords) {
    ASSERT_EQ(LoadCtrlFileDatabase(host), 1);  // none yet: a new, empty one
    CDataArray* records = CtrlFileRecords(host);
    ASSERT_NE(records, nullptr);
    records->StoreCtrlFileData(1, COleDateTime(2026, 3, 14, 9, 0, 0), "CTRL1", "part.ovk", 7, 2, 3, false);
    ASSERT_EQ(SaveCtrlFileDatabase(host), 1);
    const std::vector<BYTE> saved = ReadBytes(CtrlFileDbPath());
    // Drops the object in memory, so that the entry counted below can only have come from the
    // file.
    host.DeleteProgramObject(3);
    ASSERT_EQ(LoadCtrlFileDatabase(host), 1);
    ASSERT_NE(CtrlFileRecords(host), nullptr);
    EXPECT_EQ(CtrlFileRecords(host)->CountControlEntries(), 1);
    ASSERT_EQ(SaveCtrlFileDatabase(host), 1);
    EXPECT_EQ(ReadBytes(CtrlFileDbPath()), saved);
    EXPECT_TRUE(messages.empty());
}
