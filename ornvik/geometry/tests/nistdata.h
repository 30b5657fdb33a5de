// The NIST least-squares reference pairs in data/nist-l2: data sets and certified fits that no one here wrote.
#pragma once
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>
#include "ornvik/geometry/hitview.h"

struct NistDataSet {
    std::vector<double> points;
    std::vector<double> fit;
    HitView View() const { return HitView(points.data(), int(points.size() / 3)); }
};

// Reads folder/name.ds and folder/name.fit; a missing or damaged file, or a fit of fewer than fitValues
// numbers, fails the test with the file's name.
inline bool LoadNist(const std::string& folder, const std::string& name, size_t fitValues, NistDataSet& set) {
    const std::string base = std::string(NIST_DATA_DIR) + "/" + folder + "/" + name;
    std::ifstream ds(base + ".ds"), fit(base + ".fit");
    if (!ds) {
        ADD_FAILURE() << "cannot read " << base << ".ds";
        return false;
    }
    if (!fit) {
        ADD_FAILURE() << "cannot read " << base << ".fit";
        return false;
    }
    int count = 0;
    if (!(ds >> count) || count < 1) {
        ADD_FAILURE() << "no point count in " << base << ".ds";
        return false;
    }
    set.points.assign(size_t(count) * 3, 0.0);
    for (double& x : set.points)
        if (!(ds >> x)) {
            ADD_FAILURE() << "fewer than " << count << " points in " << base << ".ds";
            return false;
        }
    set.fit.clear();
    for (double x; fit >> x;) set.fit.push_back(x);
    if (set.fit.size() < fitValues) {
        ADD_FAILURE() << "fewer than " << fitValues << " values in " << base << ".fit";
        return false;
    }
    return true;
}
