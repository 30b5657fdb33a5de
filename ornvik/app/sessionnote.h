// The note in the system folder that a session of the program is running. It is written once the main
// window exists and removed at a clean exit, so a start that finds it knows the session before ended
// without closing (a crash, a kill, a power cut) and that its work may be in the recovery copy only.
#pragma once
#include "framework/core/cstring.h"

class CSessionNote {
public:
    static constexpr const char* kFileName = "SESSION.RUN";

    // Writes the note in the folder; true when a note was there already.
    bool Begin(const CString& folder);
    // Removes the note Begin wrote.
    void End();

private:
    CString m_path;
};
