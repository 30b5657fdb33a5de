// The outputs of a run on a program of the test's own: a clean program-wide state, a profile and folders
// under the test's home, feature records built field by field, and the message boxes answered.
#pragma once
#include <functional>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/tests/modelfixture.h"
#include "ornvik/report/runstamp.h"

class OutputTest : public GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A step of the program with a number and a unique id.
    ent_tp& Add(std::int16_t kind, int number, int id);
    ent_tp& AddCircle(int number, int id, char sizeMode, double x, double radius);
    CRunStamp Run() const;
    static CString ReadText(const CString& path);
    static std::vector<BYTE> ReadBytes(const CString& path);
    static void WriteBytes(const CString& path, const std::vector<BYTE>& bytes);
    static void SetSystem(const char* key, int value) { AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", key, value); }
    // Answers every message box with the answer and keeps its text.
    void AnswerBoxes(INT_PTR answer);

    CFeatureHostStandIn host;
    MainObject* program = nullptr;
    CString programPath;
    std::vector<CString> boxes;
    std::unique_ptr<CModalResponderScope> responder;
};
