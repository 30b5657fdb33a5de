/*
 * Builds step records and puts them into program object 1. NewRecord allocates a record and
 * applies the common parts selected by the Common bits; NewMeasured adds the fields shared by
 * measured features, and the public builders fill the geometry block, hits and motion path.
 * Building already advances the host's counters and may use up the pending path and the session's
 * hits, before AddFeature places the record in the list, renumbers when inserting and announces
 * it. During a run, masterStep supplies the motion path and the print and statistics flags.
 */
#include "ornvik/model/featurefactory.h"
#include <cmath>
#include <numbers>
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"

namespace {
// Smallest radius or line length accepted, in inches. Builders test it before NewRecord, so a
// refused feature uses up no id, number or hits.
constexpr double kDegenerate = 1e-7;
constexpr int kCodeRequalify = 200, kCodePrompt = 755, kCodeComment = 756, kCodeTranslate = 105;
constexpr int kAngleMethod = 1093;

// The common creation steps a builder asks for.
enum Common : unsigned {
    kId = 0x1,
    kCount = 0x2,
    kLock = 0x4,
    kTolFormat = 0x8,
    kStylus = 0x10,
    kMeasured = kId | kCount | kLock | kTolFormat | kStylus,
};

// Applies only what common asks for and leaves the geometry block, hits and path to the builder.
// The counters move here, before the builder assigns a number.
ent_tp* NewRecord(CFeatureHost& host, std::int16_t kind, const Bitflags* flags, unsigned common) {
    auto* r = new ent_tp;
    r->kind = kind;
    if (common & kId) r->AssignUniqueId(host.runStatus.Active());
    if (common & kCount) {
        ++host.featureCount;
        ++host.lastFeatureNumber;
    }
    r->flags = (flags ? *flags : systemState.generalFlags).GetWord();
    if (common & kLock) r->locked = host.libraryLock;
    if (common & kTolFormat) r->tolFormat = systemState.tolFormatDefault;
    if (common & kStylus) r->stylusId = std::int16_t(GetCurrentStylusId(host));
    return r;
}

// NewRecord has to run first: with 11 as the last number, it moves the counter to 12 and a number
// of 0 then gives 12. An explicit 5 is kept, while the counter still stands at 12.
void Number(const CFeatureHost& host, ent_tp* r, int number) { r->featureNumber = number ? number : host.lastFeatureNumber; }

void Copy3(double* out, const double* in) {
    if (!in) return;
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// A measured feature with the fields every one of them takes from its arguments.
ent_tp* NewMeasured(CFeatureHost& host, std::int16_t kind, const FeatureSource& s, unsigned common, char plane,
                    char approach, const double* location) {
    ent_tp* r = NewRecord(host, kind, s.flags, common);
    Number(host, r, s.number);
    r->reference = s.ref;
    r->method = s.method;
    // TakeMotionPath reads this slot later, so it has to be in place before the path is taken.
    r->pcsSlot = s.slot;
    r->plane = plane;
    r->approachDirection = approach;
    Copy3(r->location, location);
    return r;
}

// The hits of another feature serve as the points.
bool TakePointSource(ent_tp* r, int pointSource) {
    // True tells the caller to leave the session's hits alone, since the points come from the
    // feature whose id is stored in the attribute.
    if (!pointSource) return false;
    if (!r->attributes) r->attributes = new CDataArray;
    r->attributes->AddBasicInt(kKeyPointListOwner, pointSource, true);
    return true;
}

void TakeHits(ent_tp* r, CMeasureSession& session) {
    r->TakeHits(session);
    r->pointCount = r->HitCount();
}

// The hits of a measured feature, or the required count from the settings.
void MeasuredHits(ent_tp* r, const FeatureSource& s, bool takesFitted, const char* setting, int def) {
    if (TakePointSource(r, s.pointSource)) return;
    // Method 'F' takes hits only where takesFitted is set: lines, planes and circles pass true,
    // cones, spheres and cylinders false. When nothing is taken, or the session is null,
    // pointCount becomes the number required, so it can be above zero while the record has no
    // hits.
    bool take = r->flags.TestBits(Bitflags::TaughtPath) || r->method == 'R' || (takesFitted && r->method == 'F');
    if (take && s.session)
        TakeHits(r, *s.session);
    else
        r->pointCount = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", setting, def);
}

// The motion path: a copy of the replayed step's in a run, else the path taught since the last feature,
// for measured features only when their flags ask for it.
void TakeMotionPath(CFeatureHost& host, ent_tp* r, bool bitTest) {
    if (host.runStatus.Active()) {
        if (masterStep && masterStep->motionPath) {
            r->motionPath = new CPmacArray;
            *r->motionPath = *masterStep->motionPath;
        }
        return;
    }
    // Returning here keeps pendingPath for a later record.
    if (bitTest && !r->flags.TestBits(Bitflags::TaughtPath)) return;
    if (host.pendingPath) host.pendingPath->ChangePcs(r->pcsSlot);
    // Ownership passes to the record; clearing the host's pointer keeps the next record from
    // taking the same array.
    r->motionPath = host.pendingPath;
    host.pendingPath = nullptr;
}

// The hits come from the record, so this has to run after they are taken. A refused file name or a
// missing hit list writes nothing.
void WritePointFile(CFeatureHost& host, const ent_tp* r) {
    CString path;
    if (!host.AskSaveFileName(path)) return;
    TRACE("File Name = %s\n", path.c_str());
    if (!r->hits) return;
    CString text;
    for (POSITION pos = r->hits->GetHeadPosition(); pos;) {
        auto* hit = static_cast<const hit_tp*>(r->hits->GetNext(pos));
        double p[3];
        host.pcs.McsToPcs(p, hit->point, host.pcs.current, 1);
        text.AppendFormat("%lf, %lf, %lf\n", p[0], p[1], p[2]);
    }
    CFile file;
    CFileException error;
    // The feature is kept whatever happens to its copy on disk.
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        host.ShowMessage(error.GetErrorMessage());
        return;
    }
    try {
        file.Write(text.data(), UINT(text.size()));
        // Closing can fail as writing can, so it stays inside the try.
        file.Close();
    } catch (const CFileException& e) {
        host.ShowMessage(e.GetErrorMessage());
    }
}

// Common base of the geometric-tolerance steps. They take the next number, while the integer and
// value slots are left for the caller, since each kind of check uses different ones.
ent_tp* NewGdtStep(CFeatureHost& host, double result, std::int16_t code, UINT textId, std::int16_t subKind,
                   const Bitflags* flags) {
    ent_tp* r = NewRecord(host, kKindStep, flags, kId | kCount | kLock);
    r->featureNumber = host.lastFeatureNumber;
    r->location[0] = result;
    r->block.step.stepCode = code;
    r->block.step.subKind = subKind;
    r->SetStepText(AfxLoadString(textId));
    return r;
}

// Angularity of a plane or a cylinder; a cylinder has no fourth value.
ent_tp* NewAxisAngularityStep(CFeatureHost& host, double result, std::int16_t subKind, int gdtInt1, int gdtInt3,
                              double v1, double v2, double v3, double v4, const Bitflags* flags) {
    ent_tp* r = NewGdtStep(host, result, 324, 1110, subKind, flags);
    r->block.step.gdtInt[0] = gdtInt1;
    r->block.step.gdtInt[2] = gdtInt3;
    double* v = r->block.step.gdtValue;
    v[0] = v1;
    v[1] = v2;
    v[2] = v3;
    v[3] = v4;
    return r;
}

ent_tp* NewDatumStep(CFeatureHost& host, double result, std::int16_t code, UINT textId, std::int16_t subKind,
                     int datumDirection, double tolerance, const Bitflags* flags, int datumId) {
    ent_tp* r = NewGdtStep(host, result, code, textId, subKind, flags);
    r->block.step.gdtInt[0] = datumDirection;
    // The tolerance takes slot 2 of gdtValue, the slot that holds the third value in an angularity
    // step.
    r->block.step.gdtValue[2] = tolerance;
    r->block.step.datumId = datumId;
    return r;
}
}  // namespace

