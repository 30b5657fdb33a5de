// The number pad through the modal seam: which pictures each question shows, which buttons answer, the
// keyboard, and the ends by Escape and by a probe hit.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/commandids.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/tests/pictureink.h"

namespace {
enum class Ask { Plane, Direction, Axis };

struct Question {
    Ask ask;
    UINT command;  // Direction only
    BYTE arg;      // the extra choice, or the size variant
};

// In these tests 0 means that a button answered, -1 that the pad was cancelled or the question
// refused, and -2 that the automatic direction or a probe hit settled it.
int AskPad(const Question& q) {
    switch (q.ask) {
    case Ask::Plane: return NumberPadSelectPlane(q.arg);
    case Ask::Direction: return NumberPadSelectDirection(q.command, q.arg);
    case Ask::Axis: return NumberPadSelectAxis(q.arg);
    }
    // Reached only for a value outside Ask, since each case returns.
    return 0;
}

// Gives null for a message box or another dialog, which lets WithPad report it as unexpected.
CNumberPad* PadOf(const CModalRequest& r) {
    return r.kind == ModalKind::Dialog ? dynamic_cast<CNumberPad*>(r.window) : nullptr;
}

// Sends the release as well, because a Qt button clicks when the space bar is released. sendEvent
// delivers at once, so the effect can be checked on the next line.
void SendKey(CWnd* target, int qtKey, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target->GetSafeHwnd(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target->GetSafeHwnd(), &release);
}

CString Caption(CNumberPad& pad, int digit) {
    CString text;
    pad.GetDlgItem(CNumberPad::DigitControlId(digit))->GetWindowText(text);
    return text;
}
}  // namespace

class NumberPadTest : public GuiTest {
protected:
    // The flags are global to the program. Clearing them switches the automatic direction off,
    // which would otherwise answer some questions without showing the pad; TearDown puts the old
    // word back.
    void SetUp() override {
        GuiTest::SetUp();
        savedFlags = systemState.machineFlags.GetWord();
        systemState.machineFlags.SetWord(0);
    }
    void TearDown() override {
        systemState.machineFlags.SetWord(savedFlags);
        GuiTest::TearDown();
    }
    // Shows the question, lets the body act on the open pad, and returns the question's result; a body
    // that does not end the pad cancels it.
    int WithPad(const Question& q, const std::function<void(CNumberPad&)>& body) {
        // Reset for each question, so that afterwards 0 means the pad was not shown and 1 that it
        // was shown once.
        shown = 0;
        // The responder is called in place of the user while the question is still waiting for its
        // answer, and it is removed when the scope ends.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            CNumberPad* pad = PadOf(r);
            if (!pad) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                // Lets the test go on to its end with the failure recorded.
                return r.defaultResult;
            }
            ++shown;
            EXPECT_TRUE(pad->IsOpen());
            body(*pad);
            // Counts only when the body has not ended the pad itself: after a button that answers,
            // the question still returns 0.
            return IDCANCEL;
        });
        return AskPad(q);
    }
    DWORD savedFlags = 0;
    int shown = 0;
};

TEST_F(NumberPadTest, TheAutomaticDirectionAnswersDirectionAndSizeAtOnceButNotThePlane) {
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, true);
    for (const Question& q : {Question{Ask::Direction, ID_MEASURE_LINE, 0},
                              Question{Ask::Direction, ID_MEASURE_CIRCLE, 1}, Question{Ask::Axis, 0, 0},
                              Question{Ask::Axis, 0, 1}}) {
        // Clears the answer of the previous question, so the 'E' below must come from this one.
        TheNumberPad().SetResult(0);
        EXPECT_EQ(WithPad(q, [](CNumberPad&) {}), -2);
        EXPECT_EQ(shown, 0) << "nothing is shown";
        EXPECT_EQ(TheNumberPad().GetResult(), 'E');
    }
    EXPECT_EQ(WithPad({Ask::Plane, 0, 0}, [](CNumberPad& pad) { EXPECT_EQ(pad.GetPictureSet(), 134); }), -1);
    EXPECT_EQ(shown, 1) << "the plane is still asked";
}

