// The fixture of the construction tests: a window-less host around the measuring tests' host, a current
// program, and builders of the source features a construction reads.
#pragma once
#include <cmath>
#include <map>
#include <memory>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/construct/constructhost.h"
#include "ornvik/construct/constructing.h"
#include "ornvik/construct/recall.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/measure/tests/measuretest.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"

// One object plays every host role, so measuring and constructing work on the same program,
// selection and picks. Some calls are only counted or noted, others go on to the real code. The
// two object pointers are not owned and must be set before use, as ConstructTest::SetUp does.
class FakeConstructHost : public FakeMeasureHost,
                          public CConstructHost,
                          public CConstructPartForConstructions,
                          public CRunForConstructions {
public:
    CMeasureHost& GetMeasureHost() override { return *this; }
    CMeasuring& GetMeasuring() override { return *measuring; }
    // The pointer leads into the vector, so it is good only until the next Select or
    // FreeConstructSel.
    const double* GetConstructSel() const override { return selection.empty() ? nullptr : selection.data(); }
    int GetConstructSelCount() const override { return selectionCount; }
    // Changes the count alone: after Select of three ids, a count of 1 still leaves six doubles in
    // the vector.
    void SetConstructSelCount(int count) override { selectionCount = count; }
    void FreeConstructSel() override {
        selection.clear();
        selectionCount = 0;
    }
    CGraphicSelection& GetPicks() override { return picks; }
    void RedrawGraphics() override { ++redraws; }
    bool AskAbortNoFeatures() override {
        ++abortQuestions;
        return false;
    }
    // An id that the test has not listed has the radius 0. Steps made by the builders carry stylus
    // 1, so that is the entry to fill for them.
    double GetStylusRadius(int id) const override {
        auto it = stylusRadii.find(id);
        return it == stylusRadii.end() ? 0.0 : it->second;
    }
    bool RunReplayCommand(UINT command) override {
        handedToOthers.push_back(command);
        return false;
    }
    // Goes to the real stylus database and does not read stylusRadii; a test that needs both must
    // set up both.
    void CompensateByDirection(double point[3], int pcsSlot, int stylusId, char code, int mode) const override {
        TheStylusDb().CompensateByDirection(point, pcsSlot, stylusId, code, mode);
    }
    // The call is noted and also carried out, so a test can check the request as well as its
    // effect.
    bool RecallFeature(int number, int mode) override {
        recalls.push_back({number, mode});
        CRecall(*this, *this).RecallFeature(number, mode);
        return true;
    }
    void ApplyConstruction(ent_tp* record, bool recordSources) override {
        constructing->ApplyConstruction(record, recordSources);
    }

    void Select(std::initializer_list<int> ids) {
        selection.clear();
        // Two doubles for each id, the second 0: ids 4 and 7 become 4, 0, 7, 0 with a count of 2.
        for (int id : ids) selection.insert(selection.end(), {double(id), 0.0});
        selectionCount = int(ids.size());
    }
    // Picks hold the unique id shifted by kIdOffset, not the feature number.
    void Pick(const ent_tp* f) { picks.Add(f->GetUniqueId() + CGraphicSelection::kIdOffset); }

    CMeasuring* measuring = nullptr;
    CConstructing* constructing = nullptr;
    std::vector<double> selection;
    int selectionCount = 0;
    CGraphicSelection picks;
    int redraws = 0;
    int abortQuestions = 0;
    std::map<int, double> stylusRadii;
    std::vector<UINT> handedToOthers;
    std::vector<std::pair<int, int>> recalls;
};

class ConstructTest : public GuiTest {
protected:
    // The state is reset before the program is created, and the host gets its two objects before
    // any test can call through it.
    void SetUp() override {
        GuiTest::SetUp();
        Reset();
        host.EnsureProgramObject(1);
        SetFeatureHost(&host);
        host.measuring = &measuring;
        host.constructing = &constructing;
        constructing.SetRun(host);
    }
    void TearDown() override {
        // The feature host is set globally but lives in this fixture, so it must be withdrawn
        // before the fixture is destroyed.
        SetFeatureHost(nullptr);
        Reset();
        // Only slots 3 and 5 are restored; a test that fills another slot has to clear it itself.
        for (int slot : {3, 5}) PcsTable[slot] = view_tp();
        GuiTest::TearDown();
    }
    void Reset() {
        ResetMeasuringState(host);
        // The fits here are exact: no form question.
        multipointErrorLimit = 1.0;
    }

