// The host wrapper of the inspection-tracker control. Until that control is installed, Create fails,
// queries answer 0 and commands answer kControlNotAvailable.
#pragma once
#include "controls/orntracker/trackerids.h"
#include "framework/core/datetime.h"
#include "ornvik/machine/hosts/controlwrapper.h"

class COrnTracker : public CControlWrapper {
    DECLARE_DYNAMIC(COrnTracker)
public:
    static constexpr const char* kClassId = kTrackerClassId;
    using enum ETrackerDispid;

    const char* GetClsid() const override { return kClassId; }
    const char* GetWrapperName() const override { return "COrnTracker"; }

    short StartFileCtrls(const char* fileName);
    LONG SetTrackerOn();
    BOOL IsTrackerActive();
    LONG SetEditOn();
    LONG SetTrackerOff();
    LONG SetEditToolsOff();
    short AddRec(DATE date1, DATE date2, const char* s1, const char* s2, const char* s3, const char* s4,
                 const char* s5, short n1, short n2, short n3, short n4, short n5, const char* s6);
    LONG AboutBox();
};
