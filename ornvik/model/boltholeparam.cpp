/*
 * Copies, stores and loads the bolt-hole record and gives CDataArray its accessors for it. The
 * fields are listed by hand in the assignment, the storing branch and the loading branch, so a new
 * field has to be added to all three, at the same place in both archive lists.
 */
#include "boltholeparam.h"
#include "ornvik/model/dataarray.h"

IMPLEMENT_SERIAL(CBoltHoleParam, CObject, VERSIONABLE_SCHEMA | 0)

namespace {
// The initialiser is there for its side effect: the class registers during static initialisation,
// with no explicit call.
const bool kCloneable = CDataArray::RegisterCloneable<CBoltHoleParam>();
}  // namespace

// Goes through the assignment so that both ways of copying share one field list.
CBoltHoleParam::CBoltHoleParam(const CBoltHoleParam& other) : CObject() { *this = other; }

CBoltHoleParam& CBoltHoleParam::operator=(const CBoltHoleParam& other) {
    holeIds = other.holeIds;
    idCount = other.idCount;
    holeCount = other.holeCount;
    hitsPerHole = other.hitsPerHole;
    plane = other.plane;
    sizeMode = other.sizeMode;
    entryClearanceCs = other.entryClearanceCs;
    exitClearanceCs = other.exitClearanceCs;
    applyTolerance = other.applyTolerance;
    startAngle = other.startAngle;
    patternRadius = other.patternRadius;
    holeRadius = other.holeRadius;
    depth = other.depth;
    clearanceHeight = other.clearanceHeight;
    std::copy(other.centre, other.centre + 3, centre);
    return *this;
}

void CBoltHoleParam::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Refreshed from the vector so that the count written matches the ids that follow;
        // holeCount is a separate value, stored as it stands.
        idCount = std::int32_t(holeIds.size());
        ar << idCount << holeCount << hitsPerHole << plane << sizeMode << entryClearanceCs << exitClearanceCs
           << applyTolerance << startAngle << patternRadius << holeRadius << depth << clearanceHeight << centre[0]
           << centre[1] << centre[2];
        for (std::uint32_t id : holeIds) ar << id;
        return;
    }
    // A local count keeps idCount and holeIds at their old, matching values until the whole id
    // list has been read.
    std::int32_t count;
    ar >> count >> holeCount >> hitsPerHole >> plane >> sizeMode >> entryClearanceCs >> exitClearanceCs >>
        applyTolerance >> startAngle >> patternRadius >> holeRadius >> depth >> clearanceHeight >> centre[0] >>
        centre[1] >> centre[2];
    // A damaged count must not size the array beyond what the file holds.
    if (count < 0) throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    // Three ids need 12 bytes; the 64-bit product cannot wrap.
    if (std::uint64_t(count) * sizeof(std::uint32_t) > ar.Remaining())
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    std::vector<std::uint32_t> ids(static_cast<std::size_t>(count));
    for (std::uint32_t& id : ids) ar >> id;
    holeIds = std::move(ids);
    idCount = count;
}

CBoltHoleParam* CDataArray::GetBoltHoleParam() const { return FindExactClass<CBoltHoleParam>(); }

void CDataArray::SetBoltHoleParam(const CBoltHoleParam& record) { StoreOverEvery(record); }
