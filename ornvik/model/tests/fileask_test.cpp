#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework/core/trace.h"
#include "ornvik/model/file.h"
#include "ornvik/model/fileask.h"
#include "modelfixture.h"

// Without the window side the file commands' questions are not available: they are traced and count as
// cancelled, so nothing is saved and no program is left behind.
class FileAskNotAvailableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetModelState();
        m_previous = SetFileAsk(nullptr);
        AfxSetTraceSink([this](const char*, int, const std::string& text) { traces.push_back(text); });
    }
    void TearDown() override {
        AfxSetTraceSink({});
        SetFileAsk(m_previous);
    }
    bool Traced(const std::string& text) const {
        for (const std::string& t : traces)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    CFeatureHostStandIn host;
    std::vector<std::string> traces;

private:
    CFileAsk* m_previous = nullptr;
};

TEST_F(FileAskNotAvailableTest, SaveAsAndTheSaveQuestionStopAsCancelled) {
    host.EnsureProgramObject(1);
    host.programFileName = "kept.OVK";
    EXPECT_FALSE(SaveProgramFile(host, true, true, false));
    EXPECT_TRUE(Traced("the file dialog is not available"));
    EXPECT_EQ(host.programFileName, CString("kept.OVK"));

    EXPECT_FALSE(AskSaveQuestion(host, false));
    EXPECT_TRUE(Traced("the message box is not available"));
}
