/*
 * Builds features in memory, exports them through the frame's CAD part to an IGES file, then reads
 * that file back and compares its shapes with positions worked out by hand. The fixture sets up a
 * rotated and shifted coordinate slot, and InSlot repeats that transform independently of the
 * exporter. Features go into the program's step list, a vector of flags picks which are written,
 * and dialogs are answered by a scoped responder so that no test waits for a user. The tests cover
 * placement, empty choices, failure and cancelling, and the reporting modes of cones.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <QApplication>
#include <QKeyEvent>
#include "apptest.h"
#include "framework/core/coll.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "platform/iges/igesshapes.h"
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <QWidget>

namespace {
constexpr std::int16_t kSlot = 9;

// The id serves as both feature number and unique id, and it is the index of the feature's flag in
// the vector given to Export. Ids here start at 1, so flag 0 matches no feature.
ent_tp* NewFeature(std::int16_t kind, int id) {
    auto* f = new ent_tp;
    f->kind = kind;
    f->method = 'M';
    f->featureNumber = id;
    f->uniqueId = id;
    f->pcsSlot = 0;
    return f;
}

// Creates the hit list on first use and appends to it, so repeated calls, as for the scan line,
// keep the hits in call order.
void AddHits(ent_tp& f, std::initializer_list<std::array<double, 3>> points) {
    if (!f.hits) f.hits = new CObList;
    for (const auto& p : points) {
        auto* hit = new hit_tp;
        std::memcpy(hit->point, p.data(), sizeof hit->point);
        f.hits->AddTail(hit);
    }
}

// Slot 9: origin (1, 1, 1), its X along machine Y and its Y along machine -X.
gp_Pnt InSlot(double x, double y, double z) { return gp_Pnt(y - 1, -(x - 1), z - 1); }
}  // namespace

class CadExportTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The slot table and its highest used index live outside the fixture, so both are kept
        // before being changed and put back in TearDown.
        m_saved = PcsTable[kSlot];
        m_savedHighest = HighestPcsSlot;
        view_tp& cs = PcsTable[kSlot];
        // Each row is one slot axis in machine coordinates. These values must agree with InSlot,
        // which has the same transform written out by hand.
        const double origin[3] = {1, 1, 1}, axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
        std::memcpy(cs.origin, origin, sizeof origin);
        std::memcpy(cs.axes, axes, sizeof axes);
        // Raises the highest slot to 9 if it is lower and leaves a larger value alone.
        HighestPcsSlot = std::max<std::int16_t>(HighestPcsSlot, kSlot);
        m_program = m_frame->Document().GetProgramObject(1);
        ASSERT_NE(m_program, nullptr);
    }
    void TearDown() override {
        PcsTable[kSlot] = m_saved;
        HighestPcsSlot = m_savedHighest;
        if (m_frame) Close();
        AppTest::TearDown();
    }
    // Point 1 at (3, 2, 1), circle 2 at (3, 4, 5) about Z of radius 2, plane 3 z = 5 with hits about (2, 2),
    // scan line 4 of a row of hits 0.1 apart along X, whose settings ask for splines across constant-Y
    // sections (grid 0.05, location filter 0.3), slot 5 with its mid point at (2, 2, 2).
    void AddFeatures() {
        ent_tp* point = NewFeature(kKindPoint, 1);
        const double p[3] = {3, 2, 1};
        std::memcpy(point->block.point.point, p, sizeof p);
        ent_tp* circle = NewFeature(kKindCircle, 2);
        const double centre[3] = {3, 4, 5}, z[3] = {0, 0, 1};
        std::memcpy(circle->block.circle.centre, centre, sizeof centre);
        std::memcpy(circle->block.circle.normal, z, sizeof z);
        circle->block.circle.radius = 2.0;
        ent_tp* plane = NewFeature(kKindPlane, 3);
        const double q[3] = {0, 0, 5};
        std::memcpy(plane->block.plane.point, q, sizeof q);
        std::memcpy(plane->block.plane.normal, z, sizeof z);
        // The corners average to (2, 2, 5), away from the plane's own point (0, 0, 5), so the test
        // can tell a face laid around the hits from one centred on that point.
        AddHits(*plane, {{{1, 1, 5}}, {{3, 1, 5}}, {{3, 3, 5}}, {{1, 3, 5}}});
        ent_tp* scan = NewFeature(kKindLine, 4);
        scan->methodId = 521;
        // Eleven hits from x = 0 to x = 1, all at y = 2, fall into a single constant-Y section,
        // which is why one spline is expected.
        for (int i = 0; i <= 10; ++i) AddHits(*scan, {{{0.1 * i, 2.0, 0.5}}});
        scan->attributes = new CDataArray;
        scan->attributes->SetAttribXYZ(1936, 0.05, 0.0, 1.0);
        scan->attributes->SetAttribXYZ(1937, 0.1, 0.3, 0.0);
        ent_tp* web = NewFeature(kKindSlot, 5);
        const double mid[3] = {2, 2, 2};
        std::memcpy(web->block.slot.centre, mid, sizeof mid);
        // The tests index the shapes they read back, so they rely on this order: the point comes
        // before the slot's mid point, and the circle before the scan's spline.
        for (ent_tp* f : {point, circle, plane, scan, web}) m_program->steps->AddTail(f);
    }
    // Returns the exporter's result, which the tests expect to be 1 for a written file and -1 for
    // a failed or cancelled one. An empty file name cancels the file dialog. Other modal requests
    // are accepted with IDOK, their text being collected when messages is given.
    int Export(const std::vector<int>& chosen, const CString& file, std::vector<CString>* messages = nullptr) {
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            if (auto* dialog = dynamic_cast<CFileDialog*>(request.window)) {
                if (file.IsEmpty()) return IDCANCEL;
                dialog->SetSelectedPaths({file});
                return IDOK;
            }
            if (messages) messages->push_back(request.text);
            return IDOK;
        });
        return m_frame->Cad().WriteIgesFile(CCadPart::ID_EXPORT_IGES, chosen.data(), int(chosen.size()), FALSE, kSlot);
    }
    CString TestFile(const char* name) const { return PathJoin(SystemFolder(), name); }

    MainObject* m_program = nullptr;
    view_tp m_saved;
    std::int16_t m_savedHighest = 0;
};

TEST_F(CadExportTest, ChosenFeaturesReadBackInTheSlotsCoordinates) {
    AddFeatures();
    IwContext* context = m_frame->Cad().m_pKernelContext.get();
    // Counted before the export so that the check below shows it left no objects behind in the
    // frame's shared kernel context.
    const std::size_t objects = context->GetObjectCount();
    const CString file = TestFile("export.igs");
    ASSERT_EQ(Export({0, 1, 1, 1, 1, 1}, file), 1);
    EXPECT_EQ(m_frame->Cad().m_pKernelContext.get(), context) << "the export has a context of its own";
    EXPECT_EQ(context->GetObjectCount(), objects);
    EXPECT_EQ(m_frame->Cad().m_ExportPoints.GetSize() + m_frame->Cad().m_ExportCurves.GetSize() +
                  m_frame->Cad().m_ExportSurfaces.GetSize(),
              0u);

    IgesShapes shapes;
    ASSERT_EQ(IgesReadShapes(file, shapes), kHwSuccess);
    EXPECT_EQ(shapes.unit, kHwUnitInch);
    ASSERT_EQ(shapes.points.size(), 2u);
    EXPECT_LT(shapes.points[0].Distance(InSlot(3, 2, 1)), 1e-9);
    EXPECT_LT(shapes.points[1].Distance(InSlot(2, 2, 2)), 1e-9);
    ASSERT_EQ(shapes.curves.size(), 2u) << "the circle and the scan's one spline";
    // The spline runs through the hits moved into the slot once.
    const IgesShapes::Curve& spline = shapes.curves[1];
    // The first hit (0, 2, 0.5) belongs at (1, 1, -0.5) in the slot. Transforming it a second time
    // would give (0, 0, -1.5), well outside the tolerance.
    for (int i = 0; i <= 10; ++i) {
        GeomAPI_ProjectPointOnCurve onCurve(InSlot(0.1 * i, 2.0, 0.5), spline.curve, spline.first, spline.last);
        // LowerDistance throws when no projection was found, so the count is asserted first.
        ASSERT_GT(onCurve.NbPoints(), 0) << i;
        EXPECT_LT(onCurve.LowerDistance(), 1e-7) << i;
    }
    const IgesShapes::Curve& circle = shapes.curves[0];
    // Samples at fractions of the curve's own range need no knowledge of its start angle. Being 2
    // from the centre (3, -2, 4) and at z = 4 puts each sample on the expected circle.
    for (double t : {0.0, 0.3, 0.7}) {
        const gp_Pnt p = circle.curve->Value(circle.first + t * (circle.last - circle.first));
        EXPECT_NEAR(p.Distance(InSlot(3, 4, 5)), 2.0, 1e-6) << t;
        EXPECT_NEAR(p.Z(), InSlot(3, 4, 5).Z(), 1e-9) << t;
    }
    int faces = 0;
    Bnd_Box box;
    for (const TopoDS_Shape& body : shapes.bodies)
        for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next(), ++faces) BRepBndLib::Add(e.Current(), box);
    // Asking a void box for its corners throws, so the face count is asserted before the box is
    // used.
    ASSERT_EQ(faces, 1);
    const gp_Pnt centre = InSlot(2, 2, 5);
    // Compares the middle of the box, (1, -1, 4) in the slot, because a tolerance gap widens the
    // box equally on opposite sides and leaves its middle in place.
    EXPECT_LT(gp_Pnt((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2).Distance(centre), 1e-6);
}

TEST_F(CadExportTest, NothingChosenStillWritesAFileThatReadsBackEmpty) {
    AddFeatures();
    const CString file = TestFile("none.igs");
    ASSERT_EQ(Export({0, 0, 0, 0, 0}, file), 1);
    IgesShapes shapes;
    ASSERT_EQ(IgesReadShapes(file, shapes), kHwSuccess);
    EXPECT_TRUE(shapes.points.empty() && shapes.curves.empty() && shapes.bodies.empty());
    // A scan not chosen adds nothing, not even its curves; the slot's id lies beyond the chosen flags.
    ASSERT_EQ(Export({0, 1, 0, 0, 0}, file), 1);
    ASSERT_EQ(IgesReadShapes(file, shapes), kHwSuccess);
    EXPECT_EQ(shapes.points.size(), 1u);
    EXPECT_TRUE(shapes.curves.empty());
}

TEST_F(CadExportTest, AFailedWriteSaysSoAndACancelLeavesNoFile) {
    AddFeatures();
    std::vector<CString> messages;
    // The test creates no "missing" folder, so the file cannot be opened for writing. The result
    // must be -1 with exactly one message.
    EXPECT_EQ(Export({0, 1, 1, 1, 1}, TestFile("missing/out.igs"), &messages), -1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Did not write a successful IGES file");
    EXPECT_EQ(Export({0, 1}, ""), -1) << "the file choice cancelled";

    const CString file = TestFile("cancelled.igs");
    // Export runs synchronously, so the Escape key is posted beforehand and waits in the queue
    // until events are processed. Qt takes ownership of a posted event and deletes it.
    QApplication::postEvent(m_frame->GetSafeHwnd(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(Export({0, 1, 1, 1, 1}, file), -1);
    EXPECT_FALSE(std::filesystem::exists(file.c_str()));
}

// Cones by their reporting mode: the circle at an offset, the apex as a point, the circle at the reference
// point with the cone's surface; a mode beyond these exports nothing. The cone narrows from radius 1 at
// (0, 0, 0) to 0.5 at (0, 0, 2).
TEST_F(CadExportTest, ConesExportTheGeometryOfTheirReportingMode) {
    struct Case {
        int mode;
        // The number of shapes of each sort expected in the file read back.
        std::size_t points, curves, faces;
        double z, radius;  // of the circle, or the apex's z
    };
    // The radius falls by 0.25 per unit of z. At offset 1 it is 1 - 0.25 = 0.75, and it reaches
    // zero at z = 1 / 0.25 = 4, the apex. Mode 0 keeps the start circle of radius 1 and adds one
    // face.
    const Case cases[] = {{1, 0, 1, 0, 1.0, 0.75}, {3, 1, 0, 0, 4.0, 0.0}, {0, 0, 1, 1, 0.0, 1.0}, {4, 0, 0, 0, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m_program->DeleteFeatures();  // and its step list
        // DeleteFeatures drops the list too, so each case needs a new one before its cone is added
        // as the only feature.
        m_program->steps = new CObList;
        ent_tp* cone = NewFeature(kKindCone, 1);
        ConeBlock& b = cone->block.cone;
        const double start[3] = {0, 0, 0}, end[3] = {0, 0, 2};
        std::memcpy(b.axisStart, start, sizeof start);
        std::memcpy(b.axisEnd, end, sizeof end);
        b.radius1 = 1.0;
        b.radius2 = 0.5;
        // The full angle in degrees, kept consistent with the radii: the half angle has tangent (1
        // - 0.5) / 2 = 0.25, giving about 28.07 in all.
        b.coneAngle = 2 * std::atan(0.25) * 180 / M_PI;
        b.coneMode = c.mode;
        b.coneOffset = 1.0;
        m_program->steps->AddTail(cone);
        const CString file = TestFile("cone.igs");
        ASSERT_EQ(Export({0, 1}, file), 1);
        IgesShapes shapes;
        ASSERT_EQ(IgesReadShapes(file, shapes), kHwSuccess);
        // Sizes are asserted, not just expected, because the checks below index the first point or
        // curve.
        ASSERT_EQ(shapes.points.size(), c.points);
        ASSERT_EQ(shapes.curves.size(), c.curves);
        std::size_t faces = 0;
        for (const TopoDS_Shape& body : shapes.bodies)
            for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next()) ++faces;
        EXPECT_EQ(faces, c.faces);
        if (c.points) {
            EXPECT_LT(shapes.points[0].Distance(InSlot(0, 0, c.z)), 1e-9);
        }
        if (c.curves) {
            const gp_Pnt p = shapes.curves[0].curve->Value(shapes.curves[0].first);
            EXPECT_NEAR(p.Distance(InSlot(0, 0, c.z)), c.radius, 1e-9);
            EXPECT_NEAR(p.Z(), InSlot(0, 0, c.z).Z(), 1e-9);
        }
    }
}
