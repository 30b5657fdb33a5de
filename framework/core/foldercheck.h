// The check of a stored folder text before it is used: every missing folder on its way is offered for
// creation, and a Windows-form drive, which names nothing here, is offered the data root in its place.
// Nothing here changes the process's current folder.
#pragma once
#include <functional>
#include "framework/core/cstring.h"

struct CFolderCheckQuestions {
    // Yes/no questions with the text to show; a missing one counts as Yes without asking.
    std::function<bool(const CString& text)> askDrive;
    std::function<bool(const CString& text)> askCreate;
    std::function<void(const CString& text)> tell;
    // The drive question names the first part as typed ("d:") rather than its root ("D:\").
    bool askWithTypedDrive = false;
};

struct CFolderCheckResult {
    // The folders walked, with a trailing separator: the whole text, or up to the last one that exists.
    CString path;
    // The user declined to create a missing folder.
    bool declined = false;
};

// A relative text is taken under the data root.
CFolderCheckResult AfxCheckFolderPath(const CString& text, const CFolderCheckQuestions& questions);
