// The Recall Feature command on the main window: its feature recall dialog driven as the operator drives it,
// from the Construct menu and by its key.
#include <QSlider>
#include "framework/gui/keyboard.h"
#include "framework/gui/modal.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/featurefactory.h"
#include "measurewindowtest.h"

namespace {
using R = CFeatureRecall;

// Each test starts from three features: point 1 "Bore Top", circle 2 "Hole A" and locked circle 3
// "Fixed". The tests address them by these numbers, so the order of the Add calls in SetUp
// matters.
class FeatureRecallTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        MeasureWindowTest::SetUp();
        Add(kKindPoint, '8', "Bore Top");
        ent_tp* circle = Add(kKindCircle, '2', "Hole A");
        // Centre and location are set to the same place. With the radius 0.5 this gives the
        // tangent point the tests look for: x = 1 + 0.5 = 1.5, y = 2.
        Set3(circle->block.circle.centre, 1, 2, 0);
        Set3(circle->location, 1, 2, 0);
        circle->block.circle.radius = 0.5;
        circle->block.circle.sizeMode = '6';
        ent_tp* locked = Add(kKindCircle, '2', "Fixed");
        locked->block.circle.radius = 1.0;
        locked->locked = 1;
    }
    // The number is counted up in the document before the record is handed to AddFeature, so the
    // feature's own number, lastFeatureNumber and featureCount agree. The unique id comes from the
    // global counter and differs for each feature.
    ent_tp* Add(std::int16_t kind, char plane, const char* label) {
        auto* f = new ent_tp;
        f->kind = kind;
        f->method = 'M';
        f->plane = plane;
        f->pcsSlot = 0;
        f->description = label;
        f->uniqueId = std::int32_t(++uniqueIdCounter);
        f->featureNumber = ++m_frame->Document().lastFeatureNumber;
        ++m_frame->Document().featureCount;
        AddFeature(m_frame->Document(), f);
        return f;
    }
    static CString Text(CWnd* w, int id) {
        CString text;
        w->GetDlgItemText(id, text);
        return text;
    }
    static void Type(CWnd* w, int id, const char* text) { w->SetDlgItemText(id, text); }
    // Counts the records of program 1 whatever their kind, so a recalled feature shows as one
    // more.
    int Steps() const { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }
};
}  // namespace

TEST_F(FeatureRecallTest, TheDialogPicksByNumberSliderAndLabelAndCancelRecallsNothing) {
    std::vector<CString> said;
    bool seen = false;
    // The responder is entered again while the dialog is still being driven: a number out of range
    // raises a message box from inside Type. Boxes are therefore handled first, noted and answered
    // with OK, before the window is taken for the dialog.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            said.push_back(r.text);
            return IDOK;
        }
        auto* d = dynamic_cast<R*>(r.window);
        if (!d) return IDCANCEL;
        // Proves at the end that the checks below ran at all; without it a command that opens
        // nothing would pass.
        seen = true;
        auto* slider = qobject_cast<QSlider*>(d->GetDlgItem(CDialogDefault::IDC_SLIDER1)->GetSafeHwnd());
        EXPECT_EQ(d->m_nFeature, 3);
        EXPECT_EQ(slider->value(), 3) << "the right end";
        EXPECT_EQ(slider->maximum(), 3);
        EXPECT_FALSE(d->GetDlgItem(R::IDC_OPTION_X)->IsWindowEnabled()) << "the last feature is locked";

        // Typing alone picks the feature, with no button pressed, and the slider follows the
        // number.
        Type(d, R::IDC_NUMBER, "2");
        EXPECT_EQ(d->m_pFeature->description, CString("Hole A"));
        EXPECT_EQ(slider->value(), 2);
        EXPECT_TRUE(d->GetDlgItem(R::IDC_OPTION_X)->IsWindowEnabled());
        // The centre (1, 2) moved by the radius 0.5 along x, shown with four decimals.
        EXPECT_EQ(d->m_strTangentCaption[1], CString("1.5000, 2.0000"));
        // A marker written over one of the dialog's texts. Typing the same number again must leave
        // it there; drawing the feature anew would replace it.
        d->m_strText[5] = "kept";
        Type(d, R::IDC_NUMBER, "2");
        EXPECT_EQ(d->m_strText[5], CString("kept")) << "the feature shown is not drawn again";

        slider->setValue(1);
        EXPECT_EQ(d->m_nFeature, 1);
        EXPECT_EQ(d->m_pFeature->description, CString("Bore Top"));
        EXPECT_EQ(Text(d, R::IDC_NUMBER), CString("1"));

        // The label is matched without regard to case and by a part of it: "hOLE" finds "Hole A",
        // feature 2.
        Type(d, R::IDC_NAME, "hOLE");
        EXPECT_EQ(d->m_nFeature, 2);
        EXPECT_EQ(slider->value(), 2);
        Type(d, R::IDC_NAME, "");
        EXPECT_EQ(d->m_pFeature, nullptr) << "an empty label finds nothing";

        // Emptied so that the comparison sees only the box raised by 9, which lies above the
        // highest number, 3.
        said.clear();
        Type(d, R::IDC_NUMBER, "9");
        EXPECT_EQ(said, std::vector<CString>{CString("Enter a value between the valid ranges listed.")});
        PressButton(d, IDCANCEL);
        return IDCANCEL;
    });
    const int before = Steps();
    FromMenu("R&ecall Feature");
    EXPECT_TRUE(seen);
    EXPECT_EQ(Steps(), before);
}