TEST_F(NumberPadTest, TheDirectionPicturesFollowTheCommand) {
    const struct {
        UINT command;
        int set;
    } cases[] = {
        {ID_MEASURE_LINE, 132},    {ID_MEASURE_LINE_MULTI, 132},   {ID_MEASURE_PLANE, 132},
        {ID_MEASURE_PLANE_MULTI, 132}, {ID_MEASURE_CIRCLE, 213}, {ID_MEASURE_CIRCLE_MULTI, 213},
        {ID_MEASURE_POINT, 213},   {ID_RACK_PLANE, 213},           {ID_QUICK_PCS_PLANE, 213},
        {0, 213},
    };
    for (const auto& c : cases) {
        // Filled while the pad is open and compared after the question has returned.
        int set = 0;
        UINT pictures[9] = {};
        EXPECT_EQ(WithPad({Ask::Direction, c.command, 0},
                          [&](CNumberPad& pad) {
                              set = pad.GetPictureSet();
                              for (int d = 1; d <= 9; ++d) pictures[d - 1] = pad.GetPicture(d);
                          }),
                  -1)
            << c.command;
        EXPECT_EQ(set, c.set) << c.command;
        // Index 2 is digit 3 and index 6 is digit 7. Their pictures tell the two sets apart, and
        // these are also buttons that answer in set 213 but not in set 132. Digit 6, at index 5,
        // has the same picture in both.
        EXPECT_EQ(pictures[2], c.set == 132 ? 115u : 10024u) << c.command;
        EXPECT_EQ(pictures[6], c.set == 132 ? 119u : 10023u) << c.command;
        EXPECT_EQ(pictures[5], 118u) << c.command;
    }
}

TEST_F(NumberPadTest, EachDirectionShowsAnArrowThatPointsAsItsKeyLiesOnThePad) {
    WithPad({Ask::Direction, ID_MEASURE_LINE, 0}, [](CNumberPad& pad) {
        // Digits 3, 5 and 7 are left out because they do not answer on this pad.
        for (int digit : {1, 2, 4, 6, 8, 9}) {
            auto* button = dynamic_cast<CBitmapButton*>(pad.GetDlgItem(CNumberPad::DigitControlId(digit)));
            // Inside a lambda that returns void, ASSERT_NE leaves only the lambda, so a missing
            // button ends the loop but not the whole test.
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->HasBitmaps()) << digit;
            // Turns a digit into a direction on the keypad, with dy positive upwards. Digit 6
            // gives dx = 5 % 3 - 1 = 1 and dy = 5 / 3 - 1 = 0, to the right; digit 1 gives -1 and
            // -1, down and to the left.
            const int dx = (digit - 1) % 3 - 1, dy = (digit - 1) / 3 - 1;  // keypad: 7 8 9 on top
            const InkBalance ink = InkAbout(PictureOf(pad.GetPicture(digit)), dx, dy);
            // The side the arrow points to must hold over 30 percent more ink than the other, so a
            // symmetrical or reversed picture fails.
            EXPECT_GT(ink.ahead, 1.3 * ink.behind) << "digit " << digit;
        }
        const InkBalance centre = InkAbout(PictureOf(pad.GetPicture(5)), 1, 0);
        // The tolerance grows with the amount of ink, and the added 1 leaves room for a small
        // difference in a nearly empty picture.
        EXPECT_NEAR(centre.ahead, centre.behind, 0.15 * (centre.ahead + centre.behind) + 1) << "the centre has no arrow";
    });
}

