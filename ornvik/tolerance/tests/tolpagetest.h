// Features and program-wide tolerance settings for the tests of the tolerance pages: five columns of
// known defaults and precisions, restored after every test.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/tolerancepage.h"

inline void SetToleranceColumns() {
    systemState.generalFlags = 0;
    toleranceColumn = 0;
    for (int c = 0; c < kToleranceColumns; ++c) {
        inchPrecision[c] = 3;
        metricPrecision[c] = 2;
        anglePrecision[c] = 4;
        // Column c: X 0.01 (c + 1), Y 0.02 (c + 1) ... in inches; angles 0.5 (c + 1) degrees.
        DefaultTolerances& t = defaultTolerances[c];
        double k = c + 1;
        t.plusX = 0.01 * k, t.minusX = -0.01 * k;
        t.plusY = 0.02 * k, t.minusY = -0.02 * k;
        t.plusZ = 0.03 * k, t.minusZ = -0.03 * k;
        t.plusDiameter = 0.04 * k, t.minusDiameter = -0.04 * k;
        t.plusRadial = 0.05 * k, t.minusRadial = -0.05 * k;
        t.plusAngle = 0.5 * k, t.minusAngle = -0.5 * k;
        t.geometric = 0.003984063745 * k;
    }
}

inline hit_tp* AddHit(ent_tp& f, double x, double y, double z) {
    if (!f.hits) f.hits = new CObList;
    auto* hit = new hit_tp;
    hit->point[0] = x, hit->point[1] = y, hit->point[2] = z;
    f.hits->AddTail(hit);
    return hit;
}

inline void Place(ent_tp& f, double x, double y, double z) { f.location[0] = x, f.location[1] = y, f.location[2] = z; }

inline void SetOwnPrecision(ent_tp& f, int decimals) {
    f.CreateDataArray();
    f.attributes->SetPrecision(decimals);
}

// The tolerance of a letter in inches (and degrees), as the list holds it.
struct StoredTol {
    bool present = false;
    double nominal = 0.0, plus = 0.0, minus = 0.0;
};
inline StoredTol Stored(const ent_tp& f, char letter) {
    StoredTol s;
    int row = ent_tp::ToleranceRow(letter);
    double table[kTolTableSize];
    f.GetToleranceTable(table);
    if (row < 0 || table[row * kTolTableColumns + 3] == 0.0) return s;
    s.present = true;
    s.nominal = table[row * kTolTableColumns];
    s.plus = table[row * kTolTableColumns + 1];
    s.minus = table[row * kTolTableColumns + 2];
    return s;
}

// The labels of the first rows of a page, as shown.
inline std::vector<CString> Labels(const CTolerancePage& page, int rows) {
    std::vector<CString> labels;
    for (int i = 0; i < rows; ++i) labels.push_back(page.m_rows[i].label);
    return labels;
}

class TolPageTest : public ::testing::Test {
protected:
    void SetUp() override { SetToleranceColumns(); }
    void TearDown() override { SetToleranceColumns(); }
};
