// The polar sphere page through its members: its five rows, and the angle defaults shown and read back
// in degrees-minutes-seconds at the angle precision.
#include "ornvik/tolerance/defaultspherepolarpage.h"
#include "tolpagetest.h"

namespace {
// A polar sphere record goes through the page and back: loaded by SetFeature, edited in the rows,
// written by SaveTolerances. The fixed centre makes the polar radius easy to check. The
// degrees-minutes-seconds test sets the flag both in the global system state and in the record
// before the page loads it.
ent_tp PolarSphere(char mode, DWORD flags = 0) {
    ent_tp f;
    f.kind = kKindSphere;
    f.plane = '5';
    f.flags = flags | Bitflags::Polar;
    f.block.sphere.radius = 0.5;
    f.block.sphere.sizeMode = mode;
    Place(f, 3.0, 4.0, 0.0);
    return f;
}

using SpherePolarPageTest = TolPageTest;

TEST_F(SpherePolarPageTest, TheRowsAreSizePolarRadiusAndTheThreeAnglesAndAnEmptiedSizeIsRemoved) {
    ent_tp f = PolarSphere('2');
    f.SetTolerance('R', 1.0, 0.01, -0.01, 1, true);
    DefaultSpherePolarPage page;
    page.SetFeature(&f);
    const char* labels[] = {"ID", "Pol-R", "AX/Y", "AY/Z", "AZ/X"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page.m_rows[i].label, CString(labels[i]));
    // The centre (3, 4, 0) lies sqrt(9 + 16) = 5 from the origin.
    EXPECT_EQ(page.m_rows[1].actual.Trim(), CString("5.000"));
    EXPECT_EQ(page.m_rows[0].nominal, CString("1.000"));
    page.m_rows[0].nominal = "";
    page.SaveTolerances();
    EXPECT_FALSE(Stored(f, 'R').present);
}

TEST_F(SpherePolarPageTest, UntolerancedAnglesInDegreesMinutesSecondsAreStoredUnchanged) {
    systemState.generalFlags = Bitflags::DMS;
    ent_tp f = PolarSphere('6', Bitflags::DMS);
    DefaultSpherePolarPage page;
    page.SetFeature(&f);
    // 0.5 degrees is 0 degrees 30 minutes.
    EXPECT_EQ(page.m_rows[2].plus, CString("0.30000"));
    EXPECT_EQ(page.m_rows[2].minus, CString("-0.30000"));
    // A nominal gives the row something to store. Its untouched limits are then read back from
    // their text, so "0.30000" must be taken as 30 minutes, 0.5 degrees, and not as the decimal
    // 0.3.
    page.m_rows[2].nominal = "10";
    page.SaveTolerances();
    EXPECT_NEAR(Stored(f, 'I').plus, 0.5, 1e-9);
    EXPECT_NEAR(Stored(f, 'I').minus, -0.5, 1e-9);
}
}  // namespace
