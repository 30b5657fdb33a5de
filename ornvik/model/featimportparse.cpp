// The import records read from their statements: the FEAT statement's nominals, the block's MEAS
// statement and the motion path of its measured points, moves and motion settings.
#include <cmath>
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/statementstore.h"

namespace {
using S = CStringArrayStorage;
// Keyword numbers run consecutively, so the block scans test ranges instead of single values.
// 20011 lies in the MEAS range but has no constant below; no Parse asks for it, so
// FindMeasStatement answers it with a mismatch.
constexpr int kFirstFeat = 20000, kLastFeat = 20007, kFirstMeas = 20008, kLastMeas = 20015;
constexpr int kMeasCircle = 20008, kMeasCone = 20009, kMeasCylinder = 20010, kMeasLine = 20012, kMeasPlane = 20013,
              kMeasPoint = 20014, kMeasSphere = 20015;
constexpr int kGoto = 20026;

double Number(const S& s, std::size_t token) { return ReadLeadingNumber(s.tokens[token]); }

// Lengths come in the file's unit; directions and angles are unit-free.
void Read3(const S& s, std::size_t first, double* out, bool length) {
    // Dividing turns a length in the file's unit into the stored one: with unitFactor 25.4, a 50.8
    // in the file is kept as 2. The import rows multiply by the same factor to show it.
    const double factor = length ? s.settings.unitFactor : 1.0;
    for (std::size_t i = 0; i < 3; ++i) out[i] = Number(s, first + i) / factor;
}

// Keeps the polar input r, a, h read into the position and gives the position its cartesian form.
void FromPolar(double* position, double& r, double& a, double& h) {
    // The three inputs have to be copied out first, because PolarToVector then overwrites position
    // with the converted point.
    r = position[0];
    a = position[1];
    h = position[2];
    PolarToVector(position, r, a, h);
}

std::int32_t Mode(bool polar) { return polar ? kImportPolar : kImportCartesian; }
// Only the exact word OUTER gives the outer side; anything else, an empty token included, reads as
// inner.
std::int32_t Side(const CString& token) { return token == "OUTER" ? kImportOuter : kImportInner; }

double Norm(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Creates the path on first use. A block that yields no entry therefore keeps a null pointer,
// which ImportRecordRows tests before listing a path.
CPmacArray& PathOf(CPmacArray*& path) {
    if (!path) path = new CPmacArray;
    return *path;
}

void AppendAttrib(CPmacArray*& path, const CImportSettings& s) {
    PathOf(path).AddAttrib(-1, s.probingSpeed, s.traverseSpeed, s.overTravel, s.standOff, s.blending);
}

// The speed of a feed-rate statement's tokens; false when they give none above 0.
bool ReadSpeed(const S& s, double& speed) {
    // The number is token 3, so four tokens are needed. A zero or negative number still lands in
    // speed before false is returned, which is why callers read into a local and copy it only on
    // true.
    if (s.tokens.size() < 4) return false;
    speed = Number(s, 3) / s.settings.unitFactor;
    return speed > 0.0;
}

void StoreMotionValues(CDblArrayStorage& values, const CImportSettings& s) {
    // The order is a contract with ActionRows, which picks the traverse speed by index 2 and the
    // probing speed by index 3.
    values.values.clear();
    for (double v : {s.overTravel, s.standOff, s.traverseSpeed, s.probingSpeed, s.blending ? 1.0 : 0.0}) values.Add(v);
}
}  // namespace

// Scans from the statement after the FEAT at readPos. Meeting another FEAT first means this block
// has no end of its own, so the search stops there and does not run into the next block.
int CFeatImportBase::FindEndMeas() {
    const int count = store->GetStatementCount();
    for (int n = store->readPos + 1; n < count; ++n) {
        const int keyword = store->GetStatementKeyword(n);
        if (keyword >= kFirstFeat && keyword <= kLastFeat) return kBlockMismatch;
        if (keyword == S::kEndMeas) return endIndex = n;
    }
    return kBlockMismatch;
}

// Needs the endIndex set by FindEndMeas as its limit. The first MEAS statement decides: one of
// another kind fails the block even if the right kind follows later.
int CFeatImportBase::FindMeasStatement(int measKeyword) {
    for (int n = store->readPos + 1; n < endIndex; ++n) {
        const int keyword = store->GetStatementKeyword(n);
        if (keyword < kFirstMeas || keyword > kLastMeas) continue;
        if (keyword != measKeyword) return kBlockMismatch;
        return startIndex = n;
    }
    return kBlockMismatch;
}

// Replays the statements from MEAS to ENDMEAS in file order. Speed and blending changes are
// written to the store's settings, so they also hold for the blocks that follow.
void CFeatImportBase::BuildMotionMap() {
    delete motionPath;
    motionPath = nullptr;
    CImportSettings& s = store->settings;
    for (int n = startIndex; n <= endIndex; ++n) {
        const int keyword = store->GetStatementKeyword(n);
        if (keyword == S::kEndMeas) {
            status = 1;
            return;
        }
        if (keyword == S::kPtMeas) {
            // The keyword, three coordinates and three vector components make seven tokens; a
            // shorter statement is left out of the path without failing the block.
            if (store->TokenizeStatement(n, ",", false) < 7) continue;
            double p[3], v[3];
            Read3(*store, 1, p, true);
            Read3(*store, 4, v, false);
            const double norm = Norm(v);
            // A zero vector gives no approach direction and would make the division below fail, so
            // the point is skipped.
            if (norm == 0.0) continue;
            // Dividing by the norm lets the file give vectors of any length. With standOff 3,
            // tipRadius 1 and vector (0, 0, 2), d is 4 / 2 = 2 and the offset is (0, 0, 4),
            // exactly 4 from the point.
            const double d = (s.standOff + s.tipRadius) / norm;
            const double so[3] = {p[0] + d * v[0], p[1] + d * v[1], p[2] + d * v[2]};
            CPmacArray& path = PathOf(motionPath);
            // The same stand-off position goes in before and after the measured point, so the
            // probe approaches and retracts along the vector.
            path.AddSO(so[0], so[1], so[2], 0.0, s.pcsSlot, s.stylusId);
            path.AddMP(p[0], p[1], p[2], 0.0, s.pcsSlot, s.stylusId);
            path.AddSO(so[0], so[1], so[2], 0.0, s.pcsSlot, s.stylusId);
        } else if (keyword == kGoto) {
            if (store->TokenizeStatement(n, ",", false) < 4) continue;
            double p[3];
            Read3(*store, 1, p, true);
            PathOf(motionPath).AddIP(p[0], p[1], p[2], 0.0, s.pcsSlot, s.stylusId);
        } else if (keyword == S::kValue) {
            // Inside a block the feed-rate words count only in upper case.
            store->TokenizeStatement(n, ",", false);
            const std::vector<CString>& t = store->tokens;
            if (t.size() < 3 || t[1] != "FEDRAT" || (t[2] != "POSVEL" && t[2] != "MESVEL")) continue;
            double speed = 0.0;
            if (!ReadSpeed(*store, speed)) continue;
            (t[2] == "POSVEL" ? s.traverseSpeed : s.probingSpeed) = speed;
            // The entry carries all settings in force, not just the changed one, and its place in
            // the path marks where they start to apply.
            AppendAttrib(motionPath, s);
        } else if (keyword == S::kFly) {
            s.blending = store->GetFlyMode(n) == S::kFlyRadius ? 1 : 0;
            AppendAttrib(motionPath, s);
        }
    }
}

int CFeatCommon::ParseBlock(int measKeyword) {
    // The order matters: FindMeasStatement searches up to the endIndex that FindEndMeas has just
    // stored, and the short circuit skips it when there is no end.
    if (FindEndMeas() < 0 || FindMeasStatement(measKeyword) < 0) return kBlockMismatch;
    // This replaces the tokens of the FEAT statement, so each Parse must have taken all its
    // nominals before calling ParseBlock.
    if (store->TokenizeStatement(startIndex, ",", false) != 3) return kColumnMiscount;
    name = store->tokens[1];
    hits = ReadLeadingInt(store->tokens[2]);
    // Runs after every check that can fail, so a rejected block has changed none of the speeds or
    // the blending in the settings.
    BuildMotionMap();
    return kParsed;
}

namespace {
// The point and the plane: mode, position and vector.
int ParsePosition(CFeatCommon& record, CFeatPositionFields& f, S& s, int measKeyword) {
    // Eight tokens: keyword, mode, three for the position and three for the vector. The record
    // comes in twice because its position fields are a separate base from CFeatCommon.
    if (s.TokenizeStatement(s.readPos, ",", true) != 8) return CFeatImportBase::kColumnMiscount;
    const bool polar = s.tokens[1] == "POL";
    f.coordMode = Mode(polar);
    Read3(s, 2, f.position, true);
    if (polar) {
        // The angle is no length: read again as written.
        f.position[1] = Number(s, 3);
        FromPolar(f.position, f.r, f.a, f.h);
    }
    Read3(s, 5, f.direction, false);
    return record.ParseBlock(measKeyword);
}

// A position read at the token in the record's mode, keeping the polar input.
void ReadPosition(S& s, std::size_t first, bool polar, double* out, double& r, double& a, double& h) {
    Read3(s, first, out, true);
    if (!polar) return;
    // Read3 has divided all three values by the unit factor, which is wrong for an angle, so the
    // middle one is read again unscaled before the conversion.
    out[1] = Number(s, first + 1);
    FromPolar(out, r, a, h);
}
// The side, mode, point and axis of a cone or cylinder.
void ReadAxial(CFeatCone& k, S& s) {
    k.side = Side(s.tokens[1]);
    const bool polar = s.tokens[2] == "POL";
    k.coordMode = Mode(polar);
    ReadPosition(s, 3, polar, k.point1, k.r1, k.a1, k.h1);
    Read3(s, 6, k.axis, false);
}
}  // namespace

int CFeatPoint::Parse() { return ParsePosition(*this, *this, *store, kMeasPoint); }

int CFeatPlane::Parse() { return ParsePosition(*this, *this, *store, kMeasPlane); }

int CFeatLine::Parse() {
    if (store->TokenizeStatement(store->readPos, ",", true) != 9) return kColumnMiscount;
    const std::vector<CString>& t = store->tokens;
    extent = t[1] == "BND" ? kImportBounded : kImportUnbounded;
    // Unlike the other kinds, a line is polar unless it says CART.
    const bool polar = t[2] != "CART";
    coordMode = Mode(polar);
    ReadPosition(*store, 3, polar, point1, r1, a1, h1);
    if (extent == kImportBounded) {
        ReadPosition(*store, 6, polar, point2, r2, a2, h2);
        // Both ends are cartesian by now, even for polar input. The result is not normalized: from
        // (0, 0, 0) to (3, 4, 0) it is (3, 4, 0), with length 5.
        for (int i = 0; i < 3; ++i) direction[i] = point2[i] - point1[i];
    } else {
        Read3(*store, 6, direction, false);
    }
    return ParseBlock(kMeasLine);
}

int CFeatCircle::Parse() {
    // Ten tokens: keyword, side, mode, three for the centre, three for the axis and the diameter.
    if (store->TokenizeStatement(store->readPos, ",", true) != 10) return kColumnMiscount;
    side = Side(store->tokens[1]);
    const bool polar = store->tokens[2] == "POL";
    coordMode = Mode(polar);
    ReadPosition(*store, 3, polar, centre, r, a, h);
    Read3(*store, 6, axis, false);
    diameter = Number(*store, 9) / store->settings.unitFactor;
    return ParseBlock(kMeasCircle);
}

int CFeatSphere::Parse() {
    if (store->TokenizeStatement(store->readPos, ",", true) != 7) return kColumnMiscount;
    side = Side(store->tokens[1]);
    const bool polar = store->tokens[2] == "POL";
    coordMode = Mode(polar);
    ReadPosition(*store, 3, polar, centre, r, a, h);
    diameter = Number(*store, 6) / store->settings.unitFactor;
    return ParseBlock(kMeasSphere);
}

int CFeatCone::Parse() {
    // With ownParse off the statement is refused before it is read, and the pass reports it as a
    // column miscount.
    if (!ownParse) return kColumnMiscount;
    if (store->TokenizeStatement(store->readPos, ",", true) != 10) return kColumnMiscount;
    ReadAxial(*this, *store);
    includedAngle = Number(*store, 9);
    return ParseBlock(kMeasCone);
}

int CFeatCylinder::Parse() {
    const int count = store->TokenizeStatement(store->readPos, ",", true);
    // The eleventh token is the optional reference length; without it referenceLength and point2
    // keep their earlier values.
    if (count != 10 && count != 11) return kColumnMiscount;
    ReadAxial(*this, *store);
    bottomDiameter = topDiameter = Number(*store, 9) / store->settings.unitFactor;
    if (count == 11) {
        referenceLength = Number(*store, 10) / store->settings.unitFactor;
        // The axis may have any length, so it is normalized here. From point1 (1, 1, 0), axis (0,
        // 0, 2) and length 10, point2 becomes (1, 1, 10). A zero axis leaves point2 alone.
        const double norm = Norm(axis);
        if (norm > 0.0)
            for (int i = 0; i < 3; ++i) point2[i] = point1[i] + referenceLength * axis[i] / norm;
    }
    return ParseBlock(kMeasCylinder);
}

// Handles single statements outside a block and reports kParsed whatever it finds; a statement it
// can't use shows only in the fields it leaves unset.
int CFeatAction::Parse() {
    const int statement = store->readPos;
    keyword = std::uint32_t(store->GetStatementKeyword(statement));
    CImportSettings& s = store->settings;
    switch (keyword) {
    case kImportOutput:
    case kImportOutputPe:
    case kImportOutputEx: {
        CFeatOutput& selection = keyword == kImportOutput ? output : keyword == kImportOutputPe ? printOutput : exportOutput;
        store->TokenizeStatement(statement, ",", true);
        // Token 0 is the keyword, so names start at 1. Unknown names are ignored, and of several
        // radius names the last one wins.
        for (std::size_t i = 1; i < store->tokens.size(); ++i) selection.AddOutputByName(store->tokens[i].c_str());
        value = selection.GetWord();
        break;
    }
    case S::kValue: {
        const int kind = store->GetFeedRateKind(statement);
        double speed = 0.0;
        // ReadSpeed works on the tokens present after GetFeedRateKind, as nothing is tokenized
        // here. An unusable speed leaves both the settings and motionValues as they were.
        if ((kind != S::kTraverseVelocity && kind != S::kMeasurementVelocity) || !ReadSpeed(*store, speed)) break;
        value = std::uint32_t(kind);
        (kind == S::kTraverseVelocity ? s.traverseSpeed : s.probingSpeed) = speed;
        StoreMotionValues(motionValues, s);
        break;
    }
    case S::kFly:
        value = std::uint32_t(store->GetFlyMode(statement));
        s.blending = value == S::kFlyRadius ? 1 : 0;
        StoreMotionValues(motionValues, s);
        break;
    default:
        // Keyword 0 makes ActionRows label the record as not defined.
        keyword = 0;
        break;
    }
    return kParsed;
}
