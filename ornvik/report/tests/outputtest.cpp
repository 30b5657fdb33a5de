/*
 * Builds the program-wide state that an output test runs on and clears it afterwards. SetUp resets
 * the model, registers the host and starts a program with a header step; a test then appends
 * features and hands the stamp from Run to the code it exercises. Texts of message boxes gather in
 * boxes, so a test can also assert that none appeared.
 */
#include "outputtest.h"
#include <fstream>
#include <iterator>
#include "ornvik/model/runstatus.h"

void OutputTest::SetUp() {
    GuiTest::SetUp();
    ResetModelState();
    SetFeatureHost(&host);
    program = host.EnsureProgramObject(1);
    program->steps->AddTail(NewHeaderStep());
    programPath = PathJoin(AfxGetDataRoot(), "parts/Bracket.ovk");
    systemState.inspectionDir.Empty();
    host.header.inspectionTime = COleDateTime(2026, 3, 14, 10, 30, 0);
    host.header.operatorName = "SMITH";
    host.header.serialNumber = "17";
    host.header.headerText1 = "F1";
    host.header.headerText2 = "F2";
    host.header.headerText3 = "F3";
    AnswerBoxes(IDOK);
}

void OutputTest::TearDown() {
    responder.reset();
    host.header.operatorName.Empty();
    host.header.serialNumber.Empty();
    host.header.headerText1.Empty();
    host.header.headerText2.Empty();
    host.header.headerText3.Empty();
    host.header.inspectionTime = COleDateTime();
    SetFeatureHost(nullptr);
    ResetModelState();
    GuiTest::TearDown();
}

void OutputTest::AnswerBoxes(INT_PTR answer) {
    // The old scope must end before the new one starts; assignment alone would construct the new
    // one first and destroy the old one after it.
    responder.reset();
    responder = std::make_unique<CModalResponderScope>([this, answer](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::MessageBox) {
            // Any other kind of dialog fails the test and is answered with 0, so the test goes on
            // instead of waiting.
            ADD_FAILURE() << "unexpected " << r.Describe();
            return 0;
        }
        boxes.push_back(r.text);
        return answer;
    });
}

// The list keeps the pointer, so the returned reference can still be used to fill in fields after
// the step has been appended.
ent_tp& OutputTest::Add(std::int16_t kind, int number, int id) {
    auto* step = new ent_tp;
    step->kind = kind;
    step->featureNumber = number;
    step->uniqueId = id;
    step->pcsSlot = 0;
    program->steps->AddTail(step);
    return *step;
}

ent_tp& OutputTest::AddCircle(int number, int id, char sizeMode, double x, double radius) {
    ent_tp& c = Add(kKindCircle, number, id);
    c.plane = '2';
    // The centre is written twice, as the step's location and in the circle block, and both must
    // agree. Its y is 2.0 for every circle made here.
    c.location[0] = x;
    c.location[1] = 2.0;
    c.block.circle.centre[0] = x;
    c.block.circle.centre[1] = 2.0;
    c.block.circle.normal[2] = 1.0;
    c.block.circle.radius = radius;
    c.block.circle.sizeMode = sizeMode;
    return c;
}

CRunStamp OutputTest::Run() const {
    const CRunStatus idle;
    CRunStamp run = CurrentRunStamp(idle, host.header);
    // The stamp is taken from an idle status, so the running mark is set by hand.
    run.running = true;
    return run;
}

std::vector<BYTE> OutputTest::ReadBytes(const CString& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "missing file " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CString OutputTest::ReadText(const CString& path) {
    std::vector<BYTE> b = ReadBytes(path);
    return CString(std::string(b.begin(), b.end()));
}

void OutputTest::WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
    // An ofstream creates a file but no folders, so the folder has to exist first.
    AfxEnsureFolder(PathFolder(path));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
