// Created geometry as the operator meets it: the keys open the dialog on the feature type, the typed
// entries become features of the program, and data that define nothing are refused with a message.
#include <cmath>
#include <functional>
#include "framework/gui/tests/support/widgetclicks.h"
#include "apptest.h"
#include "operator.h"
#include "framework/gui/modal.h"
#include "ornvik/construct/creategeometry.h"
#include "ornvik/construct/geometryarray.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
using D = CCreateGeometryDlg;

// Each test gets a started application from SetUp and works through OnKey, which opens the dialog,
// runs the test's steps while it is up and returns once it is gone. Anything read from dialog
// controls therefore has to be copied out inside the callback.
class CreateGeometryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    MainObject& Program() { return *m_frame->Document().GetProgramObject(1); }
    // A program without a step list counts as empty, so a test can take its starting count before
    // the first feature exists.
    int Count() { return Program().steps ? Program().steps->GetCount() : 0; }
    // Null while there are no steps; a test that reads fields of the result relies on a feature
    // having been made before.
    ent_tp* Last() { return Count() ? static_cast<ent_tp*>(Program().steps->GetTail()) : nullptr; }
    // The key pressed on the main window and test run on the dialog it opens; message texts are noted.
    void OnKey(Qt::Key key, std::function<void(D&)> test) {
        // Reset per key, so a dialog opened by an earlier key cannot make a later check pass.
        opened = false;
        // The responder answers modal windows as long as it is in scope, so it has to exist before
        // the key is typed and last until the queue has been emptied.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                said.push_back(r.text);
                return IDOK;
            }
            // The array builder is a second modal window raised from the dialog under test.
            // Without a handler in array it is cancelled.
            if (auto* builder = dynamic_cast<CGeometryArrayDlg*>(r.window)) return array ? array(*builder) : IDCANCEL;
            auto* dialog = dynamic_cast<D*>(r.window);
            // A window of another type is cancelled and leaves opened false, which is how a key
            // that opens the wrong dialog shows up.
            if (!dialog) return IDCANCEL;
            opened = true;
            test(*dialog);
            return IDCANCEL;
        });
        TypeKey(m_frame->GetSafeHwnd(), key, Qt::AltModifier);
        // Works off whatever the key left in the queue while the responder above can still answer
        // it.
        AfxPumpUntilIdle();
    }
    // Fills the row from column 0 on and leaves the columns beyond the list alone: {"1", "1"}
    // types into columns 0 and 1 and nowhere else.
    static void Row(D& d, int row, std::initializer_list<const char*> texts) {
        int c = 0;
        for (const char* text : texts) Type(&d, D::EntryId(row, c++), text);
    }
    static void Mode3d(D& d) { PressButton(&d, D::IDC_3D); }
    // Puts a point into the program without the dialog, giving a test a known last feature. Raw,
    // location and compensated are the same point, so no probe offset enters the expected numbers.
    ent_tp* AddPointAt(double x, double y, double z) {
        const double p[3] = {x, y, z}, up[3] = {0, 0, 1};
        PointParams params;
        params.slot = CurrentPcsSlot;
        params.raw = params.location = params.compensated = p;
        params.direction = up;
        params.plane = '5';
        return m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
    }
    static void ExpectAt(const double* p, double x, double y, double z, const char* what) {
        EXPECT_NEAR(p[0], x, 1e-12) << what;
        EXPECT_NEAR(p[1], y, 1e-12) << what;
        EXPECT_NEAR(p[2], z, 1e-12) << what;
    }

    // Texts collect over several OnKey calls; a test that counts messages for a later step clears
    // this first.
    std::vector<CString> said;
    bool opened = false;
    // Stays set from one OnKey call to the next until it is replaced, so a test sets a new pattern
    // before the next array.
    std::function<INT_PTR(CGeometryArrayDlg&)> array;
};

