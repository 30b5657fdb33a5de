/*
 * Imports IGES files into a running application and checks the model, the recorded program step
 * and the messages that result. Some tests call ImportIgesModel on the frame's Cad() directly,
 * which loads a model but records no step; others go through the menu command, which also asks for
 * the file and records the step. The dialogs on the way are answered by a DialogAnswers object
 * that a CModalResponderScope installs for the length of a block. Model, step count and
 * m_nCadStepId live in the frame that the fixture starts, so a test that imports more than once
 * clears them in between, unless joining, replacing or keeping a model is its subject.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <TopExp_Explorer.hxx>
#include "apptest.h"
#include "operator.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/profileband.h"
#include "ornvik/ui/genmsgbox.h"
#include "platform/iges/igesshapes.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwocc.h"

namespace {
// The order counts: Faces() lets the last match win, so a surface that answers to two of these
// gets the later one.
constexpr long kSurfaceKinds[] = {IwBSplineSurface_TYPE, IwPlane_TYPE, IwCone_TYPE, IwSphere_TYPE,
                                  IwSurfaceOfRevolution_TYPE, IwSurfaceOfExtrusion_TYPE};

// Enough of a face to recognise it in a second load: its surface kind and the two corners of its
// bounding box.
struct FaceInfo {
    long kind = 0;
    gp_Pnt low, high;
};

// Keeps the order in which GetFaces() hands the faces out, which lets a test compare two loads
// index by index; other tests use only the count.
std::vector<FaceInfo> Faces(const IwBrep& model) {
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    std::vector<FaceInfo> out;
    for (IwFace* f : faces) {
        FaceInfo info;
        // There is no break, so a later kind in the table overrides an earlier one. A face without
        // a surface, or of a kind not in the table, keeps 0.
        for (long kind : kSurfaceKinds)
            if (f->GetSurface() && f->GetSurface()->IsKindOf(kind)) info.kind = kind;
        // A fresh box for each face, since Add() only widens the box it is given. CornerMin()
        // throws on an empty box, so a face must have geometry.
        Bnd_Box box;
        BRepBndLib::Add(f->Topo().shape, box);
        info.low = box.CornerMin();
        info.high = box.CornerMax();
        out.push_back(info);
    }
    return out;
}

// The extents are in the model's own units, which are inches for a file that declares its unit.
IwExtent3d BoxOf(const IwBrep& model) {
    IwExtent3d box;
    model.CalculateBoundingBox(box);
    return box;
}

// A missing program object or step list counts as 0 steps. The tests compare the count before and
// after a command and do not rely on its absolute value.
int StepCount(MainWnd& frame) {
    const MainObject* program = frame.Document().GetProgramObject(1);
    return program && program->steps ? int(program->steps->GetCount()) : 0;
}

// The dialogs of a load: the file dialog takes the next of the paths (an empty one cancels it), and the
// message boxes are answered with the next answer, their texts kept.
struct DialogAnswers {
    // Empty too when the dialog named no folder; it is overwritten by the next file dialog.
    CString initialFolder;  // where the last file dialog started
    explicit DialogAnswers(std::vector<CString> files_ = {}, std::vector<INT_PTR> answers_ = {})
        : files(std::move(files_)), answers(std::move(answers_)) {}

    // Used up from the front, one entry for each file dialog; the same holds for the answers and
    // the message boxes.
    std::vector<CString> files;
    std::vector<INT_PTR> answers;
    std::vector<CString> messages;
    // Counts cancelled dialogs too.
    int fileDialogs = 0;

    // Tells the two sorts of request apart by the window's type: a CFileDialog takes a path, and
    // whatever else comes is logged as a message and takes an answer.
    INT_PTR operator()(CModalRequest& request) {
        if (auto* dialog = dynamic_cast<CFileDialog*>(request.window)) {
            ++fileDialogs;
            initialFolder = dialog->m_ofn.lpstrInitialDir ? dialog->m_ofn.lpstrInitialDir : "";
            // Both an empty list and an empty path cancel, but the empty path is also used up.
            // With {"", "a.igs"} the first dialog is cancelled and the second gets a.igs.
            if (files.empty() || files.front().IsEmpty()) {
                if (!files.empty()) files.erase(files.begin());
                return IDCANCEL;
            }
            dialog->SetSelectedPaths({files.front()});
            files.erase(files.begin());
            return IDOK;
        }
        // Logged before the answer is chosen, so a box that falls back to its default is seen as
        // well.
        messages.push_back(request.text);
        // Out of answers, the box gets its own default result, so a test lists only the answers it
        // cares about.
        if (answers.empty()) return request.defaultResult;
        const INT_PTR answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};
}  // namespace

// Starts the application afresh for each test and finds the bearing file that many of them load.
class CadImportTest : public AppTest {
protected:
    // The base class is set up before Start(). A failed ASSERT here makes gtest skip the test's
    // body, so the tests may use m_frame and m_bearing unchecked.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_bearing = IgesTestFile("bearing.iges");
        ASSERT_FALSE(m_bearing.empty());
    }
    // Runs even when SetUp() failed, hence the check for a frame. The frame closes before the base
    // class tears down.
    void TearDown() override {
        if (m_frame) Close();
        AppTest::TearDown();
    }
    // Only builds the path; the file need not exist, and some tests want it missing.
    CString TestFile(const char* name) const { return PathJoin(SystemFolder(), name); }
    // File/Import/IGES as the operator chooses it.
    void ChooseImportIges() {
        // An ASSERT in this helper leaves only the helper, not the test that called it, so the
        // tests check the messages or the model afterwards.
        QAction* item = MenuBarItem(m_frame, {"&File", "&Import", "&IGES"});
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        // Work the command left in the event queue is done before the caller checks anything.
        AfxPumpUntilIdle();
    }

    std::string m_bearing;
};

TEST_F(CadImportTest, BearingLoadsAllItsFacesInInchesInOneOrder) {
    // The same file read by IgesReadShapes() alone gives the face count and the box to hold the
    // imported model against.
    IgesShapes shapes;
    ASSERT_EQ(IgesReadShapes(m_bearing, shapes), kHwSuccess);
    std::size_t faces = 0;
    Bnd_Box own;
    for (const TopoDS_Shape& body : shapes.bodies) {
        for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next()) ++faces;
        BRepBndLib::Add(body, own);
    }

    // A CString of its own, because ImportIgesModel() takes the path by reference and may replace
    // it with the one the operator locates.
    CString path = m_bearing;
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(GenMsgBox::Current(), nullptr) << "the busy box closes with the load";
    const std::vector<FaceInfo> first = Faces(*m_frame->Cad().m_pCadModel);
    EXPECT_EQ(first.size(), faces);
    const IwExtent3d box = BoxOf(*m_frame->Cad().m_pCadModel);
    // The two boxes are computed by different routes and may differ a little, so the tolerance
    // grows with the part: a diagonal of 10 inches allows 0.001.
    const double tolerance = box.GetDiagonalLength() * 1e-4;
    const gp_Pnt low = own.CornerMin(), high = own.CornerMax();
    for (int i = 0; i < 3; ++i) {
        // The shapes are in millimetres and the model in inches: 50.8 in the file's box must come
        // out as 2. Coord() counts from 1, GetMin() from 0, hence i + 1.
        EXPECT_NEAR(box.GetMin()[i], low.Coord(i + 1) / 25.4, tolerance) << i;
        EXPECT_NEAR(box.GetMax()[i], high.Coord(i + 1) / 25.4, tolerance) << i;
    }

    // An attribute set on the model must travel with a copy of it.
    m_frame->Cad().m_pCadModel->SetLongAttribute(10001, 77);
    IwBrep* copy = nullptr;
    ASSERT_EQ(m_frame->Cad().m_pCadModel->Copy(copy), IW_SUCCESS);
    long value = 0;
    EXPECT_TRUE(copy->GetLongAttribute(10001, value));
    EXPECT_EQ(value, 77);
    // The copy belongs to the caller, apart from the model that the frame holds.
    delete copy;

    // Without this the second import would join the first model and double its faces.
    m_frame->ClearCadData();
    EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    const std::vector<FaceInfo> second = Faces(*m_frame->Cad().m_pCadModel);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compares by index, so the same faces in another order would fail.
        EXPECT_EQ(second[i].kind, first[i].kind) << i;
        // The distances of both corners add up to less than 1e-9, so neither corner may have
        // moved.
        EXPECT_LT(second[i].low.Distance(first[i].low) + second[i].high.Distance(first[i].high), 1e-9) << i;
    }
}

// Every declared unit gives true inches; no unit declared leaves the numbers as they are.
TEST_F(CadImportTest, TheBoxImportsAtItsTrueSizeInInches) {
    struct Case {
        const char* fileUnit;
        double scale;  // of the box's numbers
    };
    // The box is 10 x 20 x 30 mm whatever unit the file is written in, so every declared unit
    // gives the same inches: 10 / 25.4, about 0.394. Without a unit the 10 stays 10.
    const Case cases[] = {{"MM", 1 / 25.4}, {"CM", 1 / 25.4}, {"FT", 1 / 25.4}, {"IN", 1 / 25.4}, {nullptr, 1.0}};
    const double size[3] = {10, 20, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileUnit ? c.fileUnit : "no unit");
        const CString file = TestFile("box.igs");
        ASSERT_TRUE(WriteIgesTestShape(file, MakeTestBox(), "MM", c.fileUnit));
        // Drops the box of the case before, which would otherwise stay in the model beside the new
        // one.
        m_frame->ClearCadData();
        CString path = file;
        ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
        const IwExtent3d box = BoxOf(*m_frame->Cad().m_pCadModel);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(box.GetSize()[i], size[i] * c.scale, 1e-6 * size[i]) << i;
    }
    // A second file joins the model without scaling the first again.
    CString path = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", "MM"));
    m_frame->ClearCadData();
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    // Two boxes of 6 faces each: outside an automatic run an import adds to the model that is
    // there.
    EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 12u);
    // The two boxes coincide, so the joined model is as high as one of them: 30 / 25.4, about
    // 1.181.
    EXPECT_NEAR(BoxOf(*m_frame->Cad().m_pCadModel).GetSize()[2], 30 / 25.4, 1e-6);
}

TEST_F(CadImportTest, LooseCurvesMakeOneWireBrepWithAnEdgePerCurve) {
    const CString file = TestFile("curves.igs");
    // Two separate segments and a full circle, none touching a surface. The circle is closed but
    // still has to come out as one edge.
    const std::vector<Handle(Geom_Curve)> curves = {
        Handle(Geom_Curve)(GC_MakeSegment(gp_Pnt(0, 0, 0), gp_Pnt(10, 1, 1)).Value()),
        Handle(Geom_Curve)(GC_MakeSegment(gp_Pnt(0, 5, 0), gp_Pnt(2, 5, 0)).Value()),
        Handle(Geom_Curve)(GC_MakeCircle(gp_Ax2(gp_Pnt(3, 4, 5), gp::DZ()), 2.0).Value())};
    ASSERT_EQ(IgesWriteShapes(file, {}, curves, {}), kHwSuccess);
    CString path = file;
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    IwTArray<IwEdge*> wires;
    // Wire edges belong to no face, which is why the model must also show no faces at all.
    m_frame->Cad().m_pCadModel->GetWireEdges(wires);
    EXPECT_EQ(wires.GetSize(), 3u);
    EXPECT_TRUE(Faces(*m_frame->Cad().m_pCadModel).empty());
    // Both lists must be empty again once their contents have gone into the model.
    EXPECT_EQ(m_frame->Cad().m_ImportCurves.GetSize() + m_frame->Cad().m_ImportBreps.GetSize(), 0u);
}

// Goes through the three ways out of the question: another file is located, the file dialog is
// cancelled, or the search is declined. Each has its own return value.
TEST_F(CadImportTest, AMissingFileIsLocatedOrGivenUp) {
    const CString missing = TestFile("moved.igs");
    {
        DialogAnswers answers({m_bearing}, {IDYES});
        // std::ref lets the scope work on this very object; with a copy the messages and counts
        // would be lost to the checks below. The answers are declared first, so they outlive the
        // scope.
        CModalResponderScope scope(std::ref(answers));
        CString path = missing;
        // A located file is reported by 2576 rather than kHwSuccess, though the model is loaded;
        // the path then holds the file that was really read.
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), 2576);
        EXPECT_EQ(path, CString(m_bearing));
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0], "Locate the file or path for " + missing);
        EXPECT_NE(m_frame->Cad().m_pCadModel, nullptr);
    }
    // The first block loaded the bearing. It has to go, as the last checks want to find that the
    // two failures left no model.
    m_frame->ClearCadData();
    {
        // Yes to the question, then the empty path cancels the file dialog: 2003, and the caller's
        // path stays as it was.
        DialogAnswers answers({""}, {IDYES});
        CModalResponderScope scope(std::ref(answers));
        CString path = missing;
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), 2003);
        EXPECT_EQ(path, missing);
    }
    {
        DialogAnswers answers({}, {IDNO});
        CModalResponderScope scope(std::ref(answers));
        CString path = missing;
        // No to the question ends it before a file dialog opens.
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), 0);
        EXPECT_EQ(answers.fileDialogs, 0);
    }
    EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
}

TEST_F(CadImportTest, TheCommandRefusesASecondImport) {
    // A nonzero step id alone makes the command refuse; no model is loaded here. ImportIgesModel()
    // itself does take a second file.
    m_frame->m_GraphicWin.m_nCadStepId = 12;
    DialogAnswers answers;
    CModalResponderScope scope(std::ref(answers));
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], "Only 1 Iges file can be opened at a time !");
    // The refusal comes before the operator is asked for a file.
    EXPECT_EQ(answers.fileDialogs, 0);
}

TEST_F(CadImportTest, ADamagedFileShowsTheReadErrorAndChangesNothing) {
    CString box = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(box, MakeTestBox(), "MM", "MM"));
    // Called directly, so m_nCadStepId stays 0 and the command below is not refused, while there
    // is a model that the failures must leave alone.
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(box), kHwSuccess);
    const std::size_t faces = Faces(*m_frame->Cad().m_pCadModel).size();
    std::ifstream in(m_bearing, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string noise(20000, '\0');
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& c : noise) c = char(random());
    std::string miscounted = whole;
    // Finds the start of the last line. The search begins before the final line break: in
    // "ab\ncd\n" it starts at 4, finds the break at 2, and the last line starts at 3. The file has
    // to end in a single line break.
    const std::size_t terminate = whole.rfind('\n', whole.size() - 2) + 1;
    // Columns 9 to 16 of the terminate record hold the G section's count. The new text is 8
    // characters as well, so the record keeps its width and only the count is wrong.
    miscounted.replace(terminate + 8, 8, "G      9");
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // null where any reason will do
    };
    const Case cases[] = {{"truncated.igs", whole.substr(0, whole.size() / 3), nullptr},
                          {"noise.igs", noise, nullptr},
                          {"miscounted.igs", miscounted, "the terminate record does not count the G section"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(TestFile(c.name), std::ios::binary) << c.bytes;
        const int steps = StepCount(*m_frame);
        // Two answers for two boxes: the reason first, then the general read error.
        DialogAnswers answers({TestFile(c.name)}, {IDYES, IDYES});
        CModalResponderScope scope(std::ref(answers));
        ChooseImportIges();
        ASSERT_EQ(answers.messages.size(), 2u);
        const CString first = "There were no Surface / Curves in the CAD file.\n" + TestFile(c.name) + ": ";
        // Only the beginning is compared, since the wording of the reason is left open for the
        // truncated file and the noise.
        EXPECT_EQ(answers.messages[0].substr(0, first.size()), first);
        EXPECT_GT(answers.messages[0].size(), first.size()) << "the reason follows the file's name";
        if (c.reason) {
            EXPECT_EQ(answers.messages[0], first + c.reason);
        }
        EXPECT_EQ(answers.messages[1], "NOT ABLE TO READ FILE - UNKNOWN ERROR!");
        // A failed import records no step, leaves the step id at 0 and keeps the box loaded
        // before.
        EXPECT_EQ(StepCount(*m_frame), steps);
        EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, 0);
        EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), faces);
    }
}

// A readable file that gives nothing to take says what it holds and why, naming the file, and nothing changes.
TEST_F(CadImportTest, AFileWithNothingToTakeSaysWhatItHoldsAndWhy) {
    const CString points = TestFile("points.igs"), blanked = TestFile("blanked.igs");
    // Only the point list is filled, so the file reads well but has no curve or surface.
    ASSERT_EQ(IgesWriteShapes(points, {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3), gp_Pnt(2, 2, 2)}, {}, {}), kHwSuccess);
    ASSERT_TRUE(WriteIgesTestShape(blanked, MakeTestBox(), "MM", "MM"));
    {
        // Every independent entity blanked: the first directory record's status begins with the blank flag.
        std::ifstream in(blanked, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, line, out;
        std::istringstream lines(text);
        // An entity has two directory records in a row, both with D in column 73. The flag flips
        // on these records only, so it is true on the first of each pair.
        for (bool first = true; std::getline(lines, line);) {
            if (line.size() >= 73 && line[72] == 'D') {
                // Columns 65 to 72 hold the status: the blank flag in the first two digits, the
                // dependency in the next two. For an independent entity 00000000 becomes 01000000;
                // dependent ones stay as they are.
                if (first && line.compare(66, 2, "00") == 0) line.replace(64, 2, "01");
                first = !first;
            }
            // getline() drops the line break, so it is put back.
            out += line + "\n";
        }
        std::ofstream(blanked, std::ios::binary | std::ios::trunc) << out;
    }
    const std::pair<CString, const char*> cases[] = {
        {points, "the file holds 3 points: points are not taken"},
        {blanked, "the file holds 6 surfaces, all blanked: blanked entities are left out"}};
    for (const auto& [file, says] : cases) {
        SCOPED_TRACE(file);
        const int steps = StepCount(*m_frame);
        DialogAnswers answers({file});
        CModalResponderScope scope(std::ref(answers));
        ChooseImportIges();
        // A damaged file brings two boxes; a readable one without usable content brings only the
        // one that explains it.
        ASSERT_EQ(answers.messages.size(), 1u) << "no unknown error follows";
        EXPECT_EQ(answers.messages[0], "There were no Surface / Curves in the CAD file.\n" + file + ": " + says);
        EXPECT_EQ(StepCount(*m_frame), steps);
        EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, 0);
        EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
    }
}

// As the operator does it: the menu's command, the file dialog, the busy box, the recorded step.
TEST_F(CadImportTest, TheImportCommandLoadsTheModelAndRecordsItsStep) {
    m_frame->Cad().m_nBusyDelayMs = 0;  // the box from the first stage on
    // GetMenuState() returns 0xFFFFFFFF for a command the menu lacks, so this checks that the
    // first submenu offers the import.
    EXPECT_NE(m_frame->GetMenu()->GetSubMenu(0)->GetMenuState(CCadPart::ID_IMPORT_IGES, MF_BYCOMMAND), 0xFFFFFFFFu);
    std::vector<std::pair<CString, CString>> shown;
    QTimer watch;
    // A timer of 0 ms fires whenever the event loop gets a turn, which during the import lets it
    // read the busy box. A text is kept only when it differs from the one before, so shown[0] is
    // what the box opened with.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (GenMsgBox* box = GenMsgBox::Current()) {
            CString title, text;
            box->GetDlgItemText(GenMsgBox::IDC_MESSAGE, title);
            box->GetDlgItemText(GenMsgBox::IDC_STATUS, text);
            if (shown.empty() || shown.back() != std::make_pair(title, text)) shown.emplace_back(title, text);
        }
    });
    watch.start(0);
    DialogAnswers answers({m_bearing}, {});
    CModalResponderScope scope(std::ref(answers));
    const int steps = StepCount(*m_frame);
    const CString importFolder = PathJoin(systemState.inspectionDir, "CAD Import/");
    // Must hold before the command runs, or the later check could not tell that the command made
    // the folder.
    ASSERT_FALSE(FolderExists(importFolder)) << "a fresh installation";
    // SendMessage() returns only when the import is over, so the timer can be stopped and the
    // results read straight away.
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    watch.stop();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(answers.initialFolder, importFolder);
    EXPECT_TRUE(FolderExists(importFolder)) << "made for the dialog to open in";
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    // Something was seen only if the import let the event loop run while the box was up.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].first, "Imported CAD Model <File Name: " + CString(m_bearing) + ">");
    EXPECT_EQ(shown[0].second, "Import an Iges file");
    ASSERT_EQ(StepCount(*m_frame), steps + 1);
    const ent_tp* step = m_frame->Document().GetProgramObject(1)->FindStep(950);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->method, 'I');
    // The graphics window keeps the step's unique id, not the 950 it is found by.
    EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, step->GetUniqueId());
}

// An import over before the busy box is due never shows it, nor gives the event loop a turn for it; the
// model and its step come as with the box.
TEST_F(CadImportTest, AQuickImportShowsNoBusyBox) {
    // Sees the events of the whole application but counts only Show events of the busy box's own
    // window. Returning false passes every event on.
    struct ShowCounter : QObject {
        int boxes = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && GenMsgBox::Current() && watched == GenMsgBox::Current()->GetSafeHwnd())
                ++boxes;
            return false;
        }
    } counter;
    const CString file = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(file, MakeTestBox(), "MM", "MM"));
    // An hour is far longer than the import takes, so the box is not due; with 0 it is due at
    // once. The second pass shows that the counter does notice a box.
    for (const int delay : {3600 * 1000, 0}) {
        SCOPED_TRACE(delay);
        m_frame->Cad().m_nBusyDelayMs = delay;
        m_frame->ClearCadData();
        // The first pass leaves its step's id here, and the command would refuse a second import.
        m_frame->m_GraphicWin.m_nCadStepId = 0;
        counter.boxes = 0;
        bool pumped = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { pumped = true; });
        qApp->installEventFilter(&counter);
        DialogAnswers answers({file}, {});
        CModalResponderScope scope(std::ref(answers));
        const int steps = StepCount(*m_frame);
        // ChooseImportIges() is not used here: it pumps the event loop after the command, which
        // would set pumped whatever the import did.
        QAction* item = MenuBarItem(m_frame, {"&File", "&Import", "&IGES"});
        ASSERT_NE(item, nullptr);
        watch.start(0);
        item->trigger();
        watch.stop();
        qApp->removeEventFilter(&counter);
        EXPECT_TRUE(answers.messages.empty());
        ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
        EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 6u);
        EXPECT_EQ(StepCount(*m_frame), steps + 1);
        EXPECT_EQ(GenMsgBox::Current(), nullptr);
        EXPECT_EQ(counter.boxes, delay > 0 ? 0 : 1);
        // With a delay of 0 the box needs turns of the loop to be drawn, so pumped is checked only
        // for the long delay.
        if (delay > 0) {
            EXPECT_FALSE(pumped) << "nothing waited on the event loop during the import";
        }
    }
}

// Undo of the import step frees the model and lets go of it everywhere: another file may be imported.
TEST_F(CadImportTest, UndoingTheImportFreesTheModelAndAnotherMayBeImported) {
    // One path for each of the two imports.
    DialogAnswers answers({m_bearing, m_bearing}, {});
    CModalResponderScope scope(std::ref(answers));
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    // Counted after the first import: undo takes it to steps - 1, and the second import brings it
    // back to steps.
    const int steps = StepCount(*m_frame);
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "&Undo"));
    EXPECT_EQ(StepCount(*m_frame), steps - 1);
    EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_TRUE(m_frame->m_GraphicWin.m_CadBreps.empty()) << "nothing points into the freed model";
    // The id has to be 0 again, or the second import would be refused.
    EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, 0);
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_NE(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(StepCount(*m_frame), steps);
}

// A folder that cannot be made (a file stands in its way) leaves the dialog in the inspection folder.
TEST_F(CadImportTest, TheDialogFallsBackToTheInspectionFolder) {
    const CString blocker = TestFile("blocker");
    std::ofstream(blocker) << "a file";
    // The configured folder lies below a plain file, so it cannot be created. The setting has to
    // be written before the command reads it.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default CAD Import Dir", PathJoin(blocker, "CAD/").c_str());
    // The dialog is cancelled; only the folder it started in matters.
    DialogAnswers answers({""}, {});
    CModalResponderScope scope(std::ref(answers));
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    EXPECT_EQ(answers.fileDialogs, 1);
    EXPECT_EQ(answers.initialFolder, systemState.inspectionDir);
}

// Fixed 80-column records without line breaks, as some CAD systems write them.
TEST_F(CadImportTest, AFileWithoutLineBreaksImportsAsWithThem) {
    const CString file = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(file, MakeTestBox(), "MM", "MM"));
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        // Reads byte by byte and drops the line breaks, leaving the records end to end, to be told
        // apart by their width alone.
        for (char c; in.get(c);)
            if (c != '\n') bytes += c;
    }
    const CString fixed = TestFile("fixed.igs");
    std::ofstream(fixed, std::ios::binary) << bytes;
    CString path = fixed;
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 6u);
    // The right height in inches shows that the declared unit was read from the joined records
    // too: 30 mm is about 1.181.
    EXPECT_NEAR(BoxOf(*m_frame->Cad().m_pCadModel).GetSize()[2], 30 / 25.4, 1e-6);
}

// The operator sees the import as the step's row: its number, then the file it loaded.
TEST_F(CadImportTest, TheImportStepListsInTheResultsAsItsFile) {
    DialogAnswers answers({m_bearing}, {});
    CModalResponderScope scope(std::ref(answers));
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
    const ent_tp* step = m_frame->Document().GetProgramObject(1)->FindStep(950);
    ASSERT_NE(step, nullptr);
    CString number = FormatString(" %d", int(step->featureNumber));
    // The number fills a column of 6: step 12 gives " 12" and three blanks. It must not be longer
    // than 6, as the subtraction is unsigned.
    number.append(6 - number.size(), ' ');
    const CString row = number + CString(m_bearing) + " ";
    auto rowsOfStep = [&] {
        const ResultWin& list = m_frame->m_ResultWin;
        std::vector<CString> rows;
        for (int i = 0; i < list.GetCount(); ++i) {
            // A row is tied to its step by the item data, kItemOffset plus the feature number, and
            // not by its text, so a wrong text still shows up in the comparison.
            if (int(list.GetItemData(i)) != ResultWin::kItemOffset + step->featureNumber) continue;
            CString text;
            list.GetText(i, text);
            rows.push_back(text);
        }
        return rows;
    };
    EXPECT_EQ(rowsOfStep(), std::vector<CString>{row}) << "added when the step is recorded";
    // With 0 as the last argument; the tests that want the model loaded again pass 1. One row must
    // remain, not a second beside the first.
    m_frame->FillResults(0, 1, 0);
    EXPECT_EQ(rowsOfStep(), std::vector<CString>{row}) << "and listed again by a refill";
}

TEST_F(CadImportTest, CancelOrEscDuringTheReadLeavesNoModelAndNoStep) {
    // The box has to be up from the start, as the timer below looks for its button.
    m_frame->Cad().m_nBusyDelayMs = 0;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        QTimer watch;
        bool sent = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            GenMsgBox* box = GenMsgBox::Current();
            auto* cancel = box ? box->GetSafeHwnd()->findChild<QPushButton*>("Cancel") : nullptr;
            // The timer keeps firing, so it waits for the box to appear and then acts just once.
            if (!cancel || sent) return;
            sent = true;
            // Esc goes to the main window, not to the box, and is handled when the event loop next
            // gets to it; the queue then deletes the event. The click acts at once.
            if (escape)
                QApplication::postEvent(m_frame->GetSafeHwnd(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            else
                cancel->click();
        });
        watch.start(0);
        DialogAnswers answers({m_bearing}, {});
        CModalResponderScope scope(std::ref(answers));
        const int steps = StepCount(*m_frame);
        const int lastCommand = m_frame->m_nLastCommand;
        ChooseImportIges();
        watch.stop();
        // Without this a read that ended before the cancel could go unnoticed.
        EXPECT_TRUE(sent);
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
        EXPECT_EQ(StepCount(*m_frame), steps);
        // A cancelled import does not count as the last command either.
        EXPECT_EQ(m_frame->m_nLastCommand, lastCommand);
        EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, 0);
        EXPECT_EQ(GenMsgBox::Current(), nullptr);
    }
}

TEST_F(CadImportTest, ANewInspectionEmptiesTheCadModel) {
    CString path = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", "MM"));
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    // Set by hand, as a direct import records no step; the new inspection has to reset it.
    m_frame->m_GraphicWin.m_nCadStepId = 3;
    const std::size_t objects = m_frame->Cad().m_pKernelContext->GetObjectCount();
    DialogAnswers answers({}, {IDNO});
    CModalResponderScope scope(std::ref(answers));
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, 0);
    // Fewer objects, not none: the context may hold others that do not belong to the model.
    EXPECT_LT(m_frame->Cad().m_pKernelContext->GetObjectCount(), objects)
        << "the model is freed with its context's objects";
}

// Opening a program replays its import step: the model loads and the step becomes the CAD step.
TEST_F(CadImportTest, ARefillOfTheResultsReplaysTheImportStep) {
    ent_tp* step = m_frame->Program().CreateCommandFeature(CCadPart::ID_IMPORT_IGES, 0.0, TestFile("box.igs"));
    ASSERT_NE(step, nullptr);
    CString path = TestFile("box.igs");
    // Written only after the step exists, so the model can come only from the refill that follows.
    ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", "MM"));
    m_frame->FillResults(0, 1, 1);
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 6u);
    EXPECT_EQ(m_frame->m_GraphicWin.m_nCadStepId, step->GetUniqueId());
}

// During an automatic run a failure returns at once, and each file replaces the model.
TEST_F(CadImportTest, AnAutomaticRunAsksNothingAndReplacesTheModel) {
    CString path = TestFile("box.igs");
    ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", "MM"));
    {
        // Ends the run whichever way the block is left, since an active run changes how later
        // imports behave.
        struct Run {
            explicit Run(CRunStatus& status) : status(status) { status.Start(1); }
            ~Run() { status.Clear(); }
            CRunStatus& status;
        } run(m_frame->Document().runStatus);
        CString missing = TestFile("moved.igs");
        // No responder is installed: the missing file must come back as an error without a
        // question.
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(missing), kHwFileNotFound);
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
        EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    }
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    // 6 faces after two imports of the box; outside a run the same two calls give 12.
    EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 6u);
}

TEST_F(CadImportTest, APathOfAnyLengthLoads) {
    // Folders are added until the path has at least 300 characters, beyond the 260 of MAX_PATH.
    std::filesystem::path folder(SystemFolder().c_str());
    while (folder.string().size() < 300) folder /= "a folder with a long name to make the path longer";
    std::filesystem::create_directories(folder);
    CString path = (folder / "box.igs").string();
    ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", "MM"));
    EXPECT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    // The path comes back whole, neither shortened nor replaced.
    EXPECT_EQ(path, CString((folder / "box.igs").string()));
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);

    // The step keeps the whole path, so the model loads again from it.
    m_frame->ClearCadData();
    m_frame->m_GraphicWin.m_nCadStepId = 0;
    {
        DialogAnswers answers({path}, {});
        CModalResponderScope scope(std::ref(answers));
        ChooseImportIges();
        EXPECT_TRUE(answers.messages.empty());
    }
    const ent_tp* step = m_frame->Document().GetProgramObject(1)->FindStep(950);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetStepFilePath(), path);
    // With the model gone, the refill can only load it from the path kept in the step.
    m_frame->ClearCadData();
    m_frame->FillResults(0, 1, 1);
    ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
    EXPECT_EQ(Faces(*m_frame->Cad().m_pCadModel).size(), 6u);
}

// The whisker analysis of the program's features sees the loaded model from the current system.
TEST_F(CadImportTest, TheProfileModelIsTheLoadedModelSeenFromTheCurrentSystem) {
    EXPECT_EQ(m_frame->Document().GetProfileModel(), nullptr);
    CString path = IgesTestFile("plate.igs").c_str();
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    const CProfileModel* model = m_frame->Document().GetProfileModel();
    ASSERT_NE(model, nullptr);
    // The profile model points at the frame's own model and holds no copy, so it must not be used
    // after ClearCadData().
    EXPECT_EQ(model->body, m_frame->Cad().m_pCadModel);
    // In slot 0 the current system is the machine's, so the model is not shifted.
    EXPECT_EQ(model->origin[2], 0.0);

    // Hits 0.5 above the plate's top face (z = 1) in the system 1 below the machine's: 1.5 above it.
    view_tp& lowered = PcsTable[9];
    // Slot 9 starts as a copy of slot 0, so the two systems differ only in the height of their
    // origin.
    lowered = PcsTable[0];
    lowered.origin[2] = -1.0;
    CurrentPcsSlot = 9;
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.CreateDataArray();
    const double band[3] = {2.0, -2.0, 0.0};
    plane.attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, band);
    plane.hits = new CObList;
    auto* hit = new hit_tp;
    hit->point[0] = 2.0;
    hit->point[1] = 1.5;
    // A hit is the centre of the stylus ball, so the radius is added to put the touching point at
    // 1.5.
    hit->point[2] = 1.5 + GetStylusRadius(plane.stylusId);
    plane.hits->AddTail(hit);
    double nearest[3], farthest[3], edges[kProfileCells];
    int bins[kProfileCells], counters[kProfileBands];
    const int analysed = plane.AnalyseCadDeviations(m_frame->Document(), nearest, farthest, kProfileCells, bins,
                                                    counters, edges);
    ASSERT_EQ(analysed, 1);
    // 1.5 / 0.5 is 3 cells on from cell 7, so the hit lands in cell 10. Seen from slot 0 the same
    // point would be 0.5 above the face, one cell on, so the cell shows which system was used.
    EXPECT_EQ(bins[7 + 3], 1) << "a deviation of 1.5 in cells of 0.5";
    // The current slot is shared state, so it goes back to 0 before the model is cleared.
    CurrentPcsSlot = 0;
    m_frame->ClearCadData();
    EXPECT_EQ(m_frame->Document().GetProfileModel(), nullptr);
}

// A scanned line over the plate's top face: "Build Vectors from the data cloud to the model." is offered
// on its row once the model is loaded, and the band, the analysis and its switches chosen in the dialog go
// to the line.
TEST_F(CadImportTest, BuildVectorsOnAScannedLineSetsItsBandAgainstTheLoadedModel) {
    const char* kItem = "Build Vectors from the data cloud to the model.";
    auto* line = new ent_tp;
    line->kind = kKindLine;
    line->methodId = 521;
    line->method = 'M';
    line->plane = '8';
    line->hits = new CObList;
    for (double x : {1.0, 2.0, 3.0}) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = 1.5;
        // The face is at z = 1 and the ball's centre one radius higher; the remaining 0.0005 is
        // the deviation, well inside the band of 0.002 set below.
        hit->point[2] = 1.0 + GetStylusRadius(line->stylusId) + 0.0005;
        line->hits->AddTail(hit);
    }
    // Takes the next free number and moves the document's counter on, so that no other feature
    // gets the same one.
    line->featureNumber = ++m_frame->Document().lastFeatureNumber;
    line->AssignUniqueId(m_frame->Document().runStatus.Active());
    ent_tp* added = m_frame->AddFeature(line);
    ASSERT_NE(added, nullptr);
    const auto noDialog = [](CModalRequest& r) -> INT_PTR { return r.defaultResult; };
    // The row does not offer the item yet, so the choice fails before a dialog opens.
    EXPECT_FALSE(ChooseFromResultRow(added, kItem, noDialog)) << "no model loaded";

    CString path = IgesTestFile("plate.igs").c_str();
    ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
    bool opened = false;
    EXPECT_TRUE(ChooseFromResultRow(added, kItem, [&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CProfileBand*>(r.window);
        // Requests from other windows get their default, so only the band's dialog is filled in.
        if (!dlg) return r.defaultResult;
        opened = true;
        // Only the upper limit is typed. The lower one is expected to follow as its mirror,
        // -0.002, which is checked below.
        dlg->SetDlgItemText(CProfileBand::IDC_UPPER, "0.002");
        PressButton(dlg, CProfileBand::IDC_ANALYSIS);
        PressButton(dlg, CProfileBand::IDC_SHOW_WHISKERS);
        // Pressed last, so that the limit and both switches are set when the dialog takes them
        // over.
        PressButton(dlg, IDOK);
        return IDOK;
    }));
    // The band checks below mean something only if the dialog really came up.
    EXPECT_TRUE(opened);
    const CDataArray& a = CDataArray::OrEmpty(added->attributes);
    double band[3] = {};
    ASSERT_TRUE(a.FindAttribVector(kKeyProfileBand, kKeyProfileBand, band));
    EXPECT_NEAR(band[0], 0.002, 1e-12);
    EXPECT_NEAR(band[1], -0.002, 1e-12);
    EXPECT_TRUE(a.HasAttrib(kKeyBandDisplayAnalysis));
    EXPECT_TRUE(a.HasAttrib(kKeyBandWhiskers));
}
