/*
 * An empty or overlong path comes back as an empty string before the folder walk starts; otherwise
 * the result is the path that AfxCheckFolderPath reports.
 */
#include "systemfolder.h"
#include "framework/core/foldercheck.h"

namespace {
constexpr size_t kMaxPath = 254;
}  // namespace

CString CheckSystemFolder(const CString& path, const CSystemFolderQuestions& questions) {
    if (path.empty()) return CString();
    // Exactly 254 characters still pass.
    if (path.size() > kMaxPath) {
        CString message;
        message.Format("The system folder \"%s\" is longer than %zu characters; no folder was made.", path.c_str(),
                       kMaxPath);
        // Calling an empty std::function throws.
        if (questions.tell) questions.tell(message);
        return CString();
    }
    // Every missing level is made without asking.
    CFolderCheckQuestions asked{questions.askDrive, nullptr, questions.tell};
    return AfxCheckFolderPath(path, asked).path;
}
