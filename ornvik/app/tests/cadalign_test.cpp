/*
 * Builds a part coordinate system from picked CAD faces, curves and points and checks the system,
 * the recorded steps and their repetition. A model is imported or made from a shape, a pick name
 * is put in the graphics window's selection, and a level, rotate or origin command reads it,
 * changes slot kCadPcsSlot of PcsTable and adds a step to the program. Those steps are then played
 * back through the CAD replay or dispatched as a run. The model has to be there before a selection
 * is made, because pick names are counted from its list of faces or curves. The PCS table, the
 * current slot, masterStep and the set-up window pointer are globals, which the fixture puts in
 * order around each test.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include "apptest.h"
#include "framework/gui/modal.h"
#include "operator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadalignselector.h"
#include "ornvik/graphics/cadpcssetup.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/cadreplay.h"
#include "platform/iges/hwiges.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwocc.h"

namespace {
// A pick name is the base plus the index in the model's list, counted from 0: the third face is
// 4002 and the first curve 10000.
constexpr int kFaceName = 4000, kCurveName = 10000;

void ExpectPoint(const double* actual, const IwVector3d& expected, double tolerance, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " " << i;
}

// Get copies the vector into a plain array, so that both forms share the comparison above.
void ExpectPoint(const IwVector3d& actual, const IwVector3d& expected, double tolerance, const char* what) {
    double a[3];
    actual.Get(a);
    ExpectPoint(a, expected, tolerance, what);
}

// Compares what defines a system: the origin, the axes, the six flags and the plane axis. In the
// flags, 0 to 2 stand for the axes and 3 to 5 for the origin's coordinates. The slot's number is
// left out, so a rebuilt system can equal the first one.
void ExpectSameSystem(const view_tp& a, const view_tp& b) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.origin[i], b.origin[i], 1e-9) << "origin " << i;
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(a.axes[i][j], b.axes[i][j], 1e-9) << "axis " << i << j;
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.established[i], b.established[i]) << "flag " << i;
    EXPECT_EQ(a.planeAxis, b.planeAxis);
}

// A plane face of the given normal through the point, one unit square.
TopoDS_Shape PlaneFace(const gp_Pnt& point, const gp_Dir& normal) {
    // The bounds are measured on the plane from its own origin, so the square reaches 0.5 to each
    // side of the point.
    return BRepBuilderAPI_MakeFace(gp_Pln(point, normal), -0.5, 0.5, -0.5, 0.5).Shape();
}
}  // namespace

// Holds the main window with an empty CAD slot and a responder that answers every modal request,
// so that no test waits for an operator. The helpers load a model, find a face by its shape and
// read back the recorded steps.
class CadAlignTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The current slot is global. The tests start from slot 0, and TearDown puts the old value
        // back.
        m_savedSlot = CurrentPcsSlot;
        CurrentPcsSlot = 0;
        PcsTable[kCadPcsSlot].Reset();
        // Installed after the window has started. Tests that want the texts or refuse all
        // questions put another responder on top or drop this one.
        m_answer = std::make_unique<CModalResponderScope>([this](CModalRequest& r) { return Answer(r, false); });
    }
    void TearDown() override {
        CurrentPcsSlot = m_savedSlot;
        if (m_frame) m_frame->Document().runStatus.Clear();
        // A run test leaves masterStep on a step of the document if an ASSERT ends it early, so it
        // is cleared before the document closes.
        masterStep = nullptr;
        PcsTable[kCadPcsSlot].Reset();
        if (m_frame) {
            // The command works as a switch: sent while the set-up window is open, it closes the
            // window.
            if (cadPcsSetup) m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
            m_frame->Cad().m_bCadReplay = false;
            // The selected names refer to faces of the model, so they go before the model does.
            m_frame->m_GraphicWin.m_Selection.RemoveAll();
            m_frame->ClearCadData();
            Close();
        }
        // Dropped only after Close, so that a question asked while closing still gets its answer.
        m_answer.reset();
        AppTest::TearDown();
    }
    // The CAD Align dialog answered with the origins of m_keep among those it offers (Cancel when m_keep is
    // negative); message boxes answered OK, and noted when asked.
    INT_PTR Answer(CModalRequest& r, bool noteMessages) {
        // The cast tells the CAD Align dialog from a message box, which has no such window.
        auto* choice = dynamic_cast<CCadAlignSelector*>(r.window);
        if (!choice) {
            if (noteMessages) m_messages.push_back(r.text);
            return IDOK;
        }
        // Both tables run in the order X, Y, Z, so one axis number serves the choice code, the
        // check box and the bit in the mask.
        constexpr int kCodes[3] = {CCadAlignSelector::kOriginX, CCadAlignSelector::kOriginY,
                                   CCadAlignSelector::kOriginZ};
        constexpr int kBoxes[3] = {CCadAlignSelector::IDC_ORIGIN_X, CCadAlignSelector::IDC_ORIGIN_Y,
                                   CCadAlignSelector::IDC_ORIGIN_Z};
        // Bit 0 stands for X, bit 1 for Y and bit 2 for Z, and a bit is set when the choice is
        // both enabled and ticked. A line along X offers Y and Z: 2 + 4 = 6.
        int offered = 0;
        for (int axis = 0; axis < 3; ++axis)
            if (choice->IsChoiceEnabled(kCodes[axis]) && choice->GetChoice(kCodes[axis])) offered |= 1 << axis;
        // Noted before the answer, so a cancelled dialog counts as well.
        m_offered.push_back(offered);
        if (m_keep < 0) return IDCANCEL;
        // For m_keep = 3 the shifts give 1, 1 and 0: X and Y are ticked and Z is cleared.
        for (int axis = 0; axis < 3; ++axis) choice->CheckDlgButton(kBoxes[axis], (m_keep >> axis) & 1);
        EXPECT_TRUE(PressCaption(choice, "OK"));
        return IDOK;
    }
    // From here on any modal request fails the test.
    void AnswerNothing() { m_answer.reset(); }

    bool Import(const char* name) { return ImportPath(IgesTestFile(name)); }
    bool ImportPath(const std::string& file) {
        // An empty path means that there is no test file to import, and the caller's ASSERT then
        // reports it.
        if (file.empty()) return false;
        CString path = file.c_str();
        m_frame->ClearCadData();
        return m_frame->Cad().ImportIgesModel(path) == kHwSuccess && m_frame->Cad().m_pCadModel;
    }
    // Takes a shape made in the test as the model, without a file in between. In a compound of two
    // faces, the first one added is kFaceName and the second kFaceName + 1.
    void UseShape(const TopoDS_Shape& shape) {
        m_frame->ClearCadData();
        m_frame->Cad().m_pCadModel = IwOcc::MakeBrep(*m_frame->Document().GetKernelContext(), shape);
    }
    void Select(int name) {
        // The commands expect a single entity, so the new name replaces the old selection.
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        m_frame->m_GraphicWin.m_Selection.Add(name);
    }
    // The pick name of the first face of the kind whose placement passes the test; -1 when none does.
    int FaceName(int kind, const std::function<bool(const IwAxis2Placement&)>& where = {}) {
        IwTArray<IwFace*> faces;
        m_frame->Cad().m_pCadModel->GetFaces(faces);
        for (std::size_t i = 0; i < faces.GetSize(); ++i) {
            IwSurface* surface = faces[i]->GetSurface();
            if (CCadPart::ClassifyCadSurface(surface) != kind) continue;
            // Without a condition the first face of the kind will do, and no conversion is needed.
            if (!where) return kFaceName + int(i);
            std::unique_ptr<IwElementarySurface> made;
            // Any kind but the plane is converted as a cylinder, so a condition can be given for
            // those two kinds only.
            IwElementarySurface* analytic = kind == CCadPart::kCadPlaneKind
                                                ? static_cast<IwElementarySurface*>(CCadPart::CadSurfaceAsPlane(surface))
                                                : CCadPart::CadSurfaceAsCylinder(surface);
            // The conversion hands back either the face's own surface or a new object. Only a new
            // one is taken over here, since deleting the face's own surface would damage the
            // model.
            if (analytic != surface) made.reset(analytic);
            if (analytic && where(analytic->GetPlacement())) return kFaceName + int(i);
        }
        return -1;
    }
    // Finds a plane square to the axis at the given coordinate, with its normal pointing either
    // way. PlaneFaceWhere(2, 1.0) is the plate's top: a normal along Z and an origin at z = 1. It
    // gives -1 when no face fits.
    int PlaneFaceWhere(int axis, double at) {
        return FaceName(CCadPart::kCadPlaneKind, [=](const IwAxis2Placement& p) {
            return std::abs(std::abs(p.GetZAxis()[axis]) - 1.0) < 1e-9 && std::abs(p.GetOrigin()[axis] - at) < 1e-9;
        });
    }
    MainObject& Program() { return *m_frame->Document().EnsureProgramObject(1); }
    // The result keeps the program's order. It is a snapshot of pointers, so steps added later do
    // not appear in it.
    std::vector<ent_tp*> Steps(int kind) {
        std::vector<ent_tp*> out;
        Program().ForEachStep([&](ent_tp& s) {
            if (s.kind == kind) out.push_back(&s);
            // Returning true keeps the walk going to the end of the list.
            return true;
        });
        return out;
    }
    // A program without a step list counts as empty, which lets Last give null instead of reading
    // a missing list.
    int StepCount() { return Program().steps ? int(Program().steps->GetCount()) : 0; }
    ent_tp* Last() { return StepCount() ? static_cast<ent_tp*>(Program().steps->GetTail()) : nullptr; }
    // The view record a step keeps.
    static const view_tp* KeptSystem(const ent_tp& step) { return CDataArray::OrEmpty(step.attributes).GetFirstViewRecord(); }
    // The plate's system on its top face, its front face, its bore and its top again.
    void BuildPlateSystem() {
        ASSERT_TRUE(Import("plate.igs"));
        const int top = PlaneFaceWhere(2, 1.0), front = PlaneFaceWhere(1, 0.0);
        const int bore = FaceName(CCadPart::kCadCylinderKind);
        // A face that is not found is -1. An ASSERT leaves only this helper, so the tests wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GE(top, 0);
        ASSERT_GE(front, 0);
        ASSERT_GE(bore, 0);
        // The order matters: the top levels Z, the front face then turns X and Y about it, the
        // bore gives the origin's X and Y, and the top, picked again, gives its Z.
        Select(top);
        m_frame->Cad().CadAlignLevel(CCadPart::ID_CAD_ORIENT);
        EXPECT_NE(cadPcsSetup, nullptr) << "Orient opens the set-up window";
        Select(front);
        m_frame->Cad().CadAlignRotate(CCadPart::ID_CAD_ALIGN);
        Select(bore);
        m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN);
        Select(top);
        m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN);
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        // The set-up window closes while the queue is worked off, so it is checked only after
        // this.
        AfxPumpUntilIdle();
        EXPECT_EQ(cadPcsSetup, nullptr) << "the set-up window closes itself once slot 404 is complete";
    }
    // As the fixture answers, with the message boxes' texts noted.
    CModalResponderScope NoteMessages() {
        // While the returned scope lives it answers in place of the fixture's, with the same
        // replies. The caller has to keep it in a variable, or it ends at once.
        return CModalResponderScope([this](CModalRequest& r) { return Answer(r, true); });
    }

    std::int16_t m_savedSlot = 0;
    int m_keep = 7;  // the origins the CAD Align answer keeps; negative cancels it
    // One mask for each CAD Align dialog shown, so its length also tells how often the operator
    // was asked.
    std::vector<int> m_offered;
    std::unique_ptr<CModalResponderScope> m_answer;
    // Filled only while a scope from NoteMessages lives, and never emptied by the fixture during a
    // test.
    std::vector<CString> m_messages;
};

TEST_F(CadAlignTest, CadEntitiesAreClassifiedIntoTheirFeatureKinds) {
    IwContext& context = *m_frame->Document().GetKernelContext();
    // Owns the curves and surfaces made below, so they are freed even when an ASSERT ends the test
    // early.
    std::vector<std::unique_ptr<IwObject>> made;
    auto keep = [&](auto* object) {
        made.emplace_back(object);
        return object;
    };
    IwBSplineCurve *straight = nullptr, *bent = nullptr, *nearlyStraight = nullptr, *arc = nullptr;
    ASSERT_EQ(IwBSplineCurve::CreateLineSegment(context, {0, 0, 0}, {10, 0, 0}, straight), IW_SUCCESS);
    keep(straight);
    // S-shaped, so that it is no arc either.
    auto sCurve = [&](double off, IwBSplineCurve*& curve) {
        // The curve swings by off to one side at x = 0.25 and to the other at x = 0.75, and comes
        // back to the line at 0, 0.5 and 1.
        IwTArray<IwPoint3d> points;
        for (IwPoint3d p : {IwPoint3d{0, 0, 0}, {0.25, off, 0}, {0.5, 0, 0}, {0.75, -off, 0}, {1, 0, 0}}) points.Add(p);
        IwTArray<double> tensions;
        // One tension for each of the five points.
        for (int i = 0; i < 5; ++i) tensions.Add(0.0);
        ASSERT_EQ(IwBSplineCurve::CreateCardinalSpline(context, points, tensions, 0, curve), IW_SUCCESS);
        keep(curve);
    };
    // The two offsets lie on either side of the tolerance for a line: at 2e-7 the curve still
    // counts as a line, at 2e-6 it stays a B-spline.
    sCurve(2e-6, bent);
    sCurve(2e-7, nearlyStraight);
    // This call takes its angles in degrees, while the arc for the extrusion further down is given
    // in radians.
    ASSERT_EQ(IwBSplineCurve::CreateCircleSegment(context, IwAxis2Placement({1, 2, 3}, {1, 0, 0}, {0, 1, 0}), 2.0, 0.0,
                                                  120.0, arc),
              IW_SUCCESS);
    keep(arc);
    struct CurveCase {
        const char* what;
        IwCurve* curve;
        int kind;
    } curves[] = {
        {"straight B-spline", straight, CCadPart::kCadLineKind},
        {"B-spline 2e-7 off a line", nearlyStraight, CCadPart::kCadLineKind},
        {"B-spline 2e-6 off a line", bent, CCadPart::kCadBSplineCurveKind},
        {"circular B-spline", arc, CCadPart::kCadCircleKind},
        {"no entity", nullptr, CCadPart::kCadUndefinedKind},
    };
    for (const CurveCase& c : curves) EXPECT_EQ(CCadPart::ClassifyCadCurve(c.curve), c.kind) << c.what;

    const gp_Ax3 frame(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
    const Handle(Geom_Curve) quarter = Handle(Geom_Curve)(GC_MakeArcOfCircle(gp_Circ(frame.Ax2(), 2.0), 0.0, M_PI / 2, true).Value());
    // A quarter circle of radius 2 swept along Z from 0 to 5 is part of a cylinder, though its
    // surface type is an extrusion. Those numbers come back below as radius and height.
    IwSurface* extrusion = keep(IwOcc::MakeSurface(&context, new Geom_SurfaceOfLinearExtrusion(quarter, gp_Dir(0, 0, 1)),
                                                   {{0, M_PI / 2}, {0, 5}}));
    IwSurface* cone = keep(IwOcc::MakeSurface(&context, new Geom_ConicalSurface(frame, 0.3, 1.0), {{0, 2 * M_PI}, {0, 2}}));
    IwSurface* sphere = keep(IwOcc::MakeSurface(&context, new Geom_SphericalSurface(frame, 1.5),
                                                {{0, 2 * M_PI}, {-M_PI / 2, M_PI / 2}}));
    struct SurfaceCase {
        const char* what;
        IwSurface* surface;
        int kind;
    } surfaces[] = {
        {"extrusion of an arc", extrusion, CCadPart::kCadCylinderKind},
        {"cone", cone, CCadPart::kCadConeKind},
        {"sphere", sphere, CCadPart::kCadSphereKind},
        {"no entity", nullptr, CCadPart::kCadUndefinedKind},
    };
    for (const SurfaceCase& c : surfaces) EXPECT_EQ(CCadPart::ClassifyCadSurface(c.surface), c.kind) << c.what;

    // The converted extrusion stands on the arc's circle, along the sweep and as long as it.
    std::unique_ptr<IwCone> cylinder(CCadPart::CadSurfaceAsCylinder(extrusion));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_NEAR(cylinder->GetBotRadius(), 2.0, 1e-9);
    EXPECT_NEAR(cylinder->GetHeight(), 5.0, 1e-9);
    ExpectPoint(cylinder->GetPlacement().GetOrigin(), {1, 2, 3}, 1e-9, "cylinder origin");

    // The tree's files: the box's faces are planes, the cylinder's are two planes and the cylinder.
    struct FileCase {
        const char* file;
        int planes, cylinders;
    } files[] = {{"box.igs", 6, 0}, {"cylinder.igs", 2, 1}, {"plate.igs", 6, 1}};
    for (const FileCase& f : files) {
        ASSERT_TRUE(Import(f.file)) << f.file;
        IwTArray<IwFace*> faces;
        m_frame->Cad().m_pCadModel->GetFaces(faces);
        int planes = 0, cylinders = 0;
        for (IwFace* face : faces) {
            const int kind = CCadPart::ClassifyCadSurface(face->GetSurface());
            // A comparison counts as 1 or 0, so each face adds to one of the two sums or to
            // neither.
            planes += kind == CCadPart::kCadPlaneKind;
            cylinders += kind == CCadPart::kCadCylinderKind;
        }
        EXPECT_EQ(planes, f.planes) << f.file;
        // At least, not exactly: the round wall may arrive as more than one face. The next line
        // makes sure that every face is one of the two kinds.
        EXPECT_GE(cylinders, f.cylinders) << f.file;
        EXPECT_EQ(planes + cylinders, int(faces.GetSize())) << f.file;
    }
}

// The normal points along -Z, but the levelled axis comes out as +Z. One level step establishes
// the Z flag and leaves X, Y and the origin open.
TEST_F(CadAlignTest, OrientOnADownwardPlaneLevelsZUpAndRecordsTheStep) {
    UseShape(PlaneFace(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)));
    Select(kFaceName);
    // A copy, because the command changes the slot itself; the step has to keep the system as it
    // was before.
    const view_tp before = PcsTable[kCadPcsSlot];
    EXPECT_EQ(m_frame->Cad().CadAlignLevel(CCadPart::ID_CAD_ORIENT), 1);
    const view_tp& cad = PcsTable[kCadPcsSlot];
    EXPECT_EQ(cad.planeAxis, 2);
    ExpectPoint(cad.AxisZ(), {0, 0, 1}, 1e-12, "Z");
    EXPECT_TRUE(cad.established[2]);
    EXPECT_FALSE(cad.established[0] || cad.established[1]);

    const std::vector<ent_tp*> steps = Steps(CCadPart::kKindCadTransform);
    ASSERT_EQ(steps.size(), 1u);
    const CDataArray& a = CDataArray::OrEmpty(steps[0]->attributes);
    // The step keeps the pick name and the axis code, which is what a replay needs to repeat it.
    EXPECT_EQ(a.GetAttribValue(kKeyCadLevelValue), kFaceName);
    EXPECT_TRUE(a.HasBasicInt(kKeyCadLevelAxis, 1200));
    ASSERT_NE(KeptSystem(*steps[0]), nullptr);
    ExpectSameSystem(*KeptSystem(*steps[0]), before);
    EXPECT_EQ(steps[0]->featureNumber, m_frame->Document().lastFeatureNumber);
}

TEST_F(CadAlignTest, NothingUsableSelectedChangesNothing) {
    UseShape(PlaneFace(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    // In turn: nothing selected, two entries at once, a name one past the only face, and a name
    // outside the ranges of faces and curves.
    struct Case {
        std::vector<int> selection;
    } cases[] = {{{}}, {{kFaceName, kFaceName}}, {{kFaceName + 1}}, {{1000000 + 5}}};
    for (const Case& c : cases) {
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        for (int name : c.selection) m_frame->m_GraphicWin.m_Selection.Add(name);
        const int steps = StepCount();
        // The commands return 1 although they do nothing, so the unchanged step count and slot are
        // the real test.
        EXPECT_EQ(m_frame->Cad().CadAlignLevel(CCadPart::ID_CAD_ORIENT), 1);
        EXPECT_EQ(m_frame->Cad().CadAlignRotate(CCadPart::ID_CAD_ALIGN), 1);
        EXPECT_EQ(m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN), 1);
        EXPECT_EQ(StepCount(), steps);
        EXPECT_TRUE(PcsTable[kCadPcsSlot].NothingEstablished());
    }
}

TEST_F(CadAlignTest, AlignWithinHalfADegreeOfTheLevelledAxisIsRefused) {
    // 0.4 degrees in radians, just inside the limit of half a degree.
    const double tilt = 0.4 * M_PI / 180;
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    // The order of adding gives the names: the level face is kFaceName and the tilted one
    // kFaceName + 1.
    builder.Add(faces, PlaneFace(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    builder.Add(faces, PlaneFace(gp_Pnt(0, 0, 2), gp_Dir(std::sin(tilt), 0, std::cos(tilt))));
    UseShape(faces);
    Select(kFaceName);
    m_frame->Cad().CadAlignLevel(CCadPart::ID_CAD_ORIENT);
    const view_tp levelled = PcsTable[kCadPcsSlot];
    const int steps = StepCount();

    Select(kFaceName + 1);
    // Message texts are collected only from here on, so the levelling above adds none to the list.
    auto answer = NoteMessages();
    EXPECT_EQ(m_frame->Cad().CadAlignRotate(CCadPart::ID_CAD_ALIGN), 1);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], CString("These features are too close together to ensure an accurate Alignment.\n Please "
                                     "review the features used for this operation."));
    EXPECT_EQ(StepCount(), steps);
    // The refusal leaves the levelled system in place, so the operator can go on with another
    // face.
    ExpectSameSystem(PcsTable[kCadPcsSlot], levelled);
}

// A line along X fixes a point's Y and Z but not its X. The line starts at (5, 1, 2) and the old
// origin has x = 3, so the new origin is (3, 1, 2).
TEST_F(CadAlignTest, OriginOnALineAlongXOffersYAndZAndKeepsTheOriginsX) {
    ASSERT_TRUE(Import("box.igs"));
    IwLine* line = nullptr;
    ASSERT_EQ(IwLine::CreateCanonical(*m_frame->Document().GetKernelContext(), {5, 1, 2}, {10, 0, 0}, line),
              IW_SUCCESS);
    // Owns the line to the end of the test, including the way out through a failed ASSERT.
    std::unique_ptr<IwLine> owned(line);
    ASSERT_EQ(m_frame->Cad().m_pCadModel->CreateWireEdgeFromCurve(*line, {0, 1}), IW_SUCCESS);
    IwTArray<IwCurve*> curves;
    m_frame->Cad().m_pCadModel->GetCurves(curves);
    // The line is the model's only curve, so its pick name is kCurveName itself.
    ASSERT_EQ(curves.GetSize(), 1u);
    // Neither 0 nor the line's own 5, so a command that wrote X would be noticed.
    PcsTable[kCadPcsSlot].origin[0] = 3.0;

    Select(kCurveName);
    EXPECT_EQ(m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN), 1);
    EXPECT_EQ(m_offered, std::vector<int>{6});
    const view_tp& cad = PcsTable[kCadPcsSlot];
    ExpectPoint(cad.origin, {3, 1, 2}, 1e-9, "origin");
    EXPECT_FALSE(cad.established[3]);
    EXPECT_TRUE(cad.established[4] && cad.established[5]);
    const CDataArray& a = CDataArray::OrEmpty(Last()->attributes);
    EXPECT_EQ(Last()->kind, CCadPart::kKindCadTransform);
    EXPECT_EQ(a.GetAttribValue(kKeyCadOriginValue), kCurveName);
    // The step lists the kept coordinates: 131 for X is missing, and 132 and 134 for Y and Z are
    // there.
    EXPECT_FALSE(a.FindAttribIndex(kKeyCadAlignChoices, 131));
    EXPECT_TRUE(a.FindAttribIndex(kKeyCadAlignChoices, 132) && a.FindAttribIndex(kKeyCadAlignChoices, 134));
    EXPECT_FALSE(a.HasAttrib(kKeyCadAlignChoice));

    // Cancel in the CAD Align dialog leaves the system as it was and records nothing.
    m_keep = -1;
    // cad is a reference to the live slot and before is a copy, so the comparison below sees any
    // change.
    const view_tp before = cad;
    const int steps = StepCount();
    EXPECT_EQ(m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN), 1);
    ExpectSameSystem(cad, before);
    EXPECT_EQ(StepCount(), steps);
}

// An axis on the Z axis pierces the XY plane at 0: keeping X and Y establishes both all the same.
TEST_F(CadAlignTest, OriginMarksTheKeptCoordinatesAlsoWhenTheyAreZero) {
    ASSERT_TRUE(Import("cylinder.igs"));
    const int bore = FaceName(CCadPart::kCadCylinderKind);
    ASSERT_GE(bore, 0);
    Select(bore);
    // X and Y are ticked, 1 + 2 = 3. The dialog offers just these two, since the axis runs along
    // Z.
    m_keep = 3;
    EXPECT_EQ(m_frame->Cad().CadAlignOrigin(CCadPart::ID_CAD_ORIGIN), 1);
    EXPECT_EQ(m_offered, std::vector<int>{3});
    const view_tp& cad = PcsTable[kCadPcsSlot];
    ExpectPoint(cad.origin, {0, 0, 0}, 1e-9, "origin");
    // The flags follow the ticked boxes, not the values: both coordinates are 0 and still count as
    // established.
    EXPECT_TRUE(cad.established[3] && cad.established[4]);
    EXPECT_FALSE(cad.established[5]);
    const CDataArray& a = CDataArray::OrEmpty(Last()->attributes);
    EXPECT_TRUE(a.HasBasicInt(kKeyCadAlignChoice, 101)) << "the XY plane, the only one the axis pierces";
}

// The plate's CAD system built on its top face, its front face, its bore and its top again; features taken
// from it; and the four steps replayed on a fresh slot 404 without a question.
TEST_F(CadAlignTest, ThePlatesSystemFromItsFacesAndBoreReplaysAsBuilt) {
    ASSERT_NO_FATAL_FAILURE(BuildPlateSystem());
    const int top = PlaneFaceWhere(2, 1.0), bore = FaceName(CCadPart::kCadCylinderKind);
    // Two origin steps ran but only one dialog came up, because a plane square to Z can give
    // nothing but Z.
    EXPECT_EQ(m_offered, std::vector<int>{3}) << "only the bore asks, for X and Y";

    const view_tp built = PcsTable[kCadPcsSlot];
    EXPECT_TRUE(built.IsComplete());
    // X = 1 and Y = 2 come from the bore's axis, and Z = 1 from the top face.
    ExpectPoint(built.origin, {1, 2, 1}, 1e-9, "origin");
    ExpectPoint(built.AxisX(), {1, 0, 0}, 1e-9, "X");
    ExpectPoint(built.AxisY(), {0, 1, 0}, 1e-9, "Y");
    ExpectPoint(built.AxisZ(), {0, 0, 1}, 1e-9, "Z");
    const std::vector<ent_tp*> steps = Steps(CCadPart::kKindCadTransform);
    ASSERT_EQ(steps.size(), 4u);

    struct Feature {
        int name, command, kind;
    } features[] = {{top, CCadPart::kCadPlaneKind, kKindPlane}, {bore, CCadPart::kCadCylinderKind, kKindCylinder}};
    for (const Feature& f : features) {
        Select(f.name);
        EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(f.command), 1);
        ent_tp* made = Last();
        ASSERT_EQ(made->kind, f.kind);
        const CDataArray& a = CDataArray::OrEmpty(made->attributes);
        EXPECT_EQ(a.GetAttribValue(kKeyCadFeatureValue), f.name);
        EXPECT_EQ(a.GetAttribInt(kKeyCadFeatureCommand, 0), f.command);
        // Locations are given in the new system. The top lies at its z = 0 and the bore's axis at
        // its x = 0 and y = 0, so both features come out at the zero point.
        ExpectPoint(made->location, {0, 0, 0}, 1e-9, "location");
    }
    const ent_tp* plane = Steps(kKindPlane).back();
    ExpectPoint(plane->block.plane.point, {0, 0, 0}, 1e-9, "plane point");
    // The normal may point up or down, so only its size along Z is checked.
    EXPECT_NEAR(std::abs(plane->block.plane.normal[2]), 1.0, 1e-12);
    // The plane is kept as the digit of the axis its normal follows: '2' for Z here, '1' for Y
    // with the front face in a later test.
    EXPECT_EQ(plane->plane, '2');
    EXPECT_NEAR(Steps(kKindCylinder).back()->block.cylinder.radius, 0.5, 1e-9);

    // Replayed as the refill does, with nobody to answer a dialog or a choice.
    AnswerNothing();
    PcsTable[kCadPcsSlot].Reset();
    const int stepCount = StepCount();
    CCadReplay& replay = m_frame->Cad().GetCadReplay();
    for (ent_tp* step : steps) {
        const CDataArray& a = CDataArray::OrEmpty(step->attributes);
        replay.SetCadAlignmentRecord(*step);
        // The kind of step is read from the attribute it carries: an origin value, else a rotate
        // value, else it is a level step.
        replay.RerunCadAlignment(a.HasAttrib(kKeyCadOriginValue)   ? ID_CAD_ALIGN_ORIGIN
                                 : a.HasAttrib(kKeyCadRotateValue) ? ID_CAD_ALIGN_ROTATE
                                                                   : ID_CAD_ALIGN_LEVEL);
    }
    ExpectSameSystem(PcsTable[kCadPcsSlot], built);
    // The replay rebuilds the slot but must not add the steps to the program a second time.
    EXPECT_EQ(StepCount(), stepCount);
    EXPECT_EQ(masterStep, nullptr);
}

// The operator's way: the set-up window's step buttons on the picked faces, the CAD Align dialog answered
// with the choices it offers, the status following each step, and the window closing itself at the end.
TEST_F(CadAlignTest, TheSetUpWindowBuildsThePlatesSystemAndClosesItselfWhenComplete) {
    ASSERT_TRUE(Import("plate.igs"));
    const int top = PlaneFaceWhere(2, 1.0), front = PlaneFaceWhere(1, 0.0);
    const int bore = FaceName(CCadPart::kCadCylinderKind);
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
    AfxPumpUntilIdle();
    CCadPcsSetup* setup = cadPcsSetup;
    ASSERT_NE(setup, nullptr);
    // The end of the test depends on this setting, as the window would otherwise stay open once
    // the system is complete.
    ASSERT_TRUE(setup->IsAutoClose());
    auto status = [&] {
        std::vector<CString> shown;
        // The loop relies on the six ids following each other, the three axes first and then the
        // three origins.
        for (int id = CCadPcsSetup::IDC_AXIS_X; id <= CCadPcsSetup::IDC_ORIGIN_Z; ++id) {
            CString text;
            setup->GetDlgItemText(id, text);
            shown.push_back(text);
        }
        return shown;
    };
    std::vector<CString> dialogs;
    std::vector<int> offered;
    // Placed over the fixture's responder. It leaves the ticks as the dialog set them, so the test
    // sees the defaults, and any other request is a failure.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        dialogs.push_back(r.kind == ModalKind::Dialog ? CString("dialog") : r.text);
        if (auto* choice = dynamic_cast<CCadAlignSelector*>(r.window)) {
            for (int code : {CCadAlignSelector::kOriginX, CCadAlignSelector::kOriginY, CCadAlignSelector::kOriginZ})
                offered.push_back(choice->IsChoiceEnabled(code) && choice->GetChoice(code));
            EXPECT_TRUE(PressCaption(choice, "OK"));
            return IDOK;
        }
        ADD_FAILURE() << r.Describe().c_str();
        return IDCANCEL;
    });

    Select(top);
    EXPECT_TRUE(PressCaption(setup, "Orient [ -A- ]"));
    Select(front);
    EXPECT_TRUE(PressCaption(setup, "Align [ -B- ]"));
    // A finished entry shows stars and an open one its letter. Two steps have settled the three
    // axes, and the origin is still open.
    EXPECT_EQ(status(), (std::vector<CString>{"******", "******", "******", "X", "Y", "Z"}));
    Select(bore);
    EXPECT_TRUE(PressCaption(setup, "Origin [ -C- ]"));
    EXPECT_EQ(offered, (std::vector<int>{1, 1, 0})) << "the bore offers X and Y, both ticked";
    EXPECT_EQ(status(), (std::vector<CString>{"******", "******", "******", "******", "******", "Z"}));
    Select(top);
    EXPECT_TRUE(PressCaption(setup, "Origin [ -C- ]"));
    // The window goes during this call, so the checks below read the global pointer and not setup.
    AfxPumpUntilIdle();
    EXPECT_EQ(dialogs.size(), 1u) << "only the bore's origin asks";
    EXPECT_EQ(cadPcsSetup, nullptr) << "the window closes itself once slot 404 is complete";
    EXPECT_TRUE(PcsTable[kCadPcsSlot].IsComplete());
    ExpectPoint(PcsTable[kCadPcsSlot].origin, {1, 2, 1}, 1e-9, "origin");
    EXPECT_EQ(Steps(CCadPart::kKindCadTransform).size(), 4u);
}

TEST_F(CadAlignTest, PickOriginMovesTheCadOriginAndItsStepKeepsTheSystemBefore) {
    // The origin is moved off zero, so the system kept by the step can be told from a freshly
    // reset one.
    PcsTable[kCadPcsSlot].origin[0] = 9.0;
    const view_tp before = PcsTable[kCadPcsSlot];
    // A pick is the point, the name of the entity and the number of the picked point on it.
    m_frame->m_GraphicWin.m_CadPicks[0] = {{1, 2, 3}, 4005, 2};
    m_frame->Cad().SetOriginFromCad(CCadPart::ID_CAD_PICK_ORIGIN);
    // The tolerance is 0 because the point is copied and not calculated.
    ExpectPoint(PcsTable[kCadPcsSlot].origin, {1, 2, 3}, 0, "origin");
    ent_tp* step = Last();
    ASSERT_EQ(step->GetStepCode(), 146);
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    double pick[3];
    a.GetAttribVector(kKeyCadOriginVector4, pick);
    // The step stores the name and the point number, 4005 and 2, and not the coordinates, so that
    // a replay can find the point on the model again.
    ExpectPoint(pick, {4005, 2, 0}, 0, "pick");
    EXPECT_TRUE(a.FindAttribIndex(kKeyCadAlignChoices, 137));
    ASSERT_NE(KeptSystem(*step), nullptr);
    ExpectSameSystem(*KeptSystem(*step), before);

    // Replayed, it moves the origin again and records nothing.
    const int steps = StepCount();
    // Another point, so that the second call has something to move.
    m_frame->m_GraphicWin.m_CadPicks[0] = {{4, 5, 6}, 4005, 2};
    m_frame->Cad().m_bCadReplay = true;
    m_frame->Cad().SetOriginFromCad(CCadPart::ID_CAD_PICK_ORIGIN);
    ExpectPoint(PcsTable[kCadPcsSlot].origin, {4, 5, 6}, 0, "replayed origin");
    EXPECT_EQ(StepCount(), steps);
    // The command clears the flag itself. If it stayed set, the operator's next pick would not be
    // recorded.
    EXPECT_FALSE(m_frame->Cad().m_bCadReplay);
}

TEST_F(CadAlignTest, TranslateOriginMovesOnlyTheOriginOfTheCurrentSystem) {
    view_tp& cad = PcsTable[kCadPcsSlot];
    // The CAD axes are turned by 0.3 radians about Z, so that they differ from those of slot 0 and
    // the test can tell which ones the new system takes.
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double turned[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    std::memcpy(cad.axes, turned, sizeof turned);
    // Copies of the counters, since the command raises both.
    const std::int16_t highest = HighestPcsSlot, counter = PcsNumberCounter;
    const int steps = StepCount();
    m_frame->m_GraphicWin.m_CadPicks[0] = {{1, 2, 3}, 4001, 1};
    m_frame->Cad().SetOriginFromCad(CCadPart::ID_CAD_TRANSLATE_ORIGIN);

    // The moved system does not overwrite slot 0: it goes to a new slot at the end, which becomes
    // the current and the latest one.
    ASSERT_EQ(HighestPcsSlot, highest + 1);
    EXPECT_EQ(CurrentPcsSlot, HighestPcsSlot);
    EXPECT_EQ(LatestPcsSlot, HighestPcsSlot);
    const view_tp& moved = PcsTable[CurrentPcsSlot];
    ExpectPoint(moved.origin, {1, 2, 3}, 0, "new origin");
    // The axes come from the system that was current, slot 0, and not from the turned CAD system.
    for (int i = 0; i < 3; ++i) ExpectPoint(moved.axes[i], IwVector3d(PcsTable[0].axes[i]), 0, "machine axis");
    EXPECT_EQ(moved.number, counter + 1);
    ExpectPoint(cad.origin, {1, 2, 3}, 0, "CAD origin");
    for (int i = 0; i < 3; ++i) ExpectPoint(cad.axes[i], IwVector3d(turned[i]), 0, "CAD axis");
    EXPECT_EQ(StepCount(), steps);
}

// The origin and the +X point give X, and the third point the side of Y. For the spread case the
// directions (3, 0, 0) and (0, 4, 0) have a cross product of 12 along Z; in the other three cases
// it is 0 and no plane is defined.
TEST_F(CadAlignTest, ThreePointPcsNeedsPicksThatSpanAPlane) {
    struct Case {
        const char* what;
        IwVector3d o, q, x;  // the origin, the third point, the +X point
        bool made;
    } cases[] = {
        {"spread", {1, 1, 0}, {1, 5, 0}, {4, 1, 0}, true},
        {"collinear", {1, 1, 0}, {7, 1, 0}, {4, 1, 0}, false},
        {"coincident", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, false},
        {"+X on the origin", {1, 1, 0}, {1, 5, 0}, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto answer = NoteMessages();
        // The list belongs to the fixture and grows from case to case, so it is emptied before
        // each count.
        m_messages.clear();
        const std::int16_t highest = HighestPcsSlot;
        CGraphicWin::CadPick* picks = m_frame->m_GraphicWin.m_CadPicks;
        // The picks go in the order origin, third point, +X point, which is not the order in which
        // the axes are worked out.
        c.o.Get(picks[0].point), c.q.Get(picks[1].point), c.x.Get(picks[2].point);
        m_frame->Cad().SetOriginFromCad(CCadPart::ID_CAD_THREE_POINT_PCS);
        // A refused case must not use up a slot. It gives one message, and a case that succeeds
        // gives none.
        EXPECT_EQ(HighestPcsSlot, highest + (c.made ? 1 : 0));
        EXPECT_EQ(m_messages.size(), c.made ? 0u : 1u);
        if (!c.made) continue;
        const view_tp& r = PcsTable[CurrentPcsSlot];
        EXPECT_TRUE(r.IsComplete());
        ExpectPoint(r.origin, c.o, 0, "origin");
        ExpectPoint(r.AxisX(), {1, 0, 0}, 1e-12, "X");
        ExpectPoint(r.AxisY(), {0, 1, 0}, 1e-12, "Y");
        ExpectPoint(r.AxisZ(), {0, 0, 1}, 1e-12, "Z");
        EXPECT_EQ(r.planeAxis, 2);
    }
}

TEST_F(CadAlignTest, FeaturesNeedACompleteCadSystemAndOneCadEntity) {
    ASSERT_TRUE(Import("plate.igs"));
    const int commands[] = {CCadPart::kCadLineKind, CCadPart::kCadCircleKind, CCadPart::kCadPlaneKind,
                            CCadPart::kCadCylinderKind, CCadPart::kCadConeKind, CCadPart::kCadSphereKind};
    {
        // The block ends the noting responder together with the check for the incomplete system.
        auto answer = NoteMessages();
        Select(PlaneFaceWhere(2, 1.0));
        // An incomplete system is the one case here that returns 0. With a complete system the
        // result is 1, even when nothing fits.
        EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadPlaneKind), 0);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], CString("The CAD PCS is not complete, this operation will be aborted."));
    }
    // Marks the slot complete without aligning it, which is enough to pass the check the commands
    // make first.
    PcsTable[kCadPcsSlot].SetComplete();
    const int steps = StepCount();
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
    for (int command : commands) EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(command), 1) << command;
    Select(1000000 + 7);
    EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadLineKind), 1);
    // A face is no curve, nor a plane a cylinder.
    Select(PlaneFaceWhere(2, 1.0));
    EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadLineKind), 1);
    EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadCylinderKind), 1);
    // None of the commands since the count was taken has added a step: not with an empty
    // selection, an unknown name or the wrong kind of entity.
    EXPECT_EQ(StepCount(), steps);

    // The front face's normal lies along Y.
    Select(PlaneFaceWhere(1, 0.0));
    EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadPlaneKind), 1);
    ASSERT_EQ(Last()->kind, kKindPlane);
    EXPECT_EQ(Last()->plane, '1');

    // The tool bar's command of the main window takes the feature the same way.
    Select(PlaneFaceWhere(1, 0.0));
    const int made = StepCount();
    m_frame->SendMessage(WM_COMMAND, CCadPart::kCadPlaneKind);
    EXPECT_EQ(StepCount(), made + 1);
    ASSERT_EQ(Last()->kind, kKindPlane);
    EXPECT_EQ(Last()->plane, '1');
}

// A cone of half-angle 30 degrees includes 60.
TEST_F(CadAlignTest, AConeFromCadTakesItsIncludedAngle) {
    const std::filesystem::path dir = std::filesystem::path(SystemFolder().c_str()) / "cone.igs";
    // The radius shrinks by tan 30 = 0.577 over a height of 1, from 2 to about 1.423. The wall
    // therefore leans 30 degrees from the axis, and the full angle is 60.
    const double height = 1.0, r1 = 2.0, r2 = r1 - height * std::tan(M_PI / 6);
    ASSERT_TRUE(WriteIgesTestShape(dir.string(), BRepPrimAPI_MakeCone(gp_Ax2(), r1, r2, height).Shape(), "INCH", "INCH"));
    ASSERT_TRUE(ImportPath(dir.string()));
    const int cone = FaceName(CCadPart::kCadConeKind);
    ASSERT_GE(cone, 0) << "the cone's face";
    // The feature commands refuse an incomplete system, and how this one was built makes no
    // difference to the angle.
    PcsTable[kCadPcsSlot].SetComplete();
    Select(cone);
    EXPECT_EQ(m_frame->Cad().OnFeatureFromCad(CCadPart::kCadConeKind), 1);
    ASSERT_EQ(Last()->kind, kKindCone);
    EXPECT_NEAR(Last()->block.cone.coneAngle, 60.0, 1e-6);
}

// A run repeats each stored step on its own entity, asks nothing, and records the step again.
TEST_F(CadAlignTest, TheRunRepeatsTheAlignmentStepsAndRecordsThemAgain) {
    ASSERT_NO_FATAL_FAILURE(BuildPlateSystem());
    const view_tp built = PcsTable[kCadPcsSlot];
    const std::vector<ent_tp*> steps = Steps(CCadPart::kKindCadTransform);
    ASSERT_EQ(steps.size(), 4u);
    AnswerNothing();
    // An empty slot, so that the result can only come from the dispatched steps.
    PcsTable[kCadPcsSlot].Reset();
    m_frame->Document().runStatus.Start(5);
    // The loop goes over the list taken before the run. The program grows by one step with each
    // dispatch, and walking it directly would meet the new steps too.
    for (ent_tp* step : steps) {
        masterStep = step;
        // Cleared before each step, or the mark left by the step before would satisfy the check.
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        m_frame->m_ProgramRun.DispatchStep(step);
        EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0);
    }
    m_frame->Document().runStatus.Clear();
    masterStep = nullptr;
    ExpectSameSystem(PcsTable[kCadPcsSlot], built);
    // Four steps from the set-up and four more from the run.
    EXPECT_EQ(Steps(CCadPart::kKindCadTransform).size(), 8u);
}

// A direction that runs mostly along the levelled axis, but not within the refusal angle, still turns one
// of the other two axes onto its projection and leaves an orthonormal system.
TEST_F(CadAlignTest, AlignOnADirectionMostlyAlongTheLevelledAxisTurnsTheNearerOtherAxis) {
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    builder.Add(faces, PlaneFace(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    // The normal is about 21 degrees off Z, far outside the half degree that is refused. Its part
    // in the XY plane is (0.3, 0.2), which lies nearer to X than to Y, so X is turned onto it.
    builder.Add(faces, PlaneFace(gp_Pnt(0, 0, 2), gp_Dir(0.3, 0.2, 0.93)));
    UseShape(faces);
    Select(kFaceName);
    m_frame->Cad().CadAlignLevel(CCadPart::ID_CAD_ORIENT);
    Select(kFaceName + 1);
    EXPECT_EQ(m_frame->Cad().CadAlignRotate(CCadPart::ID_CAD_ALIGN), 1);
    const view_tp& cad = PcsTable[kCadPcsSlot];
    // The projection is about 0.361 long, so X becomes (0.832, 0.555, 0) and Y, square to it,
    // (-0.555, 0.832, 0).
    const double length = std::hypot(0.3, 0.2);
    ExpectPoint(cad.AxisX(), {0.3 / length, 0.2 / length, 0}, 1e-9, "X");
    ExpectPoint(cad.AxisY(), {-0.2 / length, 0.3 / length, 0}, 1e-9, "Y");
    ExpectPoint(cad.AxisZ(), {0, 0, 1}, 1e-9, "Z");
    EXPECT_TRUE(cad.AxesEstablished());
    EXPECT_TRUE(CDataArray::OrEmpty(Last()->attributes).FindAttribIndex(kKeyCadAlignChoices, 1205));
}

// The graphics window's CAD picks on the plate, with the faces tagged as the graphics lists tag them.
TEST_F(CadAlignTest, ThePlatesTopFaceGivesItsPickPointsToTheRunAndToTheCrossPicked) {
    ASSERT_TRUE(Import("plate.igs"));
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    // Set by hand, because the picks look for their face among these models.
    graphics.m_CadBreps = {m_frame->Cad().m_pCadModel};
    IwTArray<IwFace*> faces;
    m_frame->Cad().m_pCadModel->GetFaces(faces);
    // The attribute carries the pick name, with the same numbering that FaceName uses.
    for (std::size_t i = 0; i < faces.GetSize(); ++i) faces[i]->SetLongAttribute(10001, kFaceName + long(i));
    const int top = PlaneFaceWhere(2, 1.0);
    ASSERT_GE(top, 0);

    // A run's recorded Pick Origin: point 0 of the top face in slot 1, on the face's plane.
    graphics.m_CadPicks[0] = {};
    graphics.DrawCadSelection(top, 1.0, CCadPart::ID_CAD_PICK_ORIGIN);
    EXPECT_EQ(graphics.m_CadPicks[0].name, top);
    // Slots count from 1 and pick points from 0, so point 0 is in slot 1.
    EXPECT_EQ(graphics.m_CadPicks[0].nodeKind, 1);
    EXPECT_NEAR(graphics.m_CadPicks[0].point[2], 1.0, 1e-9);
    double point0[3];
    graphics.GetCadPickPoint(CGraphicWin::kCadHighlightFirst, point0);
    ExpectPoint(graphics.m_CadPicks[0].point, IwVector3d(point0[0], point0[1], point0[2]), 0, "pick point 0");

    // The refill of a program replays the recorded step: the CAD origin moves to the point, no step is added.
    const int steps = StepCount();
    // Takes the face's name and the slot as recorded, and finds the point on the model again.
    m_frame->Cad().GetCadReplay().SetOriginFromCadPick(top, 1.0);
    ExpectPoint(PcsTable[kCadPcsSlot].origin, IwVector3d(point0[0], point0[1], point0[2]), 1e-12, "replayed origin");
    EXPECT_EQ(StepCount(), steps);

    // The cross picked gives its own point and slot: white cross 64011 is pick point 2 in slot 3.
    graphics.m_CadLists = {top};
    // Each point gets its own x, from 10 to 14, so the x of the result tells which one was taken.
    for (int k = 0; k < 5; ++k) graphics.m_CadPickPoints[k][0] = 10.0 + k;
    Select(int(CGraphicWin::kCadHighlightFirst) + 2);
    EXPECT_EQ(graphics.ProcessCadPick(CCadPart::ID_CAD_TRANSLATE_ORIGIN), 1);
    EXPECT_EQ(graphics.m_CadPicks[0].nodeKind, 3);
    // Point 2 has x = 12, and the origin of the CAD system is added to it, because the pick is
    // stored as a position and not as a direction.
    EXPECT_DOUBLE_EQ(graphics.m_CadPicks[0].point[0], 12.0 + PcsTable[kCadPcsSlot].origin[0]) << "as a point";
    Select(top);
    // The face itself is no cross, so the call returns 2 where a completed pick returned 1.
    EXPECT_EQ(graphics.ProcessCadPick(CCadPart::ID_CAD_TRANSLATE_ORIGIN), 2) << "no cross selected";
    graphics.m_CadLists.clear();
}

TEST_F(CadAlignTest, ReversingAFaceNormalTwiceLeavesTheImportStepAsItWas) {
    ASSERT_TRUE(Import("plate.igs"));
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    graphics.m_CadBreps = {m_frame->Cad().m_pCadModel};
    auto* import = new ent_tp;
    import->kind = kKindStep;
    import->SetUniqueId(77);
    Program().steps->AddTail(import);
    // The model's list number matches the id of the step above, which is how the command finds the
    // step to write to.
    graphics.m_CadModelList = 77;
    Select(kFaceName + 2);
    // Cleared, so that the check after the command shows that the command set it.
    graphics.m_bCadChanged = false;
    graphics.SendMessage(WM_COMMAND, 2608);
    EXPECT_TRUE(graphics.m_bCadChanged) << "the CAD lists are rebuilt at the next redraw";
    ASSERT_NE(import->attributes, nullptr);
    // The reversed face is stored by its index and not by its pick name: 4002 is kept as 2.
    EXPECT_TRUE(import->attributes->HasAttribValue(100, 2.0));
    // The same command takes the entry out again, so a face reversed twice leaves no trace under
    // key 100.
    graphics.SendMessage(WM_COMMAND, 2608);
    EXPECT_FALSE(import->attributes->HasAttribValue(100, 2.0));
    EXPECT_EQ(import->attributes->CountAttribs(100), 0);
    // The window outlives this test body, so the number must not go on pointing at the step.
    graphics.m_CadModelList = 0;
}

// Each command replaces the armed one, and the three points of a system are armed one after the
// other as 290, 291 and 292.
TEST_F(CadAlignTest, ThePickCommandsArmTheGraphicsWindowInTurn) {
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    const struct {
        UINT command;
        int armed;
    } steps[] = {{CCadPart::ID_CAD_THREE_POINT_PCS, 290}, {291, 291}, {292, 292},
                 {CCadPart::ID_CAD_TRANSLATE_ORIGIN, 289}, {CCadPart::ID_CAD_PICK_ORIGIN, 2444}};
    for (const auto& s : steps) {
        graphics.SendMessage(WM_COMMAND, s.command);
        EXPECT_EQ(graphics.m_PendingCadPick, s.armed) << s.command;
    }
    // The number 290 is the state armed by the three-point command. Sent as a command itself, it
    // arms nothing.
    graphics.SendMessage(WM_COMMAND, 290);
    EXPECT_EQ(graphics.m_PendingCadPick, 2444) << "290 leaves the armed command";
    // Clearing the selection also gives up a pick that has been started, and 0 means that none is
    // armed.
    graphics.ClearSelection();
    EXPECT_EQ(graphics.m_PendingCadPick, 0);
}
