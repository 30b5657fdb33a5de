// The stylus manager from the menu on the simulated machine, driven as an operator drives its wizard: a
// fresh record qualified as a ball on the reference sphere of the default scene becomes the reference,
// is set active, and the sheet closes with the stylus current and on file.
#include <cmath>
#include <filesystem>
#include <vector>
#include <QComboBox>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusqualify.h"
#include "ornvik/probe/stylusselect.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// The reference sphere of the default scene: centre (4, 4, 6), 1 inch across.
constexpr Vec kSphere{4.0, 4.0, 6.0};
// SetUp writes twice this value as the sphere's diameter, and QualifyOnSphere adds the ball's
// radius to it.
constexpr double kSphereRadius = 0.5;
// What the fit makes of the read-outs' noise.
constexpr double kFitNoise = 2e-4;

// Gives a vector of length one from the angle off +Z and the angle round Z, so that multiplying it
// by a distance places a point on a sphere. A polar angle of kPi / 2 lies in the XY plane; (kPi /
// 4, kPi / 4) gives about (0.5, 0.5, 0.707).
Vec Direction(double polar, double azimuth) {
    return {std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar)};
}

// Which of the wizard's buttons are shown enabled.
struct Buttons {
    // The tests fill these by position, so Buttons{false, true, false} means that Next alone is
    // available; Shown returns its values in the same order.
    bool back, next, finish;
    bool operator==(const Buttons&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Buttons& b) {
    return os << "back " << b.back << " next " << b.next << " finish " << b.finish;
}
Buttons Shown(const CPropertySheet& sheet) {
    // A missing, hidden or greyed button gives false alike, so a null from GetDlgItem fails a
    // comparison instead of crashing the test.
    auto on = [&](int id) {
        const CWnd* button = sheet.GetDlgItem(id);
        return button && button->IsWindowVisible() && button->IsWindowEnabled();
    };
    return {on(ID_WIZBACK), on(ID_WIZNEXT), on(ID_WIZFINISH)};
}
UINT ShownPage(const CPropertySheet& sheet) {
    const CPropertyPage* page = sheet.GetActivePage();
    return page ? page->GetTemplateID() : 0;
}
}  // namespace

class SimStylusManagerTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        // A fatal failure in the base returns only from the base's SetUp, so it has to be checked
        // before m_frame is used below.
        if (HasFatalFailure()) return;
        AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Ref Sphere", 2 * kSphereRadius);
        // An empty database, in memory and on file.
        TheStylusDb().Reset();
        // The first test loads this file to see what the wizard stored, so one left by an earlier
        // run must not answer for it. An absent file is no error for remove.
        std::filesystem::remove(std::filesystem::path(StoredFile().c_str()));
        m_frame->Settings().m_bDcc = 1;
    }
    static CString StoredFile() { return PathJoin(StylusDb::SystemFolder(), StylusDb::GetFileName()); }

    // Five hits round the reference sphere, taken while the qualification page waits for them.
    bool QualifyOnSphere() {
        // Distance between the centres of sphere and ball when they touch: with a ball of radius
        // 0.05 it is 0.55.
        const double reach = kSphereRadius + kBallDiameter / 2;
        // The four hits on the equator lie in one plane, and spheres of many sizes pass through
        // their circle; the fifth, 45 degrees up, settles both size and height.
        for (const Vec& d : {Direction(kPi / 2, 0), Direction(kPi / 2, kPi / 2), Direction(kPi / 2, kPi),
                             Direction(kPi / 2, 3 * kPi / 2), Direction(kPi / 4, kPi / 4)}) {
            // The path runs from 0.15 outside the contact distance to 0.1 inside it, that is from
            // 0.70 to 0.45 off the centre, so the ball meets the sphere before the move ends.
            const Touch t{kSphere + (reach + 0.15) * d, kSphere + (reach - 0.1) * d};
            if (!Probe(t, 1.000101)) return false;
        }
        return true;
    }
    // Texts of the windows other than the sheet that came up during the wizard; the first test
    // requires that there were none.
    std::vector<CString> m_messages;
};