// A null record, as a refusing builder returns, passes through as null, so the calls can be
// nested.
ent_tp* AddFeature(CFeatureHost& host, ent_tp* record) {
    if (!record) return nullptr;
    // The stylus current at the time of adding replaces the one stored by the builder.
    record->stylusId = std::int16_t(GetCurrentStylusId(host));
    if (host.runStatus.Active() && masterStep) {
        record->printFlags = masterStep->printFlags;
        record->spcFlags = masterStep->spcFlags;
    }
    MainObject* program = host.EnsureProgramObject(1);
    program->dirty = 1;
    if (!program->steps) program->steps = new CObList;
    if (host.IsInsertPositionActive() || host.libraryInsertion) {
        // If the insert-after feature cannot be found, the record goes to the tail, so it is not
        // lost.
        if (POSITION after = program->FindFeaturePosition(host.insertAfter))
            program->steps->InsertAfter(after, record);
        else
            program->steps->AddTail(record);
        // Insertion shifts the steps behind it, so numbers given by the builder no longer fit the
        // list order.
        RenumberFeatures(host);
        // Moves the insert point past the new record so a series keeps its order: starting from 4,
        // the first record goes after 4 and the second after 5.
        if (host.libraryInsertion) ++host.insertAfter;
        host.ReloadMenu();
    } else {
        program->steps->AddTail(record);
    }
    record->locked = host.libraryLock;
    SetFeatureShown(record);
    // Last, so that listeners find the record in the list with its number, lock and shown mark
    // set.
    host.Announce(DocumentChange::FeatureAdded, record);
    return record;
}