    MainObject& Program() { return *host.GetProgramObject(1); }
    // Gives the step its ids and its slot before adding it, and the stylus afterwards, so stylus 1
    // holds whatever the adding did. The slot is the one current at the call: a test that wants a
    // step in another system switches before building it.
    ent_tp* Append(ent_tp* f) {
        f->uniqueId = std::int32_t(++uniqueIdCounter);
        f->featureNumber = ++lastNumber;
        f->pcsSlot = CurrentPcsSlot;
        AddFeature(host, f);
        f->stylusId = 1;
        return f;
    }
    // The record comes from new and belongs to nobody until it goes through Append.
    static ent_tp* Base(std::int16_t kind, char plane, char method = 'M') {
        auto* f = new ent_tp;
        f->kind = kind;
        f->method = method;
        f->plane = plane;
        return f;
    }
    // A point at a machine position (the current system is the machine's unless a test sets one).
    ent_tp* AddPoint(double x, double y, double z, char plane = '5', char method = 'M') {
        ent_tp* f = Base(kKindPoint, plane, method);
        Set3(f->block.point.point, x, y, z);
        Set3(f->location, x, y, z);
        return Append(f);
    }
    ent_tp* AddLine(const double a[3], const double b[3], char plane = 'A', char approach = '9') {
        ent_tp* f = Base(kKindLine, plane);
        f->approachDirection = approach;
        VecCopy(f->block.line.start, a, 3);
        VecCopy(f->block.line.end, b, 3);
        // The first point given doubles as the location, as in the cylinder and cone builders.
        VecCopy(f->location, a, 3);
        return Append(f);
    }
    // hitCount hits on the circle around the centre, in the plane z = centre z.
    ent_tp* AddCircle(double x, double y, double z, double r, char plane = '2', int hitCount = 0, char size = '6') {
        ent_tp* f = Base(kKindCircle, plane);
        Set3(f->block.circle.centre, x, y, z);
        Set3(f->block.circle.normal, 0, 0, 1);
        f->block.circle.radius = r;
        f->block.circle.sizeMode = size;
        Set3(f->location, x, y, z);
        // With no hits asked for, the hit list is not created.
        if (hitCount) {
            f->hits = new CObList;
            for (int i = 0; i < hitCount; ++i) {
                auto* hit = new hit_tp;
                // Evenly spaced from 0.3 radians: four hits lie at about 0.30, 1.87, 3.44 and
                // 5.01, so none falls on an axis.
                const double t = 2.0 * 3.14159265358979 * i / hitCount + 0.3;
                Set3(hit->point, x + r * std::cos(t), y + r * std::sin(t), z);
                f->hits->AddTail(hit);
            }
        }
        return Append(f);
    }
    ent_tp* AddPlane(const double point[3], const double normal[3], char plane = '8') {
        ent_tp* f = Base(kKindPlane, plane);
        VecCopy(f->block.plane.point, point, 3);
        // The normal is stored as given, without scaling, so pass a unit vector where the length
        // matters.
        VecCopy(f->block.plane.normal, normal, 3);
        VecCopy(f->location, point, 3);
        return Append(f);
    }
    ent_tp* AddSphere(double x, double y, double z, double r) {
        ent_tp* f = Base(kKindSphere, '5');
        Set3(f->block.sphere.centre, x, y, z);
        f->block.sphere.radius = r;
        f->block.sphere.sizeMode = '6';
        Set3(f->location, x, y, z);
        return Append(f);
    }
    ent_tp* AddCylinder(const double a[3], const double b[3], double r, char approach = '9') {
        ent_tp* f = Base(kKindCylinder, '2');
        f->approachDirection = approach;
        VecCopy(f->block.cylinder.axisStart, a, 3);
        VecCopy(f->block.cylinder.axisEnd, b, 3);
        f->block.cylinder.radius = r;
        f->block.cylinder.sizeMode = '2';
        VecCopy(f->location, a, 3);
        return Append(f);
    }
    // A cone narrowing from p1 to p2, with the radius r2 at p2 and the included angle in degrees.
    ent_tp* AddCone(const double p1[3], const double p2[3], double r2, double angle, char approach = '9') {
        ent_tp* f = Base(kKindCone, '2');
        f->approachDirection = approach;
        ConeBlock& c = f->block.cone;
        VecCopy(c.axisStart, p1, 3);
        VecCopy(c.axisEnd, p2, 3);
        c.coneAngle = angle;
        c.radius2 = r2;
        // Dividing by 360 rather than 180 turns the included angle into its half in radians. With
        // length 5, r2 1 and 90 degrees, radius1 is 1 + 5 * tan 45 = 6.
        c.radius1 = r2 + PointDistance(p1, p2, 3) * std::tan(angle * 3.14159265358979 / 360.0);
        c.sizeMode = '2';
        VecCopy(f->location, p1, 3);
        return Append(f);
    }

