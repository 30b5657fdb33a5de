/*
 * Drives the simulated machine directly, with no transport between, and checks homing, moves,
 * limits, holds, jogging and touches. A test queues moves and then passes time by calling Update
 * with an absolute time in seconds; nothing moves in between. State carries over from step to
 * step: an error not yet marked as seen keeps new moves out, and a pending latch holds back the
 * next measuring move, so the tests clear both between their steps.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "sim/simmachine.h"
#include "simfixture.h"

namespace {
// The position is that of the ball's centre, so contact comes one radius off the surface: the
// sphere's +x side at 4.5 is touched at 4.5393701.
constexpr double kBallRadius = 0.0787402 / 2;

// A machine with a 1-inch sphere at (4, 4, 6), homed, motors on and in DCC mode at (6, 4, 6).
class MachineTest : public testing::Test {
protected:
    // May be called again inside a test: it replaces the machine that SetUp built, so references
    // into the old one must not be kept. Homed state and start position are set over the caller's
    // values.
    void Build(CSimSettings settings = CSimSettings()) {
        settings.startHomed = true;
        settings.startPosition = {6, 4, 6};
        m = std::make_unique<CSimMachine>(settings);
        m->SetScene(SphereScene());
        // Update takes absolute time, so t has to go back to 0 together with the new machine, and
        // the machine gets its starting time before any move is queued.
        m->Update(t = 0);
        m->MotorsOn();
        m->SetDcc(true);
    }
    void SetUp() override { Build(); }
    void Run(double seconds) { m->Update(t += seconds); }

    std::unique_ptr<CSimMachine> m;
    double t = 0;
};
}  // namespace

TEST_F(MachineTest, HomingComesFirstAndMovesFollowTheirSpeedProfile) {
    CSimSettings settings;
    settings.startHomed = false;
    // Replaces the machine from SetUp with one that is not homed and has no scene.
    m = std::make_unique<CSimMachine>(settings);
    m->Update(t = 0);
    m->MotorsOn();
    m->SetDcc(true);
    // Motors are on and DCC mode is set, so the missing homing is the one reason left for the
    // refusal.
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Position, {1, 1, 1}, 0, 1));
    EXPECT_TRUE(m->Errors().general);
    m->MarkErrorsSeen();
    m->Home();
    EXPECT_TRUE(m->Homing());
    EXPECT_FALSE(m->Errors().Any());
    Run(60);
    EXPECT_TRUE(m->Homed());
    EXPECT_FALSE(m->Homing());
    EXPECT_NEAR((m->Position() - settings.homePosition).Length(), 0, 1e-12);

    // 10 inches at 10 in/s with 20 in/s^2: half a second up to speed, half at speed, half to stop.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {10, 0, 20}, 0, 3.0001));
    // The ramp covers 2.5 inches in 0.5 s and the next 0.25 s at full speed another 2.5, which
    // makes 5. The whole move takes 1.5 s: 2.5 + 5 + 2.5 inches.
    Run(0.75);
    EXPECT_NEAR(m->Position().x, 5.0, 1e-9);
    EXPECT_TRUE(m->Moving());
    EXPECT_FALSE(m->InPosition());
    EXPECT_NEAR(m->Tag(), 3.0001, 1e-12);
    Run(0.75);
    EXPECT_NEAR(m->Position().x, 10.0, 1e-9);
    EXPECT_TRUE(m->InPosition());

    // A rotary move takes its target from the third argument; the position passed is where the
    // machine already stands.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Rotary, m->Position(), 1.0, 0));
    Run(10);
    EXPECT_NEAR(m->Rotary(), 1.0, 1e-12);
}

// The log is what the buffer took, in order, with the tags the suite sent; a refused move is not in it.
TEST_F(MachineTest, TheMoveLogHoldsEveryMoveTakenWithItsTag) {
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {8, 4, 6}, 0, 2.0001));
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Position, {25, -1, 10}, 0, 9));
    // Each refusal leaves an error behind. Marking it as seen makes sure that the next result has
    // its own cause.
    m->MarkErrorsSeen();
    m->SetDcc(false);
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Measure, {4, 4, 6}, 0, 9));
    m->MarkErrorsSeen();
    m->SetDcc(true);
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {4, 4, 6}, 0, 2.000201));
    // No time has passed in this test: a move enters the log when it is queued, not when it runs.
    const auto& log = m->MoveLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, CSimMachine::EMove::Position);
    EXPECT_EQ(log[0].target.x, 8.0);
    EXPECT_EQ(log[0].tag, 2.0001);
    EXPECT_EQ(log[1].kind, CSimMachine::EMove::Measure);
    EXPECT_EQ(log[1].tag, 2.000201);
}

TEST_F(MachineTest, LimitsMotorsAndEmergencyStopRefuseMoves) {
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Position, {25, -1, 10}, 0, 1));
    // One bit for each axis: X is 1 and Y is 2. 25 lies above the X travel and -1 below the Y
    // travel, which gives 3; Z at 10 is inside and adds nothing.
    EXPECT_EQ(m->Errors().limitAxes, 3);
    m->MarkErrorsSeen();
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Rotary, {}, 7.0, 1));
    // The rotary axis has the bit worth 8.
    EXPECT_EQ(m->Errors().limitAxes, 8);
    m->MarkErrorsSeen();
    m->MotorsOff();
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Position, {6, 6, 6}, 0, 1));
    EXPECT_TRUE(m->Errors().general);
    m->MarkErrorsSeen();
    m->SetEStop(true);
    // With the emergency stop set, this call must leave the motors off; the same call after the
    // release must switch them on.
    m->MotorsOn();
    EXPECT_FALSE(m->MotorsAreOn());
    m->SetEStop(false);
    m->MotorsOn();
    EXPECT_TRUE(m->MotorsAreOn());
    // A move already running stops with the motors.
    m->MarkErrorsSeen();
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {6, 14, 6}, 0, 1));
    // Half a second is just the ramp of this 10-inch move, about 2.5 inches, so the motors go off
    // at full speed.
    Run(0.5);
    m->MotorsOff();
    const CSimVec stopped = m->Position();
    Run(5);
    // Compared exactly: the machine must not coast on after the motors are off.
    EXPECT_EQ(m->Position().y, stopped.y);
    EXPECT_LT(stopped.y, 14);
}

TEST_F(MachineTest, AMeasuringMoveLatchesAtTheSurfacePlusPreTravelAndBacksOff) {
    const CSimSettings& s = m->Settings();
    // The target lies on the far side of the sphere, so the ball is sure to meet the surface on
    // its way there. Both moves are queued before any time passes; the first to touch must hold up
    // the second.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {3.5, 4, 6}, 0, 7.0001));
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {3.5, 4, 6}, 0, 7.0002));
    Run(30);
    const CSimMachine::CLatch& latch = m->Latch();
    ASSERT_TRUE(latch.pending);
    EXPECT_FALSE(latch.intermediate);
    // The approach runs towards smaller x, and the probe triggers after the ball has gone
    // preTravel past first contact, so that distance is subtracted. The latched point carries
    // noise, hence the tolerance.
    EXPECT_NEAR(latch.position.x, 4.5 + kBallRadius - s.preTravel, s.noise + 1e-9);
    EXPECT_NEAR(latch.position.y, 4, s.noise + 1e-9);
    EXPECT_NEAR(latch.position.z, 6, s.noise + 1e-9);
    EXPECT_NE(latch.position.x, 4.5 + kBallRadius - s.preTravel);  // the noise is there
    EXPECT_EQ(latch.tag, 7.0001);
    // The back-off runs against the approach, so it is added. The machine's own position has no
    // noise and is compared closely.
    EXPECT_NEAR(m->Position().x, 4.5 + kBallRadius - s.preTravel + s.backOff, 1e-9);
    EXPECT_FALSE(m->Errors().Any());
    // The next measuring move waits until the host has taken the point.
    Run(30);
    EXPECT_EQ(m->Latch().tag, 7.0001);
    m->ClearLatch();
    Run(30);
    ASSERT_TRUE(m->Latch().pending);
    EXPECT_EQ(m->Latch().tag, 7.0002);
}

// Held, the machine stands where it was and the buffered moves wait; let go, it goes on to the targets,
// and a measuring move held short of the part latches at its surface.
TEST_F(MachineTest, AHoldStopsTheMoveUnderWayAndLettingGoReachesItsTarget) {
    const CSimSettings& s = m->Settings();
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {16, 8, 6}, 0, 1.0001));
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {16, 4, 6}, 0, 1.0002));
    Run(0.75);
    m->SetHold(true);
    const CSimVec stopped = m->Position();
    // The path is 10.77 inches long and 5 of them are done after 0.75 s, so x stands near 6 + 5 *
    // 0.93 = 10.6, far from both bounds.
    EXPECT_GT(stopped.x, 6.5);
    EXPECT_LT(stopped.x, 15);
    Run(30);
    EXPECT_EQ((m->Position() - stopped).Length(), 0.0);
    EXPECT_FALSE(m->Moving());
    EXPECT_FALSE(m->InPosition()) << "the held move is not done";
    m->SetHold(false);
    Run(0.01);
    EXPECT_TRUE(m->Moving());
    Run(30);
    // The end of the second move: after the release both buffered moves have run, not just the
    // held one.
    EXPECT_NEAR((m->Position() - CSimVec{16, 4, 6}).Length(), 0, 1e-9);
    EXPECT_TRUE(m->InPosition());

    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {3.5, 4, 6}, 0, 2.0001));
    // Half a second at probing speed covers a small part of the 11.5 inches to the surface, so the
    // hold catches the ball well short of the part.
    Run(0.5);
    m->SetHold(true);
    Run(120);
    EXPECT_FALSE(m->Latch().pending);
    m->SetHold(false);
    // At the default 0.2 in/s the way to the surface takes close to a minute; 120 s leave room for
    // it.
    Run(120);
    ASSERT_TRUE(m->Latch().pending);
    EXPECT_NEAR(m->Latch().position.x, 4.5 + kBallRadius - s.preTravel, s.noise + 1e-9);
    EXPECT_EQ(m->Latch().tag, 2.0001);
    m->ClearLatch();

    // A hold while nothing moves keeps the next move waiting; an abort ends the hold with the moves.
    m->SetHold(true);
    const CSimVec before = m->Position();
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {10, 4, 6}, 0, 3.0001));
    Run(30);
    EXPECT_EQ((m->Position() - before).Length(), 0.0);
    m->Abort();
    EXPECT_FALSE(m->Holding());
    // The same target again under a new tag: the aborted move is gone, and the machine must be
    // free to take this one without a separate release of the hold.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {10, 4, 6}, 0, 3.0002));
    Run(30);
    EXPECT_NEAR((m->Position() - CSimVec{10, 4, 6}).Length(), 0, 1e-9);
}

TEST_F(MachineTest, EmptySpaceIsAMissedPointAndAPositioningMoveTrips) {
    // The path stays at x = 6, clear of the sphere, so the measuring move runs to its end without
    // a touch.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {6, 6, 6}, 0, 1));
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {6, 8, 6}, 0, 2));
    Run(60);
    EXPECT_TRUE(m->Errors().missed);
    EXPECT_FALSE(m->Latch().pending);
    EXPECT_NEAR(m->Position().y, 6, 1e-9);  // the move behind it was dropped
    // An error nobody has seen yet keeps the next move out.
    EXPECT_FALSE(m->QueueMove(CSimMachine::EMove::Position, {6, 4, 6}, 0, 3));
    m->MarkErrorsSeen();
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {6, 4, 6}, 0, 3));
    // Once seen, the old error no longer blocks, and it is gone when the next move has been taken.
    EXPECT_FALSE(m->Errors().Any());
    Run(60);
    // Straight through the sphere with a positioning move: the touch counts as a trip and gives no
    // point, but the machine still stops and backs off from the surface as after a measured touch.
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {2, 4, 6}, 0, 4));
    Run(60);
    EXPECT_TRUE(m->Errors().trip);
    EXPECT_FALSE(m->Latch().pending);
    EXPECT_NEAR(m->Position().x, 4.5 + kBallRadius - m->Settings().preTravel + m->Settings().backOff, 1e-9);
}

TEST_F(MachineTest, TheJoystickJogsStopsAtTheTravelAndLatchesATouch) {
    // Outside DCC mode the stick drives the machine.
    m->SetDcc(false);
    m->SetPendantJoystick({0, 0, 1}, 0);
    // From z = 6 the end of travel at 20 is 14 inches away, 7 s at 2 in/s. The remaining 3 s press
    // against the limit and must not carry the machine past it.
    Run(10);
    EXPECT_NEAR(m->Position().z, m->Settings().travelHigh.z, 1e-9);
    EXPECT_TRUE(m->AtLimitSwitch());
    m->SetPendantJoystick({0, 0, -1}, 0);
    Run(14.0 / 2.0);  // back down to 6 at 2 in/s
    EXPECT_NEAR(m->Position().z, 6, 1e-9);
    EXPECT_FALSE(m->AtLimitSwitch());
    m->SetSpeedIndex(1);
    m->SetPendantJoystick({-1, 0, 0}, 0);
    Run(1);
    EXPECT_NEAR(m->Position().x, 5.5, 1e-9);  // a quarter of the speed
    Run(30);
    ASSERT_TRUE(m->Latch().pending);
    // A touch made by joystick belongs to no queued move, so its tag is 0.
    EXPECT_EQ(m->Latch().tag, 0);
    EXPECT_NEAR(m->Latch().position.x, 4.5 + kBallRadius - m->Settings().preTravel, m->Settings().noise + 1e-9);
    // After the touch the machine waits for the stick to come back to the centre.
    const double after = m->Position().x;
    Run(5);
    EXPECT_EQ(m->Position().x, after);
    // No time passes between the two calls: the centred stick must be noticed when it is set, not
    // at the next update.
    m->SetPendantJoystick({0, 0, 0}, 0);
    m->SetPendantJoystick({0, 1, 0}, 0);
    Run(1);
    EXPECT_NEAR(m->Position().y, 4.5, 1e-9);
}

TEST_F(MachineTest, ScaleErrorsShowInTheReadOut) {
    CSimSettings settings;
    // In parts per million for each axis: the read-out is the true position times 1 + error / 1e6.
    // 100 makes X read 1.0001 times the true value.
    settings.scaleError = {100, 0, -50};
    settings.noise = 0;
    Build(settings);
    EXPECT_NEAR(m->Position().x, 6, 1e-12);
    // Z reads 50 ppm short: a read-out of 6 (1 - 50e-6) is the true centre height of the sphere.
    const double z = 6 * (1 - 50e-6);
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {10, 4, z}, 0, 1));
    Run(10);
    EXPECT_NEAR(m->Position().x, 10, 1e-12);
    // Moves aim at read-out positions, so a target of 10 puts the carriage at a true 9.9990001.
    EXPECT_NEAR(m->TruePosition().x, 10 / 1.0001, 1e-12);
    EXPECT_NEAR(m->TruePosition().z, 6, 1e-12);
    ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {3, 4, z}, 0, 1));
    Run(60);
    ASSERT_TRUE(m->Latch().pending);
    // The touch happens in true coordinates and is then turned into a read-out, so the scale
    // applies to the whole sum, ball radius and pre-travel included.
    EXPECT_NEAR(m->Latch().position.x, (4.5 + kBallRadius - m->Settings().preTravel) * 1.0001, 1e-9);
}

TEST_F(MachineTest, AMeasuringMoveLatchesOnAFlatFaceWhateverTheMillisecondItIsRunTo) {
    // The ball reaches each face exactly as the probing speed is reached, on a whole millisecond.
    CSimSettings settings;
    settings.ballDiameter = 0.1;
    settings.preTravel = 0;
    settings.noise = 0;
    // Reaching 2 in/s at 20 in/s^2 takes 0.1 s and 0.1 inch. Each touch starts 0.1 inch from
    // contact, as from 3.15 to 3.05, so contact falls on the end of the ramp, at 100 ms.
    settings.probingSpeed = 2.0;
    settings.acceleration = 20.0;
    Build(settings);
    auto scene = std::make_shared<CSimScene>();
    CString error;
    ASSERT_TRUE(scene->Parse("box block 12 10 0 18 16 3\n", "test", error)) << error;
    m->SetScene(scene);
    const struct {
        CSimVec from, to;
        int axis;
        double contact;
    } touches[] = {
        {{15, 13, 3.15}, {15, 13, 2.95}, 2, 3.05},
        {{13, 11, 3.15}, {13, 11, 2.95}, 2, 3.05},
        {{18.15, 12, 1.5}, {17.95, 12, 1.5}, 0, 18.05},
        {{18.15, 15.5, 0.5}, {17.95, 15.5, 0.5}, 0, 18.05},
    };
    int ms = 0;
    auto runMs = [&](int count) {
        // Time is divided anew from a whole count, so rounding does not add up over thousands of
        // steps. The fixture's t stays at 0 meanwhile, so Run must not be mixed in here.
        for (int i = 0; i < count; ++i) m->Update(double(++ms) / 1000.0);
    };
    for (const auto& touch : touches) {
        const CSimVec at = m->Position();
        // Straight up first, then across at z = 8 and down to the start point, which keeps the
        // ball off the block between touches.
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {at.x, at.y, 8}, 0, 1));
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {touch.from.x, touch.from.y, 8}, 0, 1));
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, touch.from, 0, 1));
        runMs(5000);
        ASSERT_FALSE(m->Errors().Any());
        ASSERT_NEAR((m->Position() - touch.from).Length(), 0, 1e-9);
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, touch.to, 0, 2));
        runMs(1000);
        EXPECT_FALSE(m->Errors().missed) << touch.from.x << " " << touch.from.y << " " << touch.from.z;
        ASSERT_TRUE(m->Latch().pending);
        // The contact is the face plus the ball radius of 0.05, with pre-travel and noise set to
        // 0.
        EXPECT_NEAR(m->Latch().position[touch.axis], touch.contact, 1e-9);
        // A latch left pending would hold back the next measuring move.
        m->ClearLatch();
        m->ClearErrors();
    }
}

TEST_F(MachineTest, TheMountedStylusTouchesWithItsOwnBallAndOffset) {
    CSimSettings settings;
    settings.preTravel = 0;
    settings.noise = 0;
    settings.probingSpeed = 2.0;
    settings.acceleration = 20.0;
    CString error;
    ASSERT_TRUE(settings.Set("Stylus 1", "0.1 0 0 0", error)) << error;
    // The ball diameter followed by the ball's offset in x, y and z from the read-out point.
    ASSERT_TRUE(settings.Set("Stylus 2", "0.25 0.5 -1 -2", error)) << error;
    Build(settings);
    auto scene = std::make_shared<CSimScene>();
    ASSERT_TRUE(scene->Parse("box block 12 10 0 18 16 3\n", "test", error)) << error;
    m->SetScene(scene);
    // The top face z = 3 probed straight down at (15, 13): the read-out point stops one radius above it,
    // less the offset of the ball below that point.
    const struct {
        int stylus;
        // For stylus 2 the ball's centre stops at 3.125 and hangs 2 below the read-out point, so
        // the latch reads 5.125. Stylus 0 uses the ball diameter from the settings.
        double latchedZ;
    } cases[] = {{1, 3.05}, {2, 3.0 + 0.125 + 2.0}, {0, 3.0 + settings.ballDiameter / 2}};
    int ms = 0;
    for (const auto& c : cases) {
        // Clear of the part before another stylus goes on.
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Position, {14.5, 14, 9}, 0, 1));
        for (int i = 0; i < 5000; ++i) m->Update(double(++ms) / 1000.0);
        ASSERT_TRUE(settings.Set("Stylus", FormatString("%d", c.stylus), error)) << error;
        // Swaps the stylus on the running machine, which keeps its position and time; Build would
        // start it afresh.
        m->ChangeSettings(settings);
        m->ClearLatch();
        // With stylus 2 the ball comes down at (14.5 + 0.5, 14 - 1) = (15, 13), still over the top
        // face, which runs from 12 to 18 and from 10 to 16.
        ASSERT_TRUE(m->QueueMove(CSimMachine::EMove::Measure, {14.5, 14, 0}, 0, 2));
        // Ends at the touch; the count is a bound of 20 simulated seconds, so that a miss fails
        // the test instead of hanging it.
        for (int i = 0; i < 20000 && !m->Latch().pending; ++i) m->Update(double(++ms) / 1000.0);
        ASSERT_TRUE(m->Latch().pending) << "stylus " << c.stylus;
        EXPECT_NEAR(m->Latch().position.z, c.latchedZ, 1e-9) << "stylus " << c.stylus;
        // Two more seconds let the machine finish backing off before the next case queues its
        // move.
        for (int i = 0; i < 2000; ++i) m->Update(double(++ms) / 1000.0);
        m->ClearErrors();
    }
}

TEST(SimSettingsTest, StylusSettingsRefuseWhatTheyCannotMount) {
    const struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"Stylus 1", "0 0 0 0", "takes a diameter above 0"},
        {"Stylus 1", "0.1 0 0", "takes a diameter above 0"},
        {"Stylus 1", "0.1 0 0 0 x", "takes a diameter above 0"},
        {"Stylus", "2", "takes 0 or the number of a stylus"},
        {"Stylus", "-1", "takes 0 or the number of a stylus"},
        {"Stylus 100", "0.1 0 0 0", "There is no machine setting"},
    };
    for (const auto& c : cases) {
        CSimSettings settings;
        CString error;
        // One stylus is defined beforehand, so there is something a refused value could damage,
        // and number 2 is the first that does not exist.
        ASSERT_TRUE(settings.Set("Stylus 1", "0.2 1 2 3", error)) << error;
        EXPECT_FALSE(settings.Set(c.key, c.value, error)) << c.key << "=" << c.value;
        EXPECT_NE(error.Find(c.message), -1) << error;
        EXPECT_EQ(settings.styli.size(), 1u);
        EXPECT_EQ(settings.styli[0].diameter, 0.2) << "a refused value changes nothing";
        EXPECT_EQ(settings.stylus, 0);
    }
}
