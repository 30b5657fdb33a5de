/*
 * Copies, stores and reloads the parameter record of an automatic plane and connects it to the
 * attribute array that holds it. The copy constructor goes through the assignment, and Serialize
 * writes and reads the same values in one order, so a new field has to be added to the assignment
 * and to both halves of Serialize.
 */
#include "planeparam.h"
#include <algorithm>
#include "ornvik/model/dataarray.h"

IMPLEMENT_SERIAL(CPlaneParam, CObject, VERSIONABLE_SCHEMA | 0)

namespace {
// The constant exists for its initialiser, which registers the class before the array has to clone
// such a record.
const bool kCloneable = CDataArray::RegisterCloneable<CPlaneParam>();
}  // namespace

CPlaneParam::CPlaneParam(const CPlaneParam& other) : CObject() { *this = other; }

CPlaneParam& CPlaneParam::operator=(const CPlaneParam& other) {
    displayType = other.displayType;
    applyTolerance = other.applyTolerance;
    surfacePoints = other.surfacePoints;
    probeDirection = other.probeDirection;
    reportingAxis = other.reportingAxis;
    rows = other.rows;
    columns = other.columns;
    ijkSign = other.ijkSign;
    entryClearanceCs = other.entryClearanceCs;
    // The four corners of three values lie in one block, so they are copied as 12 doubles.
    std::copy(&other.corners[0][0], &other.corners[0][0] + 12, &corners[0][0]);
    return *this;
}

void CPlaneParam::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << displayType << applyTolerance << surfacePoints << probeDirection << reportingAxis << rows << columns
           << ijkSign << entryClearanceCs;
        for (const auto& corner : corners) ar << corner[0] << corner[1] << corner[2];
        return;
    }
    ar >> displayType >> applyTolerance >> surfacePoints >> probeDirection >> reportingAxis >> rows >> columns >>
        ijkSign >> entryClearanceCs;
    for (auto& corner : corners) ar >> corner[0] >> corner[1] >> corner[2];
}

CPlaneParam* CDataArray::GetPlaneParam() const { return FindExactClass<CPlaneParam>(); }

void CDataArray::SetPlaneParam(const CPlaneParam& record) { StoreOverEvery(record); }