    static void ExpectVector(const double* v, double x, double y, double z) {
        EXPECT_NEAR(v[0], x, 1e-9);
        EXPECT_NEAR(v[1], y, 1e-9);
        EXPECT_NEAR(v[2], z, 1e-9);
    }

    // The last step of the program, whatever its kind.
    ent_tp* LastStep() { return Program().steps ? static_cast<ent_tp*>(Program().steps->GetTail()) : nullptr; }
    int StepCount() { return Program().steps ? Program().steps->GetCount() : 0; }
    static std::vector<int> Sources(const ent_tp* f) {
        std::vector<int> ids;
        const CDataArray& a = CDataArray::OrEmpty(f->attributes);
        // Attributes are numbered from 1. A step without attributes gives an empty list, because
        // OrEmpty stands in for the null array.
        for (int n = 1; n <= a.CountAttribs(kKeySourceFeature); ++n)
            ids.push_back(int(a.GetNthAttribValue(kKeySourceFeature, n, -1)));
        return ids;
    }
    // Replays the step as the automatic run does: the run flag set and the step as its master.
    bool Replay(ent_tp* step) {
        // The run flag and the master hold for this one call only; left set, they would make a
        // later interactive command in the same test look like part of a run.
        host.runStatus.Start(1);
        masterStep = step;
        const bool handled = constructing.Replay(*step);
        host.runStatus.Clear();
        masterStep = nullptr;
        return handled;
    }

    // A recorded construction of the two sources, replayed as the run does; the new step, or null.
    ent_tp* ReplayRecorded(std::int16_t kind, int constructKind, int option, char plane, char axis, const ent_tp* a,
                           const ent_tp* b) {
        // The master is owned here and never joins the program, so it does not disturb the step
        // count. Being on the heap, it stays put when the vector grows.
        ent_tp& master = *masters.emplace_back(std::make_unique<ent_tp>());
        master.method = 'C';
        master.kind = kind;
        master.auxInt1 = constructKind;
        master.subMethodId = option;
        master.plane = plane;
        master.axisCode = axis;
        master.CreateDataArray();
        // The order is kept: a is the first source and b the second.
        master.attributes->AddAttribValue(kKeySourceFeature, a->uniqueId);
        master.attributes->AddAttribValue(kKeySourceFeature, b->uniqueId);
        const int before = StepCount();
        EXPECT_TRUE(Replay(&master));
        // Null means that the replay was handled yet added no step; an unhandled replay already
        // fails the expectation above.
        return StepCount() > before ? LastStep() : nullptr;
    }

    // The host must stay declared ahead of the two objects built from it: members are constructed
    // in this order and destroyed in reverse.
    FakeConstructHost host;
    CMeasuring measuring{host, host, host};
    CConstructing constructing{host, host, host};
    int lastNumber = 0;
    std::vector<std::unique_ptr<ent_tp>> masters;
};

// Answers every number-entry dialog with the text, counting them.
class NumberAnswer {
public:
    // A null text cancels the number entry but still counts it. Other dialogs and message boxes
    // are cancelled uncounted, so asked tells how many numbers were requested.
    explicit NumberAnswer(const char* text, int* asked = nullptr)
        : m_scope([text, asked](CModalRequest& r) -> INT_PTR {
              if (r.kind != ModalKind::Dialog || !dynamic_cast<CDataEntry*>(r.window)) return IDCANCEL;
              if (asked) ++*asked;
              if (!text) return IDCANCEL;
              r.window->SetDlgItemText(CDataEntry::IDC_VALUE, text);
              PressButton(r.window, IDOK);
              return IDOK;
          }) {}

private:
    CModalResponderScope m_scope;
};
