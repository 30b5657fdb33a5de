/*
 * Turns a folder text into a path of folders that exist. The first part picks the starting root;
 * each later part is looked up and, if missing, created unless the user declines. The path grows
 * only once a part exists, so an early return leaves it at the last folder reached.
 */
#include "framework/core/foldercheck.h"
#include <sys/stat.h>
#include <vector>
#include "framework/core/paths.h"

namespace {
std::vector<CString> SplitFolders(const CString& text) {
    // Starting with one empty part keeps parts[0] valid for an empty text; "/a" gives "" and "a".
    std::vector<CString> parts(1);
    for (char c : text) {
        if (c == '\\' || c == '/') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

CString WithSeparator(CString path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}
}  // namespace

CFolderCheckResult AfxCheckFolderPath(const CString& text, const CFolderCheckQuestions& questions) {
    std::vector<CString> parts = SplitFolders(text);
    CFolderCheckResult result;
    size_t first = 1;
    const CString& head = parts[0];
    const size_t colon = head.find(':');
    if (colon != CString::npos && colon >= 1) {
        CString root = WithSeparator(AfxGetDataRoot());
        CString drive = questions.askWithTypedDrive ? head : CString(head.substr(0, colon) + ":\\");
        CString question = FormatString("Failed to find drive %s\nChange to current %s?", drive.c_str(), root.c_str());
        result.path = !questions.askDrive || questions.askDrive(question) ? root : CString("/");
    } else if (head.empty()) {
        result.path = "/";
    } else {
        result.path = WithSeparator(AfxGetDataRoot());
        // The first part is itself a folder name here, so the walk has to include it.
        first = 0;
    }
    for (size_t i = first; i < parts.size(); ++i) {
        const CString& part = parts[i];
        // Doubled and trailing separators leave empty parts.
        if (part.empty()) continue;
        CString grown = result.path + part;
        if (!FolderExists(grown)) {
            if (questions.askCreate &&
                !questions.askCreate(FormatString("Failed to find %s\nDo you want to create the directory %s",
                                                  grown.c_str(), part.c_str()))) {
                result.declined = true;
                return result;
            }
            // A failed mkdir does not matter if the folder is there by now, as when another
            // process made it first.
            if (::mkdir(grown.c_str(), 0777) != 0 && !FolderExists(grown)) {
                if (questions.tell) questions.tell(FormatString("Failed to created directory %s", part.c_str()));
                // declined stays false, which tells a failed creation from a refused one.
                return result;
            }
        }
        result.path = grown + "/";
    }
    return result;
}
