// The start-up check of the suite's system folder: every level of the path is made to exist. It never
// changes the process's current directory.
#pragma once
#include <functional>
#include "framework/core/cstring.h"

struct CSystemFolderQuestions {
    // "Failed to find drive %s\nChange to current %s?": true for Yes.
    std::function<bool(const CString& question)> askDrive;
    // "Failed to created directory %s", and the like.
    std::function<void(const CString& message)> tell;
};

// The path as walked, with a trailing separator; up to the last good folder when one cannot be made.
// A text in Windows form ("C:\..."): its drive does not exist here, and Yes walks it under the data root.
CString CheckSystemFolder(const CString& path, const CSystemFolderQuestions& questions);