TEST_F(SimStylusManagerTest, AFreshBallQualifiedOnTheSphereBecomesTheReferenceAndIsSetActive) {
    StylusDb& db = TheStylusDb();
    const int steps = StepCount();
    int sheets = 0;
    // The whole wizard is driven from in here, while the sheet is the modal window. The checks are
    // EXPECTs followed by an explicit return where a null would be used next, because ASSERT
    // returns without a value and cannot stand in a lambda that returns INT_PTR.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<ProbeSheet*>(r.window);
        if (!sheet) {
            m_messages.push_back(r.text);
            return r.defaultResult;
        }
        ++sheets;
        CString caption;
        sheet->GetWindowText(caption);
        EXPECT_EQ(caption, "Probes / Sensor Manager");

        // The Stylus Manager, nothing listed and nothing selected: Next makes a fresh record.
        auto* manager = dynamic_cast<StylusSelect*>(sheet->GetActivePage());
        EXPECT_NE(manager, nullptr);
        if (!manager) return IDCANCEL;
        EXPECT_EQ(manager->GetCaption(), AfxLoadString(40301));
        EXPECT_EQ(Read(manager, StylusSelect::IDC_NOTE), AfxLoadString(40302)) << "the machine has DCC";
        EXPECT_EQ(Read(manager, StylusSelect::IDC_DB_NAME), CString("Stylus.db"));
        EXPECT_EQ(manager->List().GetItemCount(), 0);
        EXPECT_EQ(Shown(*sheet), (Buttons{false, true, false}));
        EXPECT_TRUE(sheet->PressButton(PSBTN_NEXT));

        // Qualify: the fresh record takes the first number; "Ball" sends the wizard to the qualification.
        auto* qualify = dynamic_cast<StylusQualify*>(sheet->GetActivePage());
        EXPECT_NE(qualify, nullptr) << "shown " << ShownPage(*sheet);
        if (!qualify) return IDCANCEL;
        const Stylus_tp* fresh = db.GetPendingStylus();
        // The 0 stands for a missing record, so that case fails the comparison with -1 too.
        EXPECT_EQ(fresh ? fresh->id : 0, -1) << "a pending record without a number";
        EXPECT_EQ(qualify->GetCaption(), AfxLoadString(4048001));
        EXPECT_EQ(Read(qualify, QualifyStylusTexts::IDC_TIP), CString("1"));
        EXPECT_EQ(Read(qualify, StylusQualify::IDC_NOTE), CString());
        EXPECT_EQ(Shown(*sheet), (Buttons{true, true, false}));
        QComboBox* types = qobject_cast<QComboBox*>(qualify->GetDlgItem(StylusQualify::IDC_TYPE)->GetSafeHwnd());
        EXPECT_NE(types, nullptr);
        if (!types) return IDCANCEL;
        const int ball = types->findText("Ball");
        EXPECT_EQ(ball, int(StylusQualify::kBall));
        types->setCurrentIndex(ball);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the page
        // would not hear of the choice without this.
        emit types->activated(ball);
        EXPECT_EQ(Read(qualify, StylusQualify::IDC_NOTE), AfxLoadString(4048010));
        EXPECT_TRUE(sheet->PressButton(PSBTN_NEXT));

        // The qualification page, waiting for the sphere's hits.
        auto* capture = dynamic_cast<StylusCapturePts*>(sheet->GetActivePage());
        EXPECT_NE(capture, nullptr) << "shown " << ShownPage(*sheet);
        if (!capture) return IDCANCEL;
        EXPECT_EQ(capture->GetCaption(), CString("Qualification of Touch Probes"));
        EXPECT_EQ(Read(capture, StylusCapturePts::IDC_NOTE),
                  CString("Probe the reference sphere to establish the size of this styli tip.\nFor multi-point "
                          "qualifications, click on the image of the reference sphere below."));
        // Next is off here: the page is left forward by the hits alone, and after the fifth the
        // sheet is expected on the manager without another button press.
        EXPECT_EQ(Shown(*sheet), (Buttons{true, false, false}));
        EXPECT_TRUE(capture->GetDlgItem(StylusCapturePts::IDC_AUTO_CALIBRATE)->IsWindowVisible());
        EXPECT_EQ(m_frame->Document().session.command, int(ID_QUALIFY_BALL_PAGE));
        EXPECT_EQ(m_frame->Document().session.requiredHits, 5);
        // Open gives the page while it waits for hits; once they are taken it must give null
        // again, which is checked below.
        EXPECT_EQ(StylusCapturePts::Open(), capture);
        EXPECT_TRUE(QualifyOnSphere()) << "hits taken " << m_frame->Document().session.hitsTaken;

        // Back on the Stylus Manager with the new stylus listed, current and the reference.
        EXPECT_EQ(sheet->GetActivePage(), manager) << "shown " << ShownPage(*sheet);
        // The same page object must come back, since manager is read again from here on.
        if (sheet->GetActivePage() != manager) return IDCANCEL;
        EXPECT_EQ(m_frame->Document().session.command, 0);
        EXPECT_EQ(StylusCapturePts::Open(), nullptr);
        EXPECT_EQ(Shown(*sheet), (Buttons{false, true, false}));
        EXPECT_EQ(Read(manager, StylusSelect::IDC_NOTE), AfxLoadString(40302));
        CListCtrl& list = manager->List();
        EXPECT_EQ(list.GetItemCount(), 1);
        if (list.GetItemCount() != 1) return IDCANCEL;
        EXPECT_EQ(int(list.GetItemData(0)), 1);
        const Stylus_tp* reference = db.GetReferenceStylus();
        EXPECT_EQ(reference ? reference->id : -1, 1) << "the reference";
        EXPECT_EQ(Read(manager, StylusSelect::IDC_TIP_ID), CString("1"));

        // The operator selects it and sets it active, which finishes the wizard.
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_TRUE(PressCaption(manager, "&+ Set Active"));
        return IDCANCEL;
    });
    Command(ID_STYLUS_MANAGER);
    AfxPumpUntilIdle();
    // Had the manager never opened, none of the checks inside the responder would have run, and
    // only this count would show it.
    EXPECT_EQ(sheets, 1);
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();

    // The stylus: the simulated ball, and the sphere's centre as it sees it.
    const Stylus_tp* current = db.GetCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, 1);
    EXPECT_EQ(current->qualType, 0);
    EXPECT_EQ(db.GetReferenceStylus(), current);
    EXPECT_EQ(db.GetPendingStylus(), nullptr);
    EXPECT_NEAR(current->diameter, kBallDiameter, kFitNoise);
    const double centre[] = {kSphere.x, kSphere.y, kSphere.z};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(current->offset[i], centre[i], kFitNoise) << i;
    {
        // A second database filled from the file alone, so the comparisons set the stored record
        // against the one in memory. They are exact, without kFitNoise: saving and loading must
        // not change a value.
        StylusDb stored;
        ASSERT_TRUE(stored.Load()) << StoredFile();
        const Stylus_tp* kept = stored.FindStylus(1);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->qualType, 0);
        EXPECT_EQ(kept->diameter, current->diameter);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(kept->offset[i], current->offset[i]) << i;
        EXPECT_EQ(stored.CountNumbered(), 1);
    }
    EXPECT_EQ(StepCount(), steps) << "closing the manager records no stylus step";
}

