/*
 * These tests check the unit tables and the reading and writing of IGES files as Open CASCADE
 * shapes. The fixture collects the text of every trace line, so a test can ask for a failure's
 * message as well as its status. Inputs are sample files, boxes written on the spot, and copies of
 * a sample changed byte by byte to damage it or to alter its line ends. Results are compared by
 * face counts and bounding boxes, against known sizes or against another read of the same
 * geometry.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include "framework/core/trace.h"
#include "igestestfiles.h"
#include "platform/iges/igesshapes.h"

namespace {
class IgesShapesTest : public IgesFolderTest {
protected:
    // The sink captures this and appends to m_trace, so TearDown takes it away again while the
    // fixture still exists; a trace line after that would otherwise reach a destroyed vector.
    void SetUp() override {
        IgesFolderTest::SetUp();
        AfxSetTraceSink([this](const char*, int, const std::string& text) { m_trace.push_back(text); });
    }
    void TearDown() override {
        AfxSetTraceSink(nullptr);
        IgesFolderTest::TearDown();
    }
    bool Traced(const std::string& part) const {
        for (const std::string& line : m_trace)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> m_trace;
};

// The two false arguments leave out triangulation and shape tolerances, so the box follows the
// geometry itself. Boxes widened by tolerances would be too coarse for the 1e-6 and 1e-9
// comparisons of the tests.
Bnd_Box BoxOf(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    return box;
}

// All bodies go into one compound to get a single box around them. With no bodies the box stays
// void, and asking a void Bnd_Box for its corners throws.
Bnd_Box BoxOf(const IgesShapes& shapes) {
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (const TopoDS_Shape& body : shapes.bodies) builder.Add(all, body);
    return BoxOf(all);
}

int FaceCount(const std::vector<TopoDS_Shape>& shapes) {
    int n = 0;
    for (const TopoDS_Shape& s : shapes)
        for (TopExp_Explorer e(s, TopAbs_FACE); e.More(); e.Next()) ++n;
    return n;
}

// Expects one corner at the origin and the other at size times scale. The tolerance follows the
// length of each axis: 30 at a scale of 1/25.4 must come as 1.1811 within about 1.2e-6. An axis of
// size zero would leave no tolerance.
void ExpectBox(const IgesShapes& shapes, const double size[3], double scale) {
    double lo[3], hi[3];
    BoxOf(shapes).Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], 0.0, 1e-6 * size[i] * scale) << "axis " << i;
        EXPECT_NEAR(hi[i], size[i] * scale, 1e-6 * size[i] * scale) << "axis " << i;
    }
}

// Binary mode keeps CR and LF as given, which the tests of line ends and columns depend on. The
// stream is a temporary, so the file is flushed and closed when the statement ends and can be read
// at once.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(IgesUnitsTest, UnitFlagsAndNamesGiveTheKitsCodes) {
    struct Case {
        int flag;
        const char* name;
        int unit;
    };
    // Beyond the plain flags, the rows cover flag 3 with lower case, padded, unknown and null
    // names, and flags outside 1 to 11. The last row shows that a name does not rescue a bad flag:
    // -1 with "MM" is still kHwUnitOther.
    const Case cases[] = {
        {1, "", kHwUnitInch},      {2, "MM", kHwUnitMillimeter}, {4, "", kHwUnitFoot},       {5, "", kHwUnitMile},
        {6, "", kHwUnitMeter},     {7, "", kHwUnitKilometer},    {8, "", kHwUnitMil},        {9, "", kHwUnitMicron},
        {10, "", kHwUnitCentimeter}, {11, "", kHwUnitMicroinch}, {3, "mm", kHwUnitMillimeter}, {3, " IN ", kHwUnitInch},
        {3, "FT", kHwUnitFoot},    {3, "UIN", kHwUnitMicroinch}, {3, "furlong", kHwUnitOther}, {3, nullptr, kHwUnitOther},
        {0, "", kHwUnitOther},     {12, "", kHwUnitOther},       {-1, "MM", kHwUnitOther},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HwUnitFromIgesFlag(c.flag, c.name), c.unit) << c.flag << " " << (c.name ? c.name : "null");
        // The way back never yields flag 3, so the empty name does no harm: flag 3 with "mm" gives
        // code 1, code 1 gives flag 2, and flag 2 gives code 1 again.
        if (c.unit != kHwUnitOther) {
            EXPECT_EQ(HwUnitFromIgesFlag(HwIgesFlagFromUnit(c.unit), ""), c.unit);
        }
    }
    for (int unit = 0; unit <= kHwUnitOther; ++unit)
        EXPECT_EQ(HwIsMetricUnit(unit), unit == 1 || unit == 4 || unit == 5 || unit == 7 || unit == 8) << unit;
}

TEST_F(IgesShapesTest, BearingReadsAllTheFacesOpenCascadeFindsTwiceInOneOrder) {
    const std::string path = IgesTestFile("bearing.iges");
    ASSERT_FALSE(path.empty());
    // Init comes first because it registers the translator's parameters; SetCVal has no effect on
    // a parameter that does not exist yet. The plain Open CASCADE reader then supplies the face
    // count to compare with.
    IGESControl_Controller::Init();
    Interface_Static::SetCVal("xstep.cascade.unit", "MM");
    IGESControl_Reader own;
    ASSERT_EQ(own.ReadFile(path.c_str()), IFSelect_RetDone);
    own.TransferRoots();
    std::vector<TopoDS_Shape> ownShapes;
    // Open CASCADE numbers the shapes from 1 up to and including NbShapes.
    for (int i = 1; i <= own.NbShapes(); ++i) ownShapes.push_back(own.Shape(i));

    IgesShapes first, second;
    ASSERT_EQ(IgesReadShapes(path, first), kHwSuccess);
    ASSERT_EQ(IgesReadShapes(path, second), kHwSuccess);
    EXPECT_EQ(first.unit, kHwUnitMillimeter);
    const int faces = FaceCount(first.bodies);
    EXPECT_GT(faces, 0);
    EXPECT_EQ(faces, FaceCount(ownShapes));
    EXPECT_EQ(FaceCount(second.bodies), faces);
    ASSERT_EQ(first.bodies.size(), second.bodies.size());
    for (std::size_t b = 0; b < first.bodies.size(); ++b) {
        TopExp_Explorer e1(first.bodies[b], TopAbs_FACE), e2(second.bodies[b], TopAbs_FACE);
        // Both bodies are walked in step and the loop ends with the shorter one, so a lost face is
        // left to the count checks above. Surface type and box corners must agree at each index,
        // which makes the order of the faces part of the test.
        for (int index = 0; e1.More() && e2.More(); e1.Next(), e2.Next(), ++index) {
            EXPECT_EQ(BRepAdaptor_Surface(TopoDS::Face(e1.Current())).GetType(),
                      BRepAdaptor_Surface(TopoDS::Face(e2.Current())).GetType()) << index;
            EXPECT_LT(BoxOf(e1.Current()).CornerMin().Distance(BoxOf(e2.Current()).CornerMin()), 1e-9) << index;
            EXPECT_LT(BoxOf(e1.Current()).CornerMax().Distance(BoxOf(e2.Current()).CornerMax()), 1e-9) << index;
        }
    }
    // No kit code is -1, so a call that left the unit untouched would show.
    int unit = -1;
    EXPECT_EQ(IgesReadUnit(path, unit), kHwSuccess);
    EXPECT_EQ(unit, kHwUnitMillimeter);
}

// The reader gives millimetres for a metric file and inches for every other unit.
TEST_F(IgesShapesTest, TheBoxComesInTheWorkingUnitOfItsDeclaredUnit) {
    struct Case {
        const char* fileUnit;
        int unit;
        double scale;  // of the box's millimetre numbers
    };
    // The box is 10 by 20 by 30 mm in each case and only the declared unit changes. Metric files
    // keep those numbers, while feet, inches and mils all come in inches: 10 becomes 0.3937 for
    // each of the three. The row without a unit expects kHwUnitOther and the numbers unchanged.
    const Case cases[] = {
        {"MM", kHwUnitMillimeter, 1.0},   {"CM", kHwUnitCentimeter, 1.0}, {"M", kHwUnitMeter, 1.0},
        {"FT", kHwUnitFoot, 1.0 / 25.4},  {"IN", kHwUnitInch, 1.0 / 25.4}, {"MIL", kHwUnitMil, 1.0 / 25.4},
        {nullptr, kHwUnitOther, 1.0},
    };
    const double size[3] = {10.0, 20.0, 30.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileUnit ? c.fileUnit : "no unit");
        const std::string path = Path("box.igs");
        ASSERT_TRUE(WriteIgesTestShape(path, MakeTestBox(), "MM", c.fileUnit));
        int unit = -1;
        EXPECT_EQ(IgesReadUnit(path, unit), kHwSuccess);
        EXPECT_EQ(unit, c.unit);
        IgesShapes shapes;
        ASSERT_EQ(IgesReadShapes(path, shapes), kHwSuccess);
        EXPECT_EQ(shapes.unit, c.unit);
        EXPECT_EQ(FaceCount(shapes.bodies), 6);
        ExpectBox(shapes, size, c.scale);
    }
}

TEST_F(IgesShapesTest, PointsCurvesAndSurfacesWrittenInInchesReadBack) {
    const std::string path = Path("written.igs");
    const std::vector<gp_Pnt> points = {gp_Pnt(1.0, 2.0, 3.0)};
    const std::vector<Handle(Geom_Curve)> curves = {
        Handle(Geom_Curve)(GC_MakeSegment(gp_Pnt(0, 0, 0), gp_Pnt(10, 1, 1)).Value()),
        Handle(Geom_Curve)(GC_MakeCircle(gp_Ax2(gp_Pnt(3, 4, 5), gp::DZ()), 2.0).Value())};
    const std::vector<Handle(Geom_Surface)> surfaces = {
        new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 5), gp::DZ())), 0.0, 2.0, 0.0, 3.0)};
    ASSERT_EQ(IgesWriteShapes(path, points, curves, surfaces), kHwSuccess);
    // A finished write must not leave a file with the ".tmp" ending beside the real one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    int unit = -1;
    EXPECT_EQ(IgesReadUnit(path, unit), kHwSuccess);
    EXPECT_EQ(unit, kHwUnitInch);
    IgesShapes shapes;
    ASSERT_EQ(IgesReadShapes(path, shapes), kHwSuccess);
    ASSERT_EQ(shapes.points.size(), 1u);
    EXPECT_LT(shapes.points[0].Distance(points[0]), 1e-9);
    ASSERT_EQ(shapes.curves.size(), 2u);
    // The curves are expected in the order in which they were written, the segment first. Its
    // value at the end of its range must be the segment's end point.
    EXPECT_LT(shapes.curves[0].curve->Value(shapes.curves[0].last).Distance(gp_Pnt(10, 1, 1)), 1e-9);
    // A full circle has to keep a range of one whole turn, wherever that range starts.
    EXPECT_NEAR(shapes.curves[1].last - shapes.curves[1].first, 2 * M_PI, 1e-9);
    EXPECT_EQ(FaceCount(shapes.bodies), 1);
    const double size[3] = {2.0, 3.0, 0.0};
    double lo[3], hi[3];
    BoxOf(shapes).Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    // In x and y only the extents of the 2 by 3 patch are checked, not its place; its height of 5
    // is checked on its own below.
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(hi[i] - lo[i], size[i], 1e-6);
    EXPECT_NEAR(lo[2], 5.0, 1e-6);

    const std::string empty = Path("empty.igs");
    // A file without entities is valid, and reading it is a success with nothing in it. The shapes
    // variable still holds the results of the read before, so this also shows that a read clears
    // its output.
    ASSERT_EQ(IgesWriteShapes(empty, {}, {}, {}), kHwSuccess);
    ASSERT_EQ(IgesReadShapes(empty, shapes), kHwSuccess);
    EXPECT_TRUE(shapes.bodies.empty() && shapes.curves.empty() && shapes.points.empty());
}

TEST_F(IgesShapesTest, AFailedWriteLeavesNoFileAndSaysSo) {
    const std::string path = Path("no-such-folder/written.igs");
    // The parent folder is never created, so the file cannot be made; the status, the absent file
    // and the trace line are each checked.
    EXPECT_EQ(IgesWriteShapes(path, {gp_Pnt(1, 2, 3)}, {}, {}), kHwWriteFailed);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Traced("was not written"));
}

TEST_F(IgesShapesTest, MissingDamagedAndRandomFilesGiveAStatusAndATrace) {
    IgesShapes shapes;
    int unit = -1;
    EXPECT_EQ(IgesReadShapes(Path("missing.igs"), shapes), kHwFileNotFound);
    EXPECT_EQ(IgesReadUnit(Path("missing.igs"), unit), kHwFileNotFound);
    // A failed read of the unit must replace the -1 set above by kHwUnitOther.
    EXPECT_EQ(unit, kHwUnitOther);
    EXPECT_TRUE(Traced("missing.igs not found"));

    const std::string bearing = IgesTestFile("bearing.iges");
    ASSERT_FALSE(bearing.empty());
    const std::string whole = ReadBytes(bearing);
    // The fixed seed gives the same noise and the same garbling on every run, so a failure can be
    // repeated.
    std::mt19937 random(32);
    std::string noise(40000, '\0');
    for (char& c : noise) c = char(random());
    // From the middle of the file on, every seventh byte is replaced, except line feeds and the
    // last 200 bytes, which keep the end of the file whole. With 80 columns and a line feed to a
    // record, i % 81 is the column counted from 0: column 10 may change, while column 70 is left
    // alone.
    std::string garbled = whole;
    // The layout holds, the parameter data does not.
    for (std::size_t i = whole.size() / 2; i < whole.size() - 200; i += 7)
        if (garbled[i] != '\n' && (i % 81) < 64) garbled[i] = "0,;H.-9E"[random() % 8];
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated.igs", whole.substr(0, whole.size() / 2)},
        {"noise.igs", noise},
        {"empty.igs", ""},
        {"garbled.igs", garbled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line traced for an earlier case could satisfy the check of a later one.
        m_trace.clear();
        WriteBytes(Path(c.name), c.bytes);
        const int status = IgesReadShapes(Path(c.name), shapes);
        if (std::string(c.name) == "garbled.igs") {
            // Open CASCADE may make something of it; it must not fail silently or crash.
            EXPECT_TRUE(status == kHwSuccess || status == kHwFileDamaged) << status;
            continue;
        }
        EXPECT_EQ(status, kHwFileDamaged);
        // One shapes variable serves all the cases, so each failed read has to leave it without
        // bodies and curves.
        EXPECT_TRUE(shapes.bodies.empty() && shapes.curves.empty());
        EXPECT_TRUE(Traced(c.name)) << "no trace line names the file";
    }
    EXPECT_EQ(IgesReadUnit(Path("noise.igs"), unit), kHwFileDamaged);
}

TEST_F(IgesShapesTest, ATrackerStopsTheReadAndNothingComesBack) {
    // The callback lets the given number of calls pass and then asks for a stop: with 0 the first
    // call returns false, with 20 the twenty-first does. It captures this, so the object must
    // outlive the read that uses it.
    struct StopAfter {
        explicit StopAfter(int calls) : left(calls) {}
        HwProgressCallback Callback() {
            return [this](double fraction) {
                last = fraction;
                return --left >= 0;
            };
        }
        int left;
        double last = -1.0;
    };
    const std::string path = IgesTestFile("bearing.iges");
    ASSERT_FALSE(path.empty());
    IgesShapes shapes;
    StopAfter early(0);
    EXPECT_EQ(IgesReadShapes(path, shapes, early.Callback()), kHwReadCancelled);
    // The read has to report more than 20 times for this stop to take effect, so the test also
    // needs progress that is reported in fine enough steps.
    StopAfter during(20);
    EXPECT_EQ(IgesReadShapes(path, shapes, during.Callback()), kHwReadCancelled);
    EXPECT_TRUE(shapes.bodies.empty() && shapes.curves.empty());
    StopAfter never(1 << 30);
    EXPECT_EQ(IgesReadShapes(path, shapes, never.Callback()), kHwSuccess);
    // The last fraction seen must lie in the second half, which a read that reports only at its
    // start would miss.
    EXPECT_GT(never.last, 0.5);
}

// Other CAD systems end their 80-column records with CR LF, with a lone CR, or not at all.
TEST_F(IgesShapesTest, RecordsReadByTheirColumnsWhateverTheLineEnds) {
    const std::string plate = IgesTestFile("plate.igs");
    ASSERT_FALSE(plate.empty());
    IgesShapes own;
    ASSERT_EQ(IgesReadShapes(plate, own), kHwSuccess);
    const int faces = FaceCount(own.bodies);
    ASSERT_GT(faces, 0);
    const std::string whole = ReadBytes(plate);
    // Each line feed of the sample is replaced by the given end. With an empty one the records run
    // together, and only their fixed width tells where the next begins.
    const auto withEnds = [&](const std::string& end) {
        std::string out;
        for (char c : whole)
            if (c == '\n') out += end;
            else out += c;
        return out;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case adds a single line feed after the joined records, so the length of the file is
    // no longer a multiple of the record width.
    const Case cases[] = {{"crlf.igs", withEnds("\r\n")}, {"cr.igs", withEnds("\r")}, {"fixed.igs", withEnds("")},
                          {"fixed-lf-at-end.igs", withEnds("") + "\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), c.bytes);
        IgesShapes shapes;
        std::string why;
        ASSERT_EQ(IgesReadShapes(Path(c.name), shapes, nullptr, false, &why), kHwSuccess) << why;
        EXPECT_EQ(FaceCount(shapes.bodies), faces);
        EXPECT_LT(BoxOf(shapes).CornerMin().Distance(BoxOf(own).CornerMin()), 1e-9);
        EXPECT_LT(BoxOf(shapes).CornerMax().Distance(BoxOf(own).CornerMax()), 1e-9);
        int unit = -1;
        EXPECT_EQ(IgesReadUnit(Path(c.name), unit), kHwSuccess);
        EXPECT_EQ(unit, kHwUnitInch);
    }
}

TEST_F(IgesShapesTest, ADamagedFileSaysWhatIsWrongWithIt) {
    const std::string whole = ReadBytes(IgesTestFile("plate.igs"));
    ASSERT_FALSE(whole.empty());
    // The search starts one byte before the last, so it passes over the file's final line feed and
    // finds the one that ends the record before. One further is the first byte of the terminate
    // record.
    const std::size_t terminate = whole.rfind('\n', whole.size() - 2) + 1;
    std::string miscounted = whole;
    // The new text is eight characters long like the field it replaces, so the columns after it do
    // not move and only the count of the S section is wrong.
    miscounted.replace(terminate, 8, "S      2");
    std::string shortRecord = whole;
    // The short line goes in right after the first record and becomes the second, hence "record 2"
    // in the expected reason: records are counted from 1.
    shortRecord.insert(whole.find('\n') + 1, "too short\n");
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut.igs", whole.substr(0, terminate), "the file ends before its terminate record"},
        {"miscounted.igs", miscounted, "the terminate record does not count the S section"},
        {"short.igs", shortRecord, "record 2 is not an IGES record"},
        {"empty.igs", "", "the file has no global section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), c.bytes);
        IgesShapes shapes;
        std::string why;
        EXPECT_EQ(IgesReadShapes(Path(c.name), shapes, nullptr, false, &why), kHwFileDamaged);
        // The whole text is compared here, so rewording a reason in the reader means changing this
        // table with it.
        EXPECT_EQ(why, c.reason);
        EXPECT_TRUE(Traced(c.reason)) << "the trace has the reason too";
    }
}