TEST_F(NumberPadTest, EachSetAnswersOnlyItsOwnButtons) {
    // The extra choice makes one more button answer: 5 on the direction pads and 9 on the plane
    // pad. For the size question the argument is a variant, and variant 1 takes the answer of 4
    // away.
    const Question line{Ask::Direction, ID_MEASURE_LINE, 0}, lineExtra{Ask::Direction, ID_MEASURE_LINE, 1};
    const Question point{Ask::Direction, ID_MEASURE_POINT, 0}, pointExtra{Ask::Direction, ID_MEASURE_POINT, 1};
    const Question plane{Ask::Plane, 0, 0}, plane3d{Ask::Plane, 0, 1};
    const Question size{Ask::Axis, 0, 0}, sizeVariant1{Ask::Axis, 0, 1};
    const struct {
        Question q;
        const char* answers;  // per digit 1 to 9, '.' where the button does nothing
    } cases[] = {
        {line, "12.4.6.89"},  {lineExtra, "12.456.89"},
        {point, "1234.6789"}, {pointExtra, "123456789"},
        {plane, ".2.4.6E.."}, {plane3d, ".2.4.6E.9"},
        {size, ".2.4.6.8."},  {sizeVariant1, ".2...6.8."},
    };
    for (const auto& c : cases) {
        for (int digit = 1; digit <= 9; ++digit) {
            // The expected answer need not be the digit itself: on the plane pad, digit 7 answers
            // 'E'.
            const char expected = c.answers[digit - 1];
            bool stayedOpen = false;
            const int result = WithPad(c.q, [&](CNumberPad& pad) {
                PressButton(&pad, CNumberPad::DigitControlId(digit));
                // The modal result is tested too, since -1 there shows that no end of the pad has
                // been requested.
                stayedOpen = pad.IsOpen() && pad.GetModalResult() == -1;
            });
            SCOPED_TRACE(testing::Message() << "set " << TheNumberPad().GetPictureSet() << " arg " << int(c.q.arg)
                                            << " digit " << digit);
            if (expected == '.') {
                EXPECT_TRUE(stayedOpen);
                EXPECT_EQ(result, -1) << "the press was ignored and the pad then cancelled";
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(TheNumberPad().GetResult(), expected);
            }
        }
    }
}

TEST_F(NumberPadTest, EscapeCancelsEnterDoesNotCloseAndDigitKeysPressTheirButtons) {
    // Escape on a focused digit.
    EXPECT_EQ(WithPad({Ask::Direction, ID_MEASURE_LINE, 0},
                      [](CNumberPad& pad) { SendKey(pad.GetDlgItem(CNumberPad::IDC_DIGIT5), Qt::Key_Escape); }),
              -1);
    // The pad object outlives the question, so its modal result can still be read here.
    EXPECT_EQ(TheNumberPad().GetModalResult(), IDCANCEL);

    // Enter and other characters leave it open; the key 6 on the button of 1 answers 6.
    bool openAfterEnter = false, openAfterLetter = false;
    EXPECT_EQ(WithPad({Ask::Direction, ID_MEASURE_LINE, 0},
                      [&](CNumberPad& pad) {
                          CWnd* one = pad.GetDlgItem(CNumberPad::IDC_DIGIT1);
                          SendKey(one, Qt::Key_Return);
                          SendKey(one, Qt::Key_Enter);
                          // Checked between the keys, as a single check at the end could not tell
                          // which key had closed the pad.
                          openAfterEnter = pad.GetModalResult() == -1;
                          SendKey(one, Qt::Key_X, "x");
                          SendKey(one, Qt::Key_3, "3");  // not an answer of the line pad
                          openAfterLetter = pad.GetModalResult() == -1;
                          // The character chooses the button and not the focus, so 6 is answered
                          // although the key goes to the button of digit 1.
                          SendKey(one, Qt::Key_6, "6");
                      }),
              0);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterLetter);
    EXPECT_EQ(TheNumberPad().GetResult(), '6');

    // The space bar presses the focused button.
    EXPECT_EQ(WithPad({Ask::Plane, 0, 0},
                      [](CNumberPad& pad) {
                          CWnd* four = pad.GetDlgItem(CNumberPad::IDC_DIGIT4);
                          // The space bar has no digit of its own, so here the button that
                          // receives the key decides the answer.
                          four->SetFocus();
                          SendKey(four, Qt::Key_Space, " ");
                      }),
              0);
    EXPECT_EQ(TheNumberPad().GetResult(), '4');
}

