// The main window measuring against the fake controls: a current ball stylus, the probing direction taken
// from the hits, and the table control's Point event as the control fires it.
#pragma once
#include <cmath>
#include "framework/gui/variant.h"
#include "ornvik/measure/measurestate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "apptest.h"
#include "operator.h"

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kBallRadius = 0.05;

class MeasureWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->qualType = 0;
        stylus->diameter = 2 * kBallRadius;
        StylusDb& db = TheStylusDb();
        ASSERT_TRUE(db.AddOrReplace(stylus));
        db.SetCurrent(stylus);
        db.SetReferenceStylus(stylus);
        // Without the number pad the direction comes from the hits.
        systemState.machineFlags.SetWord(CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable);
    }
    void TearDown() override {
        hitsSuppressed = false;
        systemState.machineFlags.SetWord(0);
        TheStylusDb().Reset();
        AppTest::TearDown();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The main menu's item of that text, which must be enabled.
    void FromMenu(const char* caption) { ChooseFromMenu(*m_frame, caption); }
    // The Point event as the table control fires it.
    void FirePoint(const double p[3], const double approach[3]) {
        m_frame->OnControlEvent(MainWnd::IDC_STAGERA, 1,
                                {COleVariant(p[0]), COleVariant(p[1]), COleVariant(p[2]), COleVariant(0.0),
                                 COleVariant(short(1)), COleVariant(0.0), COleVariant(approach[0]),
                                 COleVariant(approach[1]), COleVariant(approach[2])});
    }
    // A ball-centre hit on the wall of a bore of radius 0.5 at (1, 2), probed outward.
    void BoreHit(int n) {
        const double a = 0.3 + n * kPi / 2;
        const double approach[3] = {std::cos(a), std::sin(a), 0.0};
        const double p[3] = {1.0 + (0.5 - kBallRadius) * approach[0], 2.0 + (0.5 - kBallRadius) * approach[1], 0.5};
        FirePoint(p, approach);
    }
    int ListedHits() const { return m_frame->Document().session.HitCount(); }
    ent_tp* LastOfKind(int kind) const {
        ent_tp* found = nullptr;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kind) found = &s;
            return true;
        });
        return found;
    }
    ent_tp* LastCircle() const { return LastOfKind(kKindCircle); }
};
