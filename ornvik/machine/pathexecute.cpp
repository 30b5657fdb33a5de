/*
 * Turns a stretch of a motion path into host moves by walking its elements in order. Points become
 * positioning, hold or rotary moves, while attribute records change the over-travel, blending and
 * speeds that apply from there on, so the order of the elements matters. ExecutePath makes its
 * refusal checks before the first move goes out, and the other entry points apply attribute
 * records without moving anything. Over-travel and blending live in shared state and stay as set
 * after the walk ends.
 */
#include "ornvik/machine/pathexecute.h"
#include <algorithm>
#include <cmath>
#include "framework/core/trace.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIdsWobblePathRefused = 4108006;
constexpr UINT kIdsPathTooLong = 4113201;

// A point taught in the rotary-axis coordinate system replays only where that system turns it.
bool NeedsMissingWobbleSystem(const CMotionHost& host, const CPmacArray& path, int first, int end) {
    if (host.WobbleSystemAvailable()) return false;
    for (int i = std::max(first, 0); i < end; ++i)
        if (const CPmacPt* point = CPmacArray::AsPoint(path.GetAt(i)); point && point->wobble == 1) return true;
    return false;
}

void ApplyElement(CMotionHost& host, CObject* element) {
    if (const CPmacAttrib* attrib = CPmacArray::AsAttrib(element))
        ApplyPathAttrib(host, *attrib, host.IsDccMode());
    else if (!CPmacArray::AsPoint(element))
        TRACE("Error...\n");
}
}  // namespace

// Outside DCC mode the callers pass speeds as false, so a record then changes only the shared
// over-travel and blending and leaves the host's speeds alone.
void ApplyPathAttrib(CMotionHost& host, const CPmacAttrib& attrib, bool speeds) {
    overTravel = attrib.overTravel;
    systemState.blending = attrib.blend;
    if (speeds) {
        host.SetTraverseSpeed(attrib.traverseSpeed);
        host.SetProbingSpeed(attrib.probingSpeed);
    }
}

int ExecutePath(CMotionHost& host, const CPmacArray* path, unsigned tagBase, int first, int end, unsigned endHold) {
    if (!path) return -1;
    // An empty stretch counts as done, before any check that could refuse the path.
    if (end == 0) return 1;
    end = std::min(end, path->GetSize());
    // The whole path is measured, not just the stretch, because each tag carries the element's
    // index in the path.
    if (!MoveTagsFit(path->GetSize())) {
        TRACE("ExecutePath: the path of %u has %d elements\n", tagBase, int(path->GetSize()));
        host.RefusePath(kIdsPathTooLong);
        return 0;
    }
    if (NeedsMissingWobbleSystem(host, *path, first, end)) {
        TRACE("ExecutePath: the path of %u needs the rotary-axis coordinate system\n", tagBase);
        host.RefusePath(kIdsWobblePathRefused);
        return 0;
    }
    if (!host.CheckDccReady()) {
        TRACE("ExecutePath: the machine is not ready, the path of %u is not run\n", tagBase);
        return 0;
    }
    // Without DCC mode the walk still applies over-travel and blending but sends no moves.
    const bool dcc = host.IsDccMode();
    const bool rotaryTable = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    double lastRotary = host.GetMachineRotary();
    const CPmacPt* previous = nullptr;
    for (int i = std::max(first, 0); i < end; ++i) {
        CObject* element = path->GetAt(i);
        if (const CPmacPt* point = CPmacArray::AsPoint(element)) {
            // Zero means no change. The first point of the stretch has no predecessor and gives
            // zero; going from stylus 2 to stylus 3 gives 3, which is then sent as the hold value.
            const int changeStylus = previous && point->stylus != previous->stylus ? point->stylus : 0;
            const double tag = MakeMoveTag(tagBase, unsigned(i), point->stylus);
            if (point->IsKind(CPmacPt::kIP) || point->IsKind(CPmacPt::kSO)) {
                double x, y, z, r;
                GetMachineTarget(host, *point, nullptr, x, y, z, r);
                if (dcc) {
                    if (changeStylus != 0)
                        host.PerformMove(CMotionHost::kHoldMove, x, y, z, 0, changeStylus, tag);
                    else if (i == end - 1 && endHold != 0)
                        host.PerformMove(CMotionHost::kHoldMove, x, y, z, 0, double(endHold), tag);
                    else
                        host.PerformMove(CMotionHost::kStandOffMove, x, y, z, 0, 0, tag);
                }
            }
            // The comparison is with the last angle sent, not with the previous point, so small
            // steps add up: from 0, a point at 0.003 sends nothing, but a next one at 0.006 does.
            if (std::fabs(point->rotary - lastRotary) >= kMinRotaryMove && dcc && rotaryTable) {
                host.PerformMove(CMotionHost::kRotaryMove, 0, 0, 0, point->rotary, 0, 0);
                lastRotary = point->rotary;
            }
            previous = point;
        } else if (const CPmacAttrib* attrib = CPmacArray::AsAttrib(element)) {
            ApplyPathAttrib(host, *attrib, dcc);
        }
    }
    return 1;
}

int ApplyAttribs(CMotionHost& host, const CPmacArray* path, int first, int end) {
    // Unlike ExecutePath, which cuts end down to the path's size, a stretch reaching past the path
    // is rejected whole.
    if (!path || path->GetSize() == 0 || path->GetSize() < end) return -1;
    host.CheckDccReady();
    for (int i = std::max(first, 0); i < end; ++i) ApplyElement(host, path->GetAt(i));
    return 1;
}

int ApplyAllAttribs(CMotionHost& host, const CPmacArray* path) {
    // A null path gives an end of 0 and comes back as -1 from ApplyAttribs.
    return ApplyAttribs(host, path, 0, path ? path->GetSize() : 0);
}

int ApplyLastAttrib(CMotionHost& host, const CPmacArray* path) {
    if (!path) return -1;
    const int firstSO = path->GetFirstSOIndex();
    if (firstSO >= path->GetSize()) return -1;
    host.CheckDccReady();
    // Going backwards means that, of several records in the stretch, the one nearest the first SO
    // point is applied last and its values stand.
    for (int i = path->GetSize() - 1; i >= firstSO; --i) ApplyElement(host, path->GetAt(i));
    return 1;
}
