// The check of a stored folder text: every missing folder on its way is offered for creation, a stored
// Windows drive is offered the data root in its place; the result always ends with a separator.
#pragma once
#include <functional>
#include "framework/core/cstring.h"

struct CFolderQuestions {
    // Yes/no questions and a notice, with the texts to show.
    std::function<bool(const CString& text)> ask;
    std::function<void(const CString& text)> tell;
};

// A relative text is taken under the data root. Nothing here changes the process's current folder.
CString VerifyFolderPath(const CString& path, const CFolderQuestions& questions);
