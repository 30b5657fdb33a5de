// Program steps from the records of an imported feature definition file.
#include <cmath>
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr char kSection[] = "SYSTEM SETTINGS";

double SettingInches(const char* key, double def) {
    CString text = AfxGetProfile().GetProfileString(kSection, key, "");
    // A missing or empty entry gives the default, while a stored 0 counts as a real value and
    // comes back as 0.
    return text.IsEmpty() ? def : std::strtod(text.c_str(), nullptr);
}

void TakeMotionPath(ent_tp& feature, const CFeatCommon& record) {
    // A record without a path leaves the step as it is; otherwise the contents are assigned into
    // the step's own array, so the step does not point at the record's.
    if (!record.motionPath) return;
    if (!feature.motionPath) feature.motionPath = new CPmacArray;
    *feature.motionPath = *record.motionPath;
}
}  // namespace

bool ent_tp::LoadFromImportRecord(CFeatureHost& host, const CObject& record) {
    if (record.IsKindOf(RUNTIME_CLASS(CFeatPlane))) return false;
    if (const auto* point = dynamic_cast<const CFeatPoint*>(&record)) return LoadImportPoint(host, *point) == 1;
    if (record.IsKindOf(RUNTIME_CLASS(CFeatLine))) {
        InitImportedStep(host);
        return false;
    }
    if (const auto* circle = dynamic_cast<const CFeatCircle*>(&record)) return LoadImportCircle(host, *circle) == 1;
    // A cylinder record is a kind of cone record.
    if (record.IsKindOf(RUNTIME_CLASS(CFeatSphere)) || record.IsKindOf(RUNTIME_CLASS(CFeatCone))) {
        InitImportedStep(host);
        return false;
    }
    if (const auto* action = dynamic_cast<const CFeatAction*>(&record)) return LoadImportAction(host, *action) == 1;
    return false;
}

// Stamps the step with the stylus, modes and coordinate system current at the import. The counters
// advance here, before the caller decides whether to keep the step: with lastFeatureNumber at 7
// the step gets 8.
int ent_tp::InitImportedStep(CFeatureHost& host) {
    stylusId = std::int16_t(GetCurrentStylusId(host));
    AssignUniqueId(host.runStatus.Active());
    ++host.featureCount;
    ++host.lastFeatureNumber;
    featureNumber = host.lastFeatureNumber;
    flags = systemState.generalFlags;
    pcsSlot = host.pcs.current;
    tolFormat = systemState.tolFormatDefault;
    return 1;
}

void ent_tp::SetImportFlags(DWORD a, DWORD b, DWORD c) {
    outputs.SetWord(a);
    CFeatOutput word;
    word.SetWord(b);
    printFlags.SetFromOutput(word);
    word.SetWord(c);
    spcFlags.SetFromOutput(word);
}

int ent_tp::LoadImportPoint(CFeatureHost& host, const CFeatPoint& record) {
    kind = kKindPoint;
    method = 'E';
    approachDirection = 'M';
    plane = '5';
    // Sets pcsSlot, which the conversions to machine coordinates further down depend on.
    InitImportedStep(host);
    pointCount = record.GetHits();
    for (int i = 0; i < 3; ++i) location[i] = record.position[i];

    double tipRadius = GetCurrentStylusRadius();
    double length = std::sqrt(record.direction[0] * record.direction[0] + record.direction[1] * record.direction[1] +
                              record.direction[2] * record.direction[2]);
    double centre[3];
    for (int i = 0; i < 3; ++i) {
        block.point.direction[i] = record.direction[i];
        // Dividing by the length makes the offset one tip radius long whatever the vector's
        // length: direction (0, 0, 2), tip radius 0.5 and position (1, 1, 3) give a centre of (1,
        // 1, 3.5). A zero vector gives no offset, which avoids a division by zero.
        double offset = length > 0.0 ? record.direction[i] / length * tipRadius : 0.0;
        centre[i] = record.position[i] + offset;
    }
    host.pcs.PcsToMcs(block.point.point, record.position, std::int16_t(pcsSlot), 1);
    host.pcs.PcsToMcs(block.point.rawPoint, centre, std::int16_t(pcsSlot), 1);

    SetTolerance('X', record.position[0], 0.0, 0.0, 1, false);
    SetTolerance('Y', record.position[1], 0.0, 0.0, 1, false);
    SetTolerance('Z', record.position[2], 0.0, 0.0, 1, false);
    double factor = GetUnitFactor();
    SetTolerance('G', 0.0, SettingInches("Vpt High", 0.001) * factor, SettingInches("Vpt Low", -0.001) * factor, 1,
                 false);
    // One setting serves both limits, so the default gives 0.0002 and -0.0002 times the unit
    // factor; the G limits above come from two settings, each with its own sign.
    double probe = SettingInches("Vpt Probe", 0.0002) * factor;
    SetTolerance('R', 0.0, probe, -probe, 1, false);

    axisCode = '1';
    CreateDataArray();
    attributes->SetBasicDouble(kKeyTipRadius, tipRadius);
    TakeMotionPath(*this, record);
    SetImportFlags(record.output.GetWord(), record.printOutput.GetWord(), record.exportOutput.GetWord());
    return 1;
}