TEST_F(NumberPadTest, ASecondQuestionWhileOpenIsRefusedAndLeavesThePadAsItIs) {
    // Both pads are opened with argument 1 while the inner questions pass 0, so a refused question
    // that still changed the extra choice or the variant would be noticed.
    for (const Question& open : {Question{Ask::Plane, 0, 1}, Question{Ask::Axis, 0, 1}}) {
        EXPECT_EQ(WithPad(open,
                          [](CNumberPad& pad) {
                              const int set = pad.GetPictureSet();
                              const UINT picture2 = pad.GetPicture(2);
                              const BYTE extra = pad.GetExtraChoice(), variant = pad.GetSizeVariant();
                              EXPECT_EQ(NumberPadSelectPlane(0), -1);
                              EXPECT_EQ(NumberPadSelectDirection(ID_MEASURE_LINE, 0), -1);
                              EXPECT_EQ(NumberPadSelectAxis(0), -1);
                              EXPECT_EQ(pad.GetPictureSet(), set);
                              EXPECT_EQ(pad.GetPicture(2), picture2);
                              EXPECT_EQ(pad.GetExtraChoice(), extra);
                              EXPECT_EQ(pad.GetSizeVariant(), variant);
                              EXPECT_TRUE(pad.IsOpen());
                              // Digit 2 answers in both sets, which shows that the first question
                              // still works after the three refusals.
                              PressButton(&pad, CNumberPad::IDC_DIGIT2);
                          }),
                  0);
        EXPECT_EQ(shown, 1) << "only the first question showed the pad";
        EXPECT_EQ(TheNumberPad().GetResult(), '2');
    }
}

TEST_F(NumberPadTest, AProbeHitEndsTheDirectionAndSizePadsOnly) {
    // NumberPadCancel answers 0 when no pad remains in the way, either because none was open or
    // because it ended the one that was. It answers -1 when an open pad stays.
    EXPECT_EQ(NumberPadCancel(), 0) << "nothing is open";
    // Among the direction pads it is the picture set that decides: the plane command shows set 132
    // and is ended by the hit, while the circle command shows set 213 and stays open. A pad that
    // stays is then cancelled by WithPad, hence its -1.
    const struct {
        Question q;
        int cancel;  // what NumberPadCancel answers while it is open
        int result;
    } cases[] = {
        {{Ask::Direction, ID_MEASURE_PLANE, 0}, 0, -2},
        {{Ask::Axis, 0, 0}, 0, -2},
        {{Ask::Axis, 0, 1}, 0, -2},
        {{Ask::Direction, ID_MEASURE_CIRCLE, 0}, -1, -1},
        {{Ask::Plane, 0, 0}, -1, -1},
    };
    for (const auto& c : cases) {
        // Neither of the expected answers, so a body that did not run would fail the comparison.
        int cancel = 99;
        bool open = false;
        const int result = WithPad(c.q, [&](CNumberPad& pad) {
            cancel = NumberPadCancel();
            open = pad.GetModalResult() == -1;
        });
        EXPECT_EQ(cancel, c.cancel) << TheNumberPad().GetPictureSet();
        EXPECT_EQ(open, c.cancel == -1) << TheNumberPad().GetPictureSet();
        EXPECT_EQ(result, c.result) << TheNumberPad().GetPictureSet();
        // Holds for each case, since a pad that the hit left open has been cancelled by the time
        // WithPad returns.
        EXPECT_FALSE(TheNumberPad().IsOpen());
    }
    EXPECT_EQ(NumberPadCancel(), 0);
}