// Passes true, so the flags decide; step and stylus records use the internal form with false and
// take the path whatever their flags.
void TakeMotionPath(CFeatureHost& host, ent_tp* record) { TakeMotionPath(host, record, true); }

void SetFeatureShown(ent_tp* record) {
    if (!record) return;
    if (!record->attributes) record->attributes = new CDataArray;
    record->attributes->SetBasicInt(kKeyShown, 1);
}

void CopyHits(CObList* dest, const CObList* source, int first, int last) {
    if (!dest || !source) return;
    int index = 0;
    // The index advances on null entries too, so first and last are list positions. With first 1
    // and last 2, the second and third entries are copied.
    for (POSITION pos = source->GetHeadPosition(); pos; ++index) {
        auto* hit = static_cast<const hit_tp*>(source->GetNext(pos));
        if (hit && (first == -1 || (index >= first && index <= last))) dest->AddTail(new hit_tp(*hit));
    }
}

ent_tp* NewHeaderRecord(CFeatureHost&) { return NewHeaderStep(); }

ent_tp* NewStepRecord(CFeatureHost& host, std::int16_t code, const CString& text, std::int16_t value, char mode,
                      const Bitflags* flags) {
    // A negative code moves no counter and gets number 0, which RenumberFeatures skips, so the
    // step stays unnumbered after later insertions.
    ent_tp* r = NewRecord(host, kKindStep, flags, code < 0 ? kId | kLock : kId | kCount | kLock);
    r->featureNumber = code < 0 ? 0 : host.lastFeatureNumber;
    r->method = mode;
    r->block.step.stepCode = code;
    r->block.step.stepValue = value;
    r->SetStepText(text);
    // These three codes take the motion path without asking the flags; other codes leave it
    // pending.
    if (code == kCodeRequalify || code == kCodePrompt || code == kCodeComment) TakeMotionPath(host, r, false);
    // A replayed translate step keeps the subMethodId of its master, which the arguments do not
    // carry.
    if (code == kCodeTranslate && host.runStatus.Active() && masterStep) r->subMethodId = masterStep->subMethodId;
    return r;
}

ent_tp* NewProfilePrintRecord(CFeatureHost& host, std::int16_t kind, std::int32_t reference) {
    ent_tp* r = NewRecord(host, kind, nullptr, kId | kCount | kLock);
    r->featureNumber = host.lastFeatureNumber;
    r->reference = reference;
    return r;
}