// Opens the manager once for each way of closing it, goes as far as the qualification page every
// time, and then requires that no command is left running and that the status text is the ready
// one.
TEST_F(SimStylusManagerTest, TheStatusWindowIsReadyAgainHoweverTheManagerCloses) {
    enum Close { kSetActive, kCancel };
    const struct Case {
        const char* name;
        bool qualify;
        Close close;
    } cases[] = {
        {"qualified, then set active", true, kSetActive},
        {"qualified, then cancelled", true, kCancel},
        {"cancelled while waiting for the hits", false, kCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the stylus of the case before from memory, so that each case starts its own fresh
        // record.
        TheStylusDb().Reset();
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<ProbeSheet*>(r.window);
            if (!sheet) return r.defaultResult;
            EXPECT_TRUE(sheet->PressButton(PSBTN_NEXT));
            auto* qualify = dynamic_cast<StylusQualify*>(sheet->GetActivePage());
            if (!qualify) return IDCANCEL;
            auto* types = qobject_cast<QComboBox*>(qualify->GetDlgItem(StylusQualify::IDC_TYPE)->GetSafeHwnd());
            if (!types) return IDCANCEL;
            // Uses the enumerator directly as the list index; the first test checks that "Ball"
            // stands at that index.
            types->setCurrentIndex(StylusQualify::kBall);
            emit types->activated(StylusQualify::kBall);
            EXPECT_TRUE(sheet->PressButton(PSBTN_NEXT));
            EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("Qualify Stylus (Ball)"));
            if (c.qualify) {
                EXPECT_TRUE(QualifyOnSphere());
                auto* manager = dynamic_cast<StylusSelect*>(sheet->GetActivePage());
                if (!manager) return IDCANCEL;
                EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("ORNVIK Ready...")) << "back on the manager";
                if (c.close == kSetActive) {
                    manager->List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                    EXPECT_TRUE(PressCaption(manager, "&+ Set Active"));
                    return IDOK;
                }
            }
            // Reached from two places: from the manager after a finished qualification, and from
            // the qualification page with its command still waiting for hits.
            sheet->PressButton(PSBTN_CANCEL);
            return IDCANCEL;
        });
        Command(ID_STYLUS_MANAGER);
        AfxPumpUntilIdle();
        EXPECT_EQ(m_frame->Document().session.command, 0);
        EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("ORNVIK Ready..."));
    }
}
