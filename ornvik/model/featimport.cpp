/*
 * Stores and loads the records of imported features through one Serialize per class, used in both
 * directions. Each level calls its base first and then streams its own fields, so the order of the
 * calls is the archive format. The storing and loading branches must therefore list the same
 * fields in the same order. Small helpers carry the vectors and the groups of fields that several
 * records share.
 */
#include "ornvik/model/featimport.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/machine/records/pmacarray.h"

// The schema is marked versionable, but no Serialize here asks for the loaded number. A field
// added to one of them would shift everything read after it from existing archives.
IMPLEMENT_SERIAL(CFeatImportBase, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatCommon, CFeatImportBase, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatAction, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatPoint, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatPlane, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatLine, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatCircle, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatSphere, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatCone, CFeatCommon, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CFeatCylinder, CFeatCone, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kNotAssigned = 1600;

void Store3(CArchive& ar, const double* v) { ar << v[0] << v[1] << v[2]; }
void Load3(CArchive& ar, double* v) { ar >> v[0] >> v[1] >> v[2]; }
void Vector3(CArchive& ar, double* v) {
    if (ar.IsStoring())
        Store3(ar, v);
    else
        Load3(ar, v);
}

// The polar input, size, coordinate mode and side that circles and spheres share.
template <class R>
void SerializeRound(CArchive& ar, R& x) {
    // Works on any record with these six members; the caller adds the vectors afterwards, a circle
    // axis and centre, a sphere only its centre.
    if (ar.IsStoring())
        ar << x.a << x.h << x.r << x.diameter << x.coordMode << x.side;
    else
        ar >> x.a >> x.h >> x.r >> x.diameter >> x.coordMode >> x.side;
}
}  // namespace

CFeatImportBase::CFeatImportBase(const CFeatImportBase& source) : CObject() {
    if (source.motionPath) {
        // The path is copied in depth because each record deletes its own; sharing the pointer
        // would free it twice.
        motionPath = new CPmacArray;
        *motionPath = *source.motionPath;
    }
}

CFeatImportBase::~CFeatImportBase() { delete motionPath; }

void CFeatImportBase::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << motionPath;
        return;
    }
    // Reads into a local first, so the old path is released only once the new one has arrived.
    // This also keeps a record that already had a path from leaking it.
    CPmacArray* loaded = nullptr;
    ar >> loaded;
    delete motionPath;
    motionPath = loaded;
}

void CFeatCommon::Serialize(CArchive& ar) {
    CFeatImportBase::Serialize(ar);
    output.Serialize(ar);
    printOutput.Serialize(ar);
    exportOutput.Serialize(ar);
    if (ar.IsStoring())
        ar << name << hits;
    else
        ar >> name >> hits;
}

CString CFeatCommon::GetName(bool placeholder) const {
    // Only the returned text is replaced; the stored name stays empty, so the placeholder does not
    // reach the archive.
    return placeholder && name.IsEmpty() ? AfxLoadString(kNotAssigned) : name;
}

void CFeatAction::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    if (ar.IsStoring())
        ar << keyword << value;
    else
        ar >> keyword >> value;
    // Stands outside the branch because the storage handles both directions itself.
    motionValues.Serialize(ar);
}

void CFeatPositionFields::SerializeFields(CArchive& ar) {
    if (ar.IsStoring())
        ar << a << h << r << coordMode;
    else
        ar >> a >> h >> r >> coordMode;
    Vector3(ar, direction);
    Vector3(ar, position);
}

void CFeatPoint::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    SerializeFields(ar);
}

void CFeatPlane::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    SerializeFields(ar);
}

void CFeatLine::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    if (ar.IsStoring()) {
        ar << a1 << h1 << r1 << coordMode << extent;
    } else {
        // These three are not in the archive. Clearing them matters when a record that was already
        // filled is loaded again, as it would otherwise keep the old second point's input.
        a2 = h2 = r2 = 0.0;
        ar >> a1 >> h1 >> r1 >> coordMode >> extent;
    }
    Vector3(ar, direction);
    Vector3(ar, point1);
    Vector3(ar, point2);
}

void CFeatCircle::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    SerializeRound(ar, *this);
    Vector3(ar, axis);
    Vector3(ar, centre);
}

char CFeatCircle::GetPlaneCode(bool letters) const {
    // The sign of the axis does not count: (0.1, -0.9, 0.4) gives Y, so '4' or 'C'. An axis of all
    // zeros passes the first test and reads as X.
    double x = std::fabs(axis[0]), y = std::fabs(axis[1]), z = std::fabs(axis[2]);
    if (x >= y && x >= z) return letters ? 'B' : '6';
    if (y >= z) return letters ? 'C' : '4';
    return letters ? 'A' : '2';
}

char CFeatCircle::GetSizeReportCode(bool radiusReporting) const {
    // Only the inner code counts as inside; any other side, including the initial 0, reports as
    // outside.
    if (side == kImportInner) return radiusReporting ? '4' : '2';
    return radiusReporting ? '8' : '6';
}

void CFeatSphere::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    SerializeRound(ar, *this);
    Vector3(ar, centre);
}

// Unlike a line, a cone stores both sets of polar input. ownParse is not stored: it comes from the
// constructor, so a loaded cylinder still has 0.
void CFeatCone::Serialize(CArchive& ar) {
    CFeatCommon::Serialize(ar);
    if (ar.IsStoring())
        ar << a1 << a2 << h1 << h2 << r1 << r2 << includedAngle << coordMode << side;
    else
        ar >> a1 >> a2 >> h1 >> h2 >> r1 >> r2 >> includedAngle >> coordMode >> side;
    Vector3(ar, axis);
    Vector3(ar, point1);
}

void CFeatCylinder::Serialize(CArchive& ar) {
    // The cone part comes first and brings the shared axis and first point; only the diameters,
    // the length and the second point follow.
    CFeatCone::Serialize(ar);
    if (ar.IsStoring())
        ar << bottomDiameter << topDiameter << referenceLength;
    else
        ar >> bottomDiameter >> topDiameter >> referenceLength;
    Vector3(ar, point2);
}