ent_tp* NewType2048Record(CFeatureHost& host, int command, const Stylus_tp* stylus) {
    ent_tp* r = NewRecord(host, kKindStylus, nullptr, kId | kCount);
    r->featureNumber = host.lastFeatureNumber;
    r->methodId = command;
    if (stylus) {
        r->stylusId = std::int16_t(stylus->id);
        // The id is stored twice: AddFeature overwrites the record's stylusId with the current
        // stylus, while the block keeps the one given here.
        r->block.stylus.stylusId = std::int16_t(stylus->id);
        r->block.stylus.diameter = stylus->diameter;
        r->block.stylus.headA = stylus->angleA;
        r->block.stylus.headB = stylus->angleB;
        r->block.stylus.rack = std::int16_t(stylus->rack);
        r->block.stylus.bay = std::int16_t(stylus->bay);
        r->auxInt1 = stylus->qualType;
    }
    TakeMotionPath(host, r, false);
    return r;
}

ent_tp* NewType2888Record(CFeatureHost& host, int a, int b, int c, std::int16_t slot, const Bitflags* flags,
                          CMeasureSession* session) {
    ent_tp* r = NewRecord(host, kKindSixPoint, flags, kId | kCount | kLock | kStylus);
    r->featureNumber = host.lastFeatureNumber;
    r->method = 'P';
    r->approachDirection = 'P';
    r->pcsSlot = slot;
    r->plane = '9';
    r->pointCount = 6;
    if (session) r->TakeHits(*session);
    r->attributes = new CDataArray;
    r->attributes->SetBasicInt(kKeySixPoint1, a);
    r->attributes->SetBasicInt(kKeySixPoint2, b);
    r->attributes->SetBasicInt(kKeySixPoint3, c);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewPointFeature(CFeatureHost& host, const PointParams& p) {
    ent_tp* r = NewMeasured(host, kKindPoint, p, kMeasured, p.plane, p.approach, p.location);
    r->methodId = host.session.command;
    Copy3(r->block.point.direction, p.direction);
    Copy3(r->block.point.point, p.compensated);
    Copy3(r->block.point.rawPoint, p.raw);
    r->block.point.extraByte = 0;
    // The hits are taken directly, not through the helper that counts them, because a point has a
    // count of 1 however many hits support it.
    if (!TakePointSource(r, p.pointSource) && r->flags.TestBits(Bitflags::TaughtPath) && p.session)
        r->TakeHits(*p.session);
    r->pointCount = 1;
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewCloudFeature(CFeatureHost& host, const CloudParams& p) {
    FeatureSource current = p;
    // NewMeasured reads the slot from its source, so the change is made on a copy before the call;
    // the record and the point file then use the same system.
    current.slot = host.pcs.current;
    ent_tp* r = NewMeasured(host, kKindCloud, current, kMeasured, p.plane, p.approach, p.location);
    Copy3(r->block.point.point, p.point);
    if (!TakePointSource(r, p.pointSource) && r->flags.TestBits(Bitflags::TaughtPath) && p.session)
        TakeHits(r, *p.session);
    TakeMotionPath(host, r, true);
    WritePointFile(host, r);
    return r;
}

ent_tp* NewLinePlaneFeature(CFeatureHost& host, std::int16_t kind, const LinePlaneParams& p) {
    // Only a line is tested, since a plane's two vectors are a point and a normal and their
    // distance means nothing.
    if (kind == kKindLine && PointDistance(p.first, p.second, 3) < kDegenerate) return nullptr;
    bool auxiliary = p.method == 'P';
    // An auxiliary feature is counted but gets no number of its own: after feature 7, a number of
    // 0 gives it 7 as well.
    if (auxiliary) ++host.featureCount;
    const char plane = p.plane == LinePlaneParams::kWorkingPlane ? systemState.workingPlane : char(p.plane);
    ent_tp* r = NewMeasured(host, kind, p, auxiliary ? kLock | kTolFormat | kStylus : kMeasured, plane,
                            systemState.approachDir1, p.location);
    r->axisCode = systemState.secondPlane;
    if (kind == kKindLine) {
        Copy3(r->block.line.start, p.first);
        Copy3(r->block.line.end, p.second);
        MeasuredHits(r, p, true, "Min. Pts Line", 2);
    } else {
        Copy3(r->block.plane.point, p.first);
        Copy3(r->block.plane.normal, p.second);
        MeasuredHits(r, p, true, "Min. Pts Plane", 4);
    }
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewPlaneFeature(CFeatureHost& host, const LinePlaneParams& p) {
    return NewLinePlaneFeature(host, kKindPlane, p);
}

// Carries an angle and no hits or motion path; its stylus is filled in by AddFeature.
ent_tp* NewType65Feature(CFeatureHost& host, double angle, const double* location, char plane, std::int16_t slot,
                         int number, std::int16_t ref, const Bitflags* flags) {
    ent_tp* r = NewRecord(host, kKindAngle, flags, kId | kCount | kLock | kTolFormat);
    Number(host, r, number);
    r->reference = ref;
    r->block.angle.angle = angle;
    Copy3(r->location, location);
    r->plane = plane;
    r->pcsSlot = slot;
    r->subMethodId = kAngleMethod;
    return r;
}

ent_tp* NewType1000Record(CFeatureHost& host, const BallBarParams& p) {
    ent_tp* r = NewRecord(host, kKindBallBar, p.flags, kId | kCount | kLock | kTolFormat);
    r->featureNumber = host.lastFeatureNumber;
    r->method = 'M';
    r->plane = '5';
    r->pcsSlot = p.slot;
    double head[3] = {p.value, 0.0, 0.0};
    Copy3(r->block.ballBar.head, head);
    Copy3(r->location, head);
    r->pointCount = 10;
    if (p.session) r->TakeHits(*p.session);
    r->attributes = new CDataArray;
    r->attributes->SetBallBarData(p.values);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewType68Feature(CFeatureHost& host, const double* distance, char plane, std::int16_t slot, int number,
                         std::int16_t ref, char method, const Bitflags* flags, CMeasureSession* session) {
    ent_tp* r = NewRecord(host, kKindDistance, flags, kId | kCount | kLock | kTolFormat);
    Number(host, r, number);
    r->reference = ref;
    r->method = method;
    r->plane = plane;
    r->pcsSlot = slot;
    Copy3(r->block.distance.delta, distance);
    // The same vector goes to the block and the location. Unlike the ball bar record, this one
    // takes no motion path, so a pending one stays for a later record.
    Copy3(r->location, distance);
    if (session) r->TakeHits(*session);
    return r;
}

ent_tp* NewCircleFeature(CFeatureHost& host, const CircleParams& p) {
    if (p.radius < kDegenerate) return nullptr;
    ent_tp* r = NewMeasured(host, p.kind, p, kMeasured, p.plane, p.approach, p.location);
    CircleBlock& c = r->block.circle;
    Copy3(c.centre, p.centre);
    Copy3(c.normal, p.normal);
    c.startAngle = p.startAngle;
    // Only the start angle is brought into the range 0 to 2 pi; the sweep keeps its sign and size.
    WrapAngle(0.0, 2.0 * std::numbers::pi, &c.startAngle);
    c.sweepAngle = p.sweepAngle;
    c.radius = std::fabs(p.radius);
    c.circleValue = p.blockValue;
    c.sizeMode = p.sizeMode;
    MeasuredHits(r, p, true, "Min. Pts Circle", 4);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewConeFeature(CFeatureHost& host, const ConeParams& p) {
    if (p.radius1 < kDegenerate && p.radius2 < kDegenerate) return nullptr;
    ent_tp* r = NewMeasured(host, kKindCone, p, kMeasured, p.plane, p.plane, p.location);
    ConeBlock& c = r->block.cone;
    Copy3(c.axisStart, p.axisStart);
    Copy3(c.axisEnd, p.axisEnd);
    c.radius1 = p.radius1;
    c.radius2 = p.radius2;
    c.sizeMode = p.sizeMode;
    c.coneMode = 0;
    c.coneOffset = 0.0;
    // Stays in degrees, unlike the circle's angles.
    c.coneAngle = p.angleDegrees;
    // False means a cone built by method 'F' takes no hits unless its flags ask for a taught path.
    MeasuredHits(r, p, false, "Min. Pts Cone", 7);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewSphereFeature(CFeatureHost& host, const SphereParams& p) {
    if (p.radius < kDegenerate) return nullptr;
    ent_tp* r = NewMeasured(host, kKindSphere, p, kMeasured, p.plane, p.plane, p.location);
    Copy3(r->block.sphere.centre, p.centre);
    r->block.sphere.radius = p.radius;
    r->block.sphere.sizeMode = p.sizeMode;
    // Four points fix a sphere; the default asks for one more.
    MeasuredHits(r, p, false, "Min. Pts Sphere", 5);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewCylinderFeature(CFeatureHost& host, const CylinderParams& p) {
    if (p.radius < kDegenerate) return nullptr;
    ent_tp* r = NewMeasured(host, kKindCylinder, p, kMeasured, p.plane, p.plane, p.location);
    Copy3(r->block.cylinder.axisStart, p.axisStart);
    Copy3(r->block.cylinder.axisEnd, p.axisEnd);
    r->block.cylinder.radius = p.radius;
    r->block.cylinder.sizeMode = p.sizeMode;
    MeasuredHits(r, p, false, "Min. Pts Cylinder", 6);
    TakeMotionPath(host, r, true);
    return r;
}

ent_tp* NewAngularityStepLine(CFeatureHost& host, double result, int gdtInt1, int gdtInt2, double gdtValue1,
                              double gdtValue3, const Bitflags* flags) {
    ent_tp* r = NewGdtStep(host, result, 324, 1110, kKindLine, flags);
    r->block.step.gdtInt[0] = gdtInt1;
    r->block.step.gdtInt[1] = gdtInt2;
    r->block.step.gdtValue[0] = gdtValue1;
    r->block.step.gdtValue[2] = gdtValue3;
    return r;
}

ent_tp* NewAngularityStepPlane(CFeatureHost& host, double result, int gdtInt1, int gdtInt3, double gdtValue1,
                               double gdtValue2, double gdtValue3, double gdtValue4, const Bitflags* flags) {
    return NewAxisAngularityStep(host, result, kKindPlane, gdtInt1, gdtInt3, gdtValue1, gdtValue2, gdtValue3, gdtValue4,
                                 flags);
}

ent_tp* NewAngularityStepCylinder(CFeatureHost& host, double result, int gdtInt1, int gdtInt3, double gdtValue1,
                                  double gdtValue2, double gdtValue3, const Bitflags* flags) {
    return NewAxisAngularityStep(host, result, kKindCylinder, gdtInt1, gdtInt3, gdtValue1, gdtValue2, gdtValue3, 0.0,
                                 flags);
}

ent_tp* NewParallelismStep(CFeatureHost& host, double result, std::int16_t subKind, int datumDirection,
                           double tolerance, const Bitflags* flags, int datumId) {
    // Parallelism and perpendicularity differ only in step code and text id; both use the slots
    // set in NewDatumStep.
    return NewDatumStep(host, result, 325, 1111, subKind, datumDirection, tolerance, flags, datumId);
}

ent_tp* NewPerpendicularityStep(CFeatureHost& host, double result, std::int16_t subKind, int datumDirection,
                                double tolerance, const Bitflags* flags, int datumId) {
    return NewDatumStep(host, result, 326, 1112, subKind, datumDirection, tolerance, flags, datumId);
}

ent_tp* NewConcentricityStep(CFeatureHost& host, double result, std::int16_t subKind, const Bitflags* flags,
                             int datumId) {
    ent_tp* r = NewGdtStep(host, result, 323, 1109, subKind, flags);
    // The step takes no motion path, so the bit copied from the flags is cleared on the record;
    // the caller's flags keep theirs.
    r->flags.SetBits(Bitflags::TaughtPath, false);
    r->block.step.datumId = datumId;
    return r;
}
