// The results list as the operator sees it: the bore and a face of the default scene measured through
// the measure commands on the simulated machine list a circle block and a plane block with the measured
// values, and the program saved and opened again lists the same lines.
#include <algorithm>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "ornvik/app/headerdialog.h"
#include "simmeasuretest.h"

namespace {
std::vector<CString> ListLines(const ResultWin& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.push_back(text);
    }
    return lines;
}

// The block of the feature with the number: its lines, the separator left out.
std::vector<CString> Block(const ResultWin& list, int number) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (int(DWORD(list.GetItemData(i))) != 1000000 + number) continue;
        CString text;
        list.GetText(i, text);
        lines.push_back(text);
    }
    return lines;
}

// The lines after the column titles.
std::vector<CString> FeatureLines(const std::vector<CString>& lines) {
    auto overline = std::find(lines.begin(), lines.end(), AfxLoadString(1060));
    return {overline == lines.end() ? lines.begin() : overline + 1, lines.end()};
}

// The actual value of a characteristic line: the number after its "=".
double Actual(const CString& line) { return std::atof(line.c_str() + line.find('=') + 1); }
}  // namespace

TEST_F(SimMeasureTest, TheBoreAndAFaceListAsCircleAndPlaneBlocksAndRefillAlikeAfterReopening) {
    int headers = 0;
    CModalResponderScope unexpected([&](CModalRequest& r) {
        if (dynamic_cast<CHeaderDialog*>(r.window)) {
            ++headers;
            return INT_PTR(IDCANCEL);
        }
        return r.defaultResult;
    });
    // The part coordinate system has its origin in the machine's, as if set: the blocks show their values.
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);

    ent_tp* circle = Measure(ID_MEASURE_CIRCLE, BoreTouches());
    ASSERT_NE(circle, nullptr);
    ent_tp* face = Measure(ID_MEASURE_PLANE, FaceTouches());
    ASSERT_NE(face, nullptr);

    const ResultWin& list = m_frame->m_ResultWin;
    const std::vector<CString> c = Block(list, circle->featureNumber);
    ASSERT_EQ(c.size(), 4u) << "title, diameter, X, Y";
    EXPECT_NE(c[0].find("ID XY Circle"), CString::npos) << c[0];
    EXPECT_EQ(c[1].substr(0, 16), "             ID=");
    EXPECT_NEAR(Actual(c[1]), 1.5, 2 * kNoise + 1e-4);
    EXPECT_EQ(c[2].substr(0, 16), "              X=");
    EXPECT_NEAR(Actual(c[2]), kBore.x, kNoise + 1e-4);
    EXPECT_EQ(c[3].substr(0, 16), "              Y=");
    EXPECT_NEAR(Actual(c[3]), kBore.y, kNoise + 1e-4);

    const std::vector<CString> p = Block(list, face->featureNumber);
    ASSERT_EQ(p.size(), 7u) << "title, pierce point label and X, attitude label and three angles";
    EXPECT_NE(p[0].find("Plane"), CString::npos) << p[0];
    EXPECT_EQ(p[1], "       Pierce Point");
    EXPECT_EQ(p[2].substr(0, 16), "              X=");
    EXPECT_NEAR(Actual(p[2]), 18.0, kNoise + 1e-4);
    EXPECT_EQ(p[3], "       Attitude");
    for (int k = 4; k < 7; ++k) EXPECT_NE(p[k].find(" Angle ="), CString::npos) << p[k];

    const std::vector<CString> measured = ListLines(list);
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Listed.OVK");
    ASSERT_TRUE(SaveAs(path));
    Command(ID_FILE_NEW);
    EXPECT_EQ(FeatureLines(ListLines(list)), std::vector<CString>{}) << "a new inspection lists no features";
    EXPECT_EQ(headers, 1) << "a new inspection opens the report header";
    Reopen(path);
    const std::vector<CString> reopened = ListLines(list);
    EXPECT_NE(std::find(reopened.begin(), reopened.end(), "File Name       Listed"), reopened.end())
        << "the refill lists the header items first";
    EXPECT_EQ(FeatureLines(reopened), FeatureLines(measured));
}