TEST_F(CreateGeometryTest, EachKeyOpensTheDialogOnItsFeatureType) {
    // The instruction text is compared as well as the kind, because it is what tells the operator
    // which rows to fill for that type.
    const struct {
        Qt::Key key;
        int kind;
        const char* instruction;
    } cases[] = {
        {Qt::Key_5, kKindPoint, "Enter the Coplanar point used to define a point position"},
        {Qt::Key_M, kKindLine, "Enter 2 Coplanar points that define the length of the line"},
        {Qt::Key_Z, kKindCircle, "Enter the PCS Coplanar Center Point and a Radius to create a circle"},
        {Qt::Key_B, kKindPlane, "Enter 3 or 4 end points defining the Plane"},
        {Qt::Key_V, kKindSphere, "Enter a 3D Center Point and a Radius to create a Sphere"},
        {Qt::Key_C, kKindCylinder, "Enter the 2 end points and a radius to define a cylinder"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that values read from the previous dialog are not carried
        // into this key's checks.
        int kind = 0;
        CString instruction;
        OnKey(c.key, [&](D& d) {
            kind = d.m_nFeatureType;
            instruction = Read(&d, D::IDC_INSTRUCTION);
        });
        EXPECT_TRUE(opened) << c.instruction;
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(instruction, c.instruction);
    }
}

TEST_F(CreateGeometryTest, APointAndALineAreCreatedFromWhatIsTyped) {
    const int before = Count();
    OnKey(Qt::Key_5, [&](D& d) {
        Mode3d(d);
        // One bad entry, "x2", is enough to refuse the whole point. The dialog stays usable after
        // the message, and the same callback goes on to type a good row.
        Row(d, 0, {"1", "x2", "3"});
        PressButton(&d, IDOK);
        EXPECT_EQ(Count(), before) << "no number: nothing made";
        Row(d, 0, {"1", "2", "3"});
        // Add creates the feature and keeps both the dialog and its entries, so pressing it twice
        // gives two equal points.
        PressButton(&d, D::IDC_ADD);
        PressButton(&d, D::IDC_ADD);
    });
    // The single message belongs to the refused OK; a second one would mean that an Add had
    // failed.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "You have insufficient data to create the requested geometry.\nPlease check and re-enter your data.");
    ASSERT_EQ(Count(), before + 2);
    ent_tp* second = Last();
    EXPECT_EQ(second->kind, kKindPoint);
    ExpectAt(second->location, 1, 2, 3, "point");
    // FindIndex counts from zero, so index before is the first of the two new points and Last() is
    // the second. Their feature numbers must follow each other.
    EXPECT_EQ(second->featureNumber, static_cast<ent_tp*>(Program().steps->GetAt(Program().steps->FindIndex(before)))->featureNumber + 1);

    said.clear();
    OnKey(Qt::Key_M, [&](D& d) {
        Mode3d(d);
        Row(d, 0, {"0", "0", "0"});
        // Two end points that nearly coincide make no line: 0.005 apart is refused, while 0.02
        // further down is accepted, so the shortest permitted length lies between the two.
        Row(d, 1, {"0.005", "0", "0"});
        PressButton(&d, IDOK);
        Row(d, 1, {"0.02", "0", "0"});
        PressButton(&d, IDOK);
    });
    EXPECT_EQ(said.size(), 1u) << "0.005 apart is refused";
    EXPECT_EQ(Last()->kind, kKindLine);
    ExpectAt(Last()->block.line.end, 0.02, 0, 0, "line end");
}

TEST_F(CreateGeometryTest, MetricEntriesAndRelativePositionsAreTakenInInches) {
    // The flag is global and must be set before the entries are read: 25.4 typed under Metric
    // becomes 1. It is cleared again below because the rest of the test types inches.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    OnKey(Qt::Key_5, [&](D& d) {
        Mode3d(d);
        Row(d, 0, {"25.4", "0", "0"});
        PressButton(&d, IDOK);
    });
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    ExpectAt(Last()->location, 1, 0, 0, "metric");

    // The relative position is measured from the last feature, here (10, 0, 0), so typing 1, 2, 3
    // must give (11, 2, 3). That point is in turn the reference for the line that follows.
    AddPointAt(10, 0, 0);
    OnKey(Qt::Key_5, [&](D& d) {
        Mode3d(d);
        PressButton(&d, D::IDC_RELATIVE);
        Row(d, 0, {"1", "2", "3"});
        PressButton(&d, IDOK);
    });
    ExpectAt(Last()->location, 11, 2, 3, "relative");

    const int before = Count();
    // Starts as true, so the check for a disabled row fails if the dialog never opens.
    bool firstRowEnabled = true;
    OnKey(Qt::Key_M, [&](D& d) {
        Mode3d(d);
        PressButton(&d, D::IDC_RELATIVE);
        // In relative mode the start of the line is not typed: it is the last feature's location,
        // and row 0 is locked. Only the end goes into row 1.
        firstRowEnabled = d.GetDlgItem(D::EntryId(0, 0))->IsWindowEnabled();
        Row(d, 1, {"12", "0", "0"});
        PressButton(&d, IDOK);
    });
    ASSERT_EQ(Count(), before + 1);
    EXPECT_FALSE(firstRowEnabled);
    ExpectAt(Last()->block.line.start, 11, 2, 3, "a relative line starts at the reference");
}

