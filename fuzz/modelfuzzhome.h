// The set-up of the fuzz targets that load into the feature model: the stand-in host as the feature host
// and the system folder as the program's, each input starting from the same program state so that a
// finding replays alone, and the check every loaded program passes.
#pragma once
#include "framework/core/file.h"
#include "fuzzhome.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"

struct ModelFuzzHome : FuzzHome {
    ModelFuzzHome() {
        systemState.systemDir = systemFolder;
        SetFeatureHost(&host);
    }
    ~ModelFuzzHome() { SetFeatureHost(nullptr); }

    void StartInput() {
        ResetPcsTable(false);
        LatestPcsSlot = 0;
        systemState.generalFlags = 0;
        uniqueIdCounter = 0;
    }
    void EndInput() {
        host.DeleteProgramObject(1);
        host.messages.clear();
    }
    // The host's program stores and loads back to the same bytes.
    void CheckProgramRoundTrip() {
        const std::vector<BYTE> stored = StoreProgramImage(host);
        CMemFile again(stored);
        if (!ReadProgramFile(host, again) || StoreProgramImage(host) != stored) std::abort();
    }

    CFeatureHostStandIn host;
};
