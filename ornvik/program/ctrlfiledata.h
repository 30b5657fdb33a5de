// The control checks of the fast-start menu on the control-file database: what one program's check
// against the controls that list it gives, the check of every assigned slot, and the run start.
#pragma once
#include <functional>
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/program/ctrlrunstate.h"

class CFeatureHost;

// The bits of a check; kUnreadable is the menu's own, for a database that could not be read.
enum CtrlCheckBits : int {
    kCtrlWithinLimit = 1, kCtrlChecked = 2, kCtrlLimitReached = 4, kCtrlInactive = 8, kCtrlActiveEntry = 32,
    kCtrlUnreadable = 0x100,
};

// A fast-start slot's file number: page 0 to 9, slot 0 to 19.
inline int FastStartFileNumber(int page, int slot) { return page * 20 + slot + 1; }

// Works on the database as program object 3 of the host, loaded and saved by the two functions (1 on
// success), and never keeps it loaded.
class CCtrlFileChecks {
public:
    static constexpr UINT IDS_READ_FAILED = 2715, IDS_DAMAGED_RECORDS = 2858, IDS_NO_DATA = 2717;
    static constexpr int kMaxReachedNames = 20;

    CCtrlFileChecks(CFeatureHost& host, std::function<int()> load, std::function<int()> save)
        : m_host(host), m_load(std::move(load)), m_save(std::move(save)) {}

    // The program's check: kCtrlUnreadable | 2 after message 2715, 1 for a database without a header
    // step, else the bits of every control listing the program at the number; controlName becomes a
    // control whose limit is reached, controlText (when asked) its message.
    int CheckControls(int fileNumber, const CString& path, CString& controlName, CString* controlText = nullptr);
    // A run record for every active control listing the program at the number; false after 2715.
    bool RecordRunStart(const CString& path, int fileNumber, const CCtrlRunState& run);
    // The controls at their limit over every slot of the ten pages whose path is not empty, each once,
    // at most kMaxReachedNames, with their messages; pathOf gives a slot's path (page 0 to 9, slot 0 to 19).
    struct Reached {
        std::vector<CString> names, texts;
    };
    Reached ReachedControls(const std::function<CString(int page, int slot)>& pathOf);

private:
    CFeatureHost& m_host;
    std::function<int()> m_load, m_save;
};

// The limit message of one control: its own text, else the standard one naming the master to run.
CString LimitMessage(const CString& controlText, const CString& controlName);
// Of several: the count, then per control its text or the master to run.
CString LimitMessage(const std::vector<CString>& controlTexts, const std::vector<CString>& controlNames);