TEST_F(CreateGeometryTest, RelativeModeNeedsALastFeatureThatIsNoPlane) {
    // No valid mode to begin with, so the value 1 checked below must have come from the dialog.
    int mode = -1;
    OnKey(Qt::Key_5, [&](D& d) {
        PressButton(&d, D::IDC_RELATIVE);
        mode = d.m_nPcsMode;
    });
    EXPECT_EQ(said, std::vector<CString>{"Warning! There are no features compatible with your request!"});
    EXPECT_EQ(mode, 1) << "back to Absolute";

    said.clear();
    const double o[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    LinePlaneParams params;
    params.first = o;
    params.second = n;
    params.location = o;
    params.plane = '2';
    // The plane becomes the last feature and would be the reference. This gives a different
    // message from the empty program, but the mode falls back to 1 in the same way.
    m_frame->AddFeature(NewPlaneFeature(m_frame->Document(), params));
    OnKey(Qt::Key_5, [&](D& d) {
        PressButton(&d, D::IDC_RELATIVE);
        mode = d.m_nPcsMode;
    });
    EXPECT_EQ(said, std::vector<CString>{"You can not reference a plane in Create Geometry.\nSwitching back to absolute."});
    EXPECT_EQ(mode, 1);
}

// Three points on one line define no plane; the optional fourth, when typed, is a hit of the fit too.
TEST_F(CreateGeometryTest, APlaneIsFittedThroughItsThreeOrFourEndPoints) {
    // The third point is (0, 1, 0) for "0" and (2, 0, 0) for "2". With (0, 0, 0) and (1, 0, 0) the
    // second choice is collinear and refused; adding (0, 1, 0) as fourth point makes the plane
    // possible again.
    const struct {
        const char* third;
        const char* fourth;
        bool made;
    } cases[] = {{"0", nullptr, true}, {"2", nullptr, false}, {"2", "0", true}};
    for (const auto& c : cases) {
        const int before = Count();
        said.clear();
        OnKey(Qt::Key_B, [&](D& d) {
            Row(d, 0, {"0", "0", "0"});
            Row(d, 1, {"1", "0", "0"});
            // The y entry follows from x, so the table needs one text per point.
            Row(d, 2, {c.third, c.third[0] == '0' ? "1" : "0", "0"});
            if (c.fourth) Row(d, 3, {c.fourth, "1", "0"});
            PressButton(&d, IDOK);
        });
        EXPECT_EQ(Count(), before + (c.made ? 1 : 0)) << c.third << " " << (c.fourth ? "four" : "three");
        if (c.made) {
            EXPECT_EQ(Last()->kind, kKindPlane);
            // The fit may give the normal either way round; only its being parallel to z is
            // required.
            EXPECT_NEAR(std::fabs(Last()->block.plane.normal[2]), 1.0, 1e-12);
        } else {
            EXPECT_FALSE(said.empty()) << "the plane routine says why";
        }
    }
}

TEST_F(CreateGeometryTest, ANegativeRadiusIsRefused) {
    const int before = Count();
    OnKey(Qt::Key_Z, [&](D& d) {
        // A circle takes two centre coordinates in row 0 and its radius in the first column of row
        // 1.
        Row(d, 0, {"1", "1"});
        Row(d, 1, {"-0.5"});
        PressButton(&d, IDOK);
    });
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(Count(), before);
}

TEST_F(CreateGeometryTest, AnArrayRepeatsTheTypedFeature) {
    // Stores a handler for the array builder that types these values and presses OK. It runs
    // later, inside OnKey, which is why the inner lambda copies its arguments; the texts are
    // literals and outlive the call.
    auto pattern = [&](const char* x, const char* y, const char* z, const char* items, bool polar) {
        array = [=](CGeometryArrayDlg& b) -> INT_PTR {
            if (polar) PressButton(&b, CGeometryArrayDlg::IDC_POLAR);
            Type(&b, CGeometryArrayDlg::IDC_X, x);
            Type(&b, CGeometryArrayDlg::IDC_Y, y);
            Type(&b, CGeometryArrayDlg::IDC_Z, z);
            Type(&b, CGeometryArrayDlg::IDC_ITEMS, items);
            PressButton(&b, IDOK);
            return IDCANCEL;
        };
    };
    int before = Count();
    bool closed = false;
    // Zero items is accepted as a pattern that yields nothing: no feature is made, not even the
    // typed point, and OK still closes the dialog.
    pattern("1", "0", "0", "0", false);
    OnKey(Qt::Key_5, [&](D& d) {
        Mode3d(d);
        Row(d, 0, {"1", "0", "0"});
        PressButton(&d, D::IDC_ARRAY);
        PressButton(&d, IDOK);
        // Asked inside the callback, while the dialog object still exists.
        closed = !d.GetSafeHwnd()->isVisible();
    });
    EXPECT_EQ(Count(), before) << "0 items";
    EXPECT_TRUE(closed);

    // In polar mode the first field is the angle between copies. Four items at 90 degrees turn (3,
    // 0, 4) about z to (0, 3, 4), (-3, 0, 4) and (0, -3, 4); the typed point counts as the first
    // item and z stays 4.
    pattern("90", "", "", "4", true);
    OnKey(Qt::Key_5, [&](D& d) {
        Mode3d(d);
        Row(d, 0, {"3", "0", "4"});
        PressButton(&d, D::IDC_ARRAY);
        PressButton(&d, IDOK);
    });
    ASSERT_EQ(Count(), before + 4);
    const double expected[4][3] = {{3, 0, 4}, {0, 3, 4}, {-3, 0, 4}, {0, -3, 4}};
    for (int k = 0; k < 4; ++k)
        ExpectAt(static_cast<ent_tp*>(Program().steps->GetAt(Program().steps->FindIndex(before + k)))->location,
                 expected[k][0], expected[k][1], expected[k][2], "polar copy");

    before = Count();
    // A step of (0, 1, 0) with 3 items moves both ends of the line by k in y, giving y = 0, 1 and
    // 2. The typed line is again the first of the three.
    pattern("0", "1", "0", "3", false);
    OnKey(Qt::Key_M, [&](D& d) {
        Mode3d(d);
        Row(d, 0, {"0", "0", "0"});
        Row(d, 1, {"2", "0", "0"});
        PressButton(&d, D::IDC_ARRAY);
        PressButton(&d, IDOK);
    });
    ASSERT_EQ(Count(), before + 3);
    for (int k = 0; k < 3; ++k) {
        const ent_tp* line = static_cast<ent_tp*>(Program().steps->GetAt(Program().steps->FindIndex(before + k)));
        ExpectAt(line->block.line.start, 0, k, 0, "parallel line start");
        ExpectAt(line->block.line.end, 2, k, 0, "parallel line end");
    }

    said.clear();
    before = Count();
    pattern("90", "", "", "3", true);
    OnKey(Qt::Key_5, [&](D& d) {
        PressButton(&d, D::IDC_ARRAY);
        // The key opened the dialog on a point; this button changes the type after the array has
        // been chosen, so the combination has to be refused when OK is pressed.
        PressButton(&d, D::IDC_CYLINDER);
        Row(d, 0, {"0", "0", "0"});
        Row(d, 1, {"0", "0", "1"});
        Row(d, 2, {"0.5"});
        PressButton(&d, IDOK);
    });
    EXPECT_EQ(Count(), before) << "a polar pattern on a cylinder makes nothing";
    EXPECT_EQ(said, std::vector<CString>{"You can not apply polar mode to this feature."});
}
}  // namespace
