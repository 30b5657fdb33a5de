/*
 * Owns the step list from its creation through storing and loading to its deletion with the steps.
 * Loading reads into a separate list and swaps it in only after every entry is checked, so a throw
 * leaves the old steps in place. The id counter is then raised to at least the largest loaded id.
 */
#include "ornvik/model/mainobject.h"
#include <algorithm>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/recoveryjournal.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_SERIAL(MainObject, CObject, VERSIONABLE_SCHEMA | MainObject::kSchema)

namespace {
constexpr UINT IDS_NOT_A_PART_PROGRAM = 2874;
}

MainObject::MainObject() : steps(new CObList) {}

MainObject::~MainObject() {
    DeleteFeatures();
    DeleteDataArray();
}

void MainObject::DeleteFeatures() {
    ForgetRecoveryCopy(*this);
    if (!steps) return;
    while (!steps->IsEmpty()) {
        auto* step = static_cast<ent_tp*>(steps->GetHead());
        if (!step) {
            steps->RemoveHead();
            continue;
        }
        if (step->motionPath) {
            step->motionPath->DeleteAll();
            delete step->motionPath;
            step->motionPath = nullptr;
        }
        // The loop relies on this call taking the head entry out of the list.
        DeleteFeatureRecord(steps, &step, steps->GetHeadPosition());
    }
    delete steps;
    // A null list makes a second call return early, so the destructor may follow a failed load.
    steps = nullptr;
}

void MainObject::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << steps;
        return;
    }
    if (ar.GetObjectSchema() != UINT(kSchema)) {
        DeleteFeatures();
        ShowModelMessage(IDS_NOT_A_PART_PROGRAM);
        return;
    }
    CObList* loaded = nullptr;
    try {
        ar >> loaded;
    } catch (const CArchiveException& e) {
        if (e.m_cause != CArchiveException::badSchema) throw;
        // Steps of a schema this program does not know cannot be read past: nothing after them is.
        DeleteFeatures();
        ShowModelMessage(IDS_NOT_A_PART_PROGRAM);
        return;
    }
    // Every reader takes the entries as steps: a list holding anything else is damaged.
    if (loaded) {
        for (POSITION pos = loaded->GetHeadPosition(); pos;) {
            // GetNext has already moved pos on, so removing the entry at the saved position keeps
            // the walk valid.
            POSITION at = pos;
            CObject* step = loaded->GetNext(pos);
            if (!step) {
                loaded->RemoveAt(at);
            } else if (!step->IsKindOf(RUNTIME_CLASS(ent_tp))) {
                delete loaded;
                throw CArchiveException(CArchiveException::badClass);
            }
        }
    }
    DeleteFeatures();
    steps = loaded;
    // New features must not repeat the ids of the loaded ones.
    uniqueIdCounter = std::max(uniqueIdCounter, unsigned(GetMaxUniqueId()));
}