TEST_F(NumberPadTest, TheSizeVariantSwapsFourPicturesAndKeepsThemAcrossOtherSets) {
    // What one showing of the pad displayed, copied so that it can be compared after the pad has
    // closed. The index is the digit minus one.
    struct Seen {
        UINT pictures[9];
        CString captions[9];
    };
    auto look = [&](const Question& q) {
        Seen seen{};
        WithPad(q, [&](CNumberPad& pad) {
            for (int d = 1; d <= 9; ++d) {
                seen.pictures[d - 1] = pad.GetPicture(d);
                seen.captions[d - 1] = Caption(pad, d);
            }
        });
        return seen;
    };
    // The variants differ at digits 2, 4, 6 and 8, where 161, 112, 112 and 160 replace 104, 107,
    // 109 and 111.
    const UINT variant0[9] = {103, 104, 106, 107, 108, 109, 110, 111, 112};
    const UINT variant1[9] = {103, 161, 106, 112, 108, 112, 110, 160, 112};
    const Question axis0{Ask::Axis, 0, 0}, axis1{Ask::Axis, 0, 1}, plane{Ask::Plane, 0, 0};
    // One pad object serves all the questions, so the pictures of one could leak into the next.
    // The order covers a repeated variant, a change in both directions, and the plane pad shown
    // between equal and between different variants.
    for (const Question& q : {axis0, axis1, axis1, axis0, axis1, plane, axis1, plane, axis0}) {
        const Seen seen = look(q);
        // The plane pad shares none of the size expectations, so its few checks are made here and
        // the rest of the loop is skipped.
        if (q.ask == Ask::Plane) {
            EXPECT_EQ(seen.pictures[1], 123u);
            EXPECT_EQ(seen.captions[1], "XY");
            EXPECT_EQ(seen.captions[8], "3D");
            EXPECT_EQ(seen.captions[0], "1") << "a picture without a meaning shows its digit";
            continue;
        }
        const UINT* expected = q.arg == 1 ? variant1 : variant0;
        for (int d = 0; d < 9; ++d)
            EXPECT_EQ(seen.pictures[d], expected[d]) << "variant " << int(q.arg) << " digit " << d + 1;
        EXPECT_EQ(seen.captions[1], q.arg == 1 ? "D." : "ID");
        EXPECT_EQ(seen.captions[7], q.arg == 1 ? "R." : "OR");
        EXPECT_EQ(seen.captions[3], q.arg == 1 ? "" : "IR");
    }
    // A variant other than 1 shows the pictures of variant 0 and accepts their buttons.
    EXPECT_EQ(WithPad({Ask::Axis, 0, 2}, [](CNumberPad& pad) {
                  // Picture 107 and the answer of digit 4 both belong to variant 0, as variant 1
                  // shows 112 there and ignores the button.
                  EXPECT_EQ(pad.GetPicture(4), 107u);
                  PressButton(&pad, CNumberPad::IDC_DIGIT4);
              }),
              0);
    EXPECT_EQ(TheNumberPad().GetResult(), '4');
}

TEST_F(NumberPadTest, DirectionCaptionsAndTheExtraChoiceOnlyInItsSets) {
    // The extra choice of 1 given here is also what the checks after this question expect to find
    // still in the pad.
    EXPECT_EQ(WithPad({Ask::Direction, ID_MEASURE_LINE, 1},
                      [](CNumberPad& pad) {
                          EXPECT_EQ(Caption(pad, 6), "+X");
                          EXPECT_EQ(Caption(pad, 4), "-X");
                          EXPECT_EQ(Caption(pad, 9), "+Y");
                          EXPECT_EQ(Caption(pad, 1), "-Y");
                          EXPECT_EQ(Caption(pad, 8), "+Z");
                          EXPECT_EQ(Caption(pad, 2), "-Z");
                          EXPECT_EQ(Caption(pad, 3), "");
                          EXPECT_EQ(pad.GetExtraChoice(), 1);
                          // Laid out as a numeric keypad.
                          auto rectOf = [&](int digit) {
                              CRect r;
                              pad.GetDlgItem(CNumberPad::DigitControlId(digit))->GetWindowRect(&r);
                              return r;
                          };
                          // Window coordinates grow downwards, so a smaller top means a higher
                          // row: 7 stands above 4, and 4 above 1.
                          EXPECT_EQ(rectOf(7).top, rectOf(9).top);
                          EXPECT_LT(rectOf(7).left, rectOf(8).left);
                          EXPECT_LT(rectOf(8).left, rectOf(9).left);
                          EXPECT_LT(rectOf(7).top, rectOf(4).top);
                          EXPECT_LT(rectOf(4).top, rectOf(1).top);
                          EXPECT_EQ(rectOf(1).left, rectOf(7).left);
                          EXPECT_EQ(rectOf(3).left, rectOf(6).left);
                      }),
              -1);
    // The size set keeps no extra choice.
    CNumberPad& pad = TheNumberPad();
    // With the size set loaded, the 0 is ignored and the 1 from the question above remains. Once
    // the plane set is loaded, the same call takes effect.
    pad.LoadPictures(CNumberPad::kSetSize);
    pad.SetExtraChoice(0);
    EXPECT_EQ(pad.GetExtraChoice(), 1);
    pad.LoadPictures(CNumberPad::kSetPlane);
    pad.SetExtraChoice(0);
    EXPECT_EQ(pad.GetExtraChoice(), 0);
}