TEST_F(FeatureRecallTest, TheKeyOpensItAndOkRecallsWithTheChosenWay) {
    const std::vector<ACCEL>* keys = AfxFindAccelerators(MainWnd::kMainMenu);
    ASSERT_NE(keys, nullptr);
    UINT command = 0;
    // An entry without FVIRTKEY is matched by character, so this is the typed lower-case h and not
    // Shift+H, which belongs to another command. If no entry fits, command stays 0 and the
    // assertion stops the test.
    for (const ACCEL& a : *keys)
        if (a.fVirt == 0 && a.key == 'h') command = a.cmd;
    ASSERT_EQ(command, 10080u);

    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<R*>(r.window);
        if (!d) return IDCANCEL;
        // The number comes before the option because the dialog opens at feature 3, which is
        // locked.
        Type(d, R::IDC_NUMBER, "2");
        PressButton(d, R::kOptionIds[5]);
        EXPECT_EQ(d->m_nOption, 5);
        PressButton(d, IDOK);
        return IDOK;
    });
    const int before = Steps();
    m_frame->UpdateCmdUI();
    Command(command);
    ASSERT_EQ(Steps(), before + 1);
    // "Bore Top" is a point too, but stands earlier in the program. The method 'R' tells the
    // recalled point from one made by Add, which has 'M'.
    const ent_tp* tangent = LastOfKind(kKindPoint);
    ASSERT_NE(tangent, nullptr);
    EXPECT_EQ(tangent->method, 'R');
    EXPECT_NEAR(tangent->location[0], 1.5, 1e-9);
    EXPECT_NEAR(tangent->location[1], 2.0, 1e-9);
    // The index of the option pressed in the dialog is kept in the new feature.
    EXPECT_EQ(tangent->subMethodId, 5);
}

TEST_F(FeatureRecallTest, RecallPcsBaseComponentsIsOfferedUnlessTheFileIsLockedOrARunIsActive) {
    const std::vector<ACCEL>* keys = AfxFindAccelerators(MainWnd::kMainMenu);
    ASSERT_NE(keys, nullptr);
    bool shiftH = false;
    // The flags are compared for equality, so an entry that also needs Ctrl or Alt does not count.
    for (const ACCEL& a : *keys) shiftH |= a.fVirt == (FVIRTKEY | FSHIFT) && a.key == 'H' && a.cmd == 40002;
    EXPECT_TRUE(shiftH);
    CMenu& menu = *m_frame->GetMenu();
    const UINT id = MenuCommandByText(&menu, "Recall &PCS Base Components");
    ASSERT_EQ(id, 40002u);
    // The menu state is only as fresh as the last update, so the items are updated before each
    // reading.
    auto grey = [&] {
        m_frame->UpdateCmdUI();
        return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    EXPECT_FALSE(grey());
    // Lock and run are set one at a time and the lock is taken off before the run starts, so each
    // grey state has a single cause.
    systemState.machineFlags.SetBits(CMMflags::FileLock, true);
    EXPECT_TRUE(grey());
    systemState.machineFlags.SetBits(CMMflags::FileLock, false);
    m_frame->Document().runStatus.Start(1);
    EXPECT_TRUE(grey());
    m_frame->Document().runStatus.Clear();

    // The origin of the machine system, the only one numbered 1 here: no number is asked.
    const std::int16_t counter = PcsNumberCounter, number = PcsTable[0].number;
    // Both values are global. They are put back straight after the command, before the first
    // assertion that could leave the test, so that later tests find them unchanged.
    PcsNumberCounter = 1;
    PcsTable[0].number = 1;
    CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
        auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
        if (!numberPad) return IDCANCEL;
        PressButton(numberPad, CNumberPad::DigitControlId(9));
        return IDCANCEL;
    });
    const int before = Steps();
    FromMenu("Recall &PCS Base Components");
    PcsNumberCounter = counter;
    PcsTable[0].number = number;
    ASSERT_EQ(Steps(), before + 1);
    // The method 'P' sets the origin apart from the measured point of SetUp, which is of the same
    // kind.
    const ent_tp* origin = LastOfKind(kKindPoint);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->method, 'P');
    EXPECT_EQ(m_frame->Document().session.HitCount(), 1);
}