int ent_tp::LoadImportCircle(CFeatureHost& host, const CFeatCircle& record) {
    // Comes first because the plane code below depends on flags, which this call copies from the
    // program-wide modes.
    InitImportedStep(host);
    kind = kKindCircle;
    method = 'M';
    char sizeCode = record.GetSizeReportCode(systemState.radiusSize != 0);
    block.circle.sizeMode = sizeCode;
    plane = record.GetPlaneCode(flags.TestBits(Bitflags::Polar));
    pointCount = record.GetHits();
    for (int i = 0; i < 3; ++i) {
        location[i] = record.centre[i];
        block.circle.normal[i] = record.axis[i];
    }
    block.circle.radius = record.GetRadiusValue();

    // A size value of 0.25 is entered as 0.25 under code '4' or '8' and as 0.5 under any other
    // code; block.circle.radius is not affected.
    double f = sizeCode == '4' || sizeCode == '8' ? 1.0 : 2.0;
    SetTolerance('R', f * record.GetSizeValue(), 0.0, 0.0, 1, false);
    SetTolerance('X', record.centre[0], 0.0, 0.0, 1, false);
    SetTolerance('Y', record.centre[1], 0.0, 0.0, 1, false);
    SetTolerance('Z', record.centre[2], 0.0, 0.0, 1, false);
    TakeMotionPath(*this, record);
    SetImportFlags(record.output.GetWord(), record.printOutput.GetWord(), record.exportOutput.GetWord());
    return 1;
}

int ent_tp::LoadImportAction(CFeatureHost& host, const CFeatAction& record) {
    InitImportedStep(host);
    MainObject* program = host.GetProgramObject(1);
    // An output record replaces one of the current program's output words. Without a program in
    // slot 1 it still returns 1, while an unknown keyword returns 0 and the caller deletes the
    // step.
    switch (record.keyword) {
    case kImportOutput:
        if (program) program->outputs1 = record.output;
        return 1;
    case kImportOutputPe:
        if (program) program->outputs2 = record.printOutput;
        return 1;
    case kImportOutputEx:
        if (program) program->outputs3 = record.exportOutput;
        return 1;
    default:
        return 0;
    }
}

int MainObject::AddImportedFeatures(CFeatureHost& host, const CDataArray& records) {
    int count = 0;
    for (int i = 0; i < records.GetSize(); ++i) {
        const CObject* record = records.GetAt(i);
        if (!record) continue;
        auto* feature = new ent_tp;
        if (!feature->LoadFromImportRecord(host, *record)) {
            delete feature;
            continue;
        }
        // Applied after the loader, so the program's words replace those the loader took from the
        // record. When this is the program in slot 1, an output record has just changed one of
        // them, and its own step and those after it carry the new word.
        feature->SetImportFlags(outputs1.GetWord(), outputs2.GetWord(), outputs3.GetWord());
        dirty = 1;
        // The list is made only once there is a step to put in it: an import that yields none
        // leaves steps and dirty as they were.
        if (!steps) steps = new CObList;
        steps->AddTail(feature);
        SetFeatureShown(feature);
        ++count;
    }
    return count;
}
