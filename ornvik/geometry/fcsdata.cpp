/*
 * Copies, compares and stores the record of a coordinate system, with copy construction going
 * through assignment and assignment through Set, so a new field has to be added to Set, to the
 * comparison and to both halves of Serialize.
 */
#include "fcsdata.h"
#include <algorithm>
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CFcsData, CObject, VERSIONABLE_SCHEMA | 0)

CFcsData::CFcsData() : state(kActive), origin{}, matrix{}, number(0) {}

CFcsData::CFcsData(const CFcsData& other) : CObject(other) { *this = other; }

CFcsData& CFcsData::operator=(const CFcsData& other) {
    Set(other.state, other.label, other.origin, other.matrix, other.number);
    return *this;
}

void CFcsData::Set(std::int32_t newState, const CString& newLabel, const double* newOrigin,
                   const double newMatrix[3][3], std::int32_t newNumber) {
    state = newState;
    label = newLabel;
    std::copy(newOrigin, newOrigin + 3, origin);
    std::copy(&newMatrix[0][0], &newMatrix[0][0] + 9, &matrix[0][0]);
    number = newNumber;
}

// Compares the doubles exactly, without a tolerance, so values that differ by rounding alone make
// two records unequal.
bool CFcsData::operator==(const CFcsData& other) const {
    return state == other.state && label == other.label && number == other.number &&
           std::equal(origin, origin + 3, other.origin) &&
           std::equal(&matrix[0][0], &matrix[0][0] + 9, &other.matrix[0][0]);
}

// Loading must read in the order of storing, as nothing in the stream marks the fields.
void CFcsData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << state << number << label;
        for (double v : origin) ar << v;
        for (const auto& row : matrix)
            for (double v : row) ar << v;
        return;
    }
    ar >> state >> number >> label;
    for (double& v : origin) ar >> v;
    for (auto& row : matrix)
        for (double& v : row) ar >> v;
}
