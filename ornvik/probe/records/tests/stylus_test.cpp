/*
 * Checks the archived form of a Stylus_tp in both directions: storing must give exactly the
 * hand-built bytes, and those bytes must load back under schemas 0, 1 and 2.
 */
#include <gtest/gtest.h>
#include "ornvik/model/tests/archivebytes.h"
#include "ornvik/probe/records/stylus.h"

TEST(Stylus_tp, StoredLayoutIs115BytesAndTheLabel) {
    Stylus_tp s;
    s.diameter = 0.125;
    s.offset[1] = 2.5;
    s.angleA = 90;
    s.bay = 3;
    s.hasHeadAngles = 1;
    s.label = "T1";
    s.id = 4;
    s.qualType = 0;
    Bytes fields;
    // Members the test leaves unset appear here with their defaults, such as -1 and -999, so a
    // changed default fails as well as a moved field.
    fields.f64(0.125).i32(-1).f64(0).f64(2.5).f64(0).f64(90).f64(-999).i32(-1).i32(3).i32(-1).u8(1).u8(0).i32(-1).u8(0);
    fields.f64(0).f64(0).f64(0).f64(0).str("T1").i32(4).i32(0).i32(-1);
    EXPECT_EQ(fields.data.size(), 115u + 3u);
    EXPECT_EQ(StoreObject(&s), Bytes().newClass("Stylus_tp", 1).append(fields).data);

    for (WORD schema : {WORD(0), WORD(1), WORD(2)}) {
        auto back = LoadObject<Stylus_tp>(Bytes().newClass("Stylus_tp", schema).append(fields).data);
        EXPECT_EQ(back->diameter, 0.125);
        EXPECT_EQ(back->offset[1], 2.5);
        EXPECT_EQ(back->angleB, -999.0);
        EXPECT_EQ(back->bay, 3);
        EXPECT_EQ(back->hasHeadAngles, 1);
        EXPECT_EQ(back->label, "T1");
        EXPECT_EQ(back->id, 4);
        EXPECT_EQ(back->qualType, 0);
    }
}
