#include "folderverify.h"
#include <sys/stat.h>
#include "framework/core/paths.h"

namespace {
std::vector<CString> SplitPath(const CString& path) {
    std::vector<CString> parts(1);
    for (char c : path) {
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

CString VerifyFolderPath(const CString& path, const CFolderQuestions& questions) {
    std::vector<CString> parts = SplitPath(path);
    CString result;
    size_t first = 1;
    const CString& head = parts[0];
    const size_t colon = head.find(':');
    if (!head.empty() && colon != CString::npos && colon >= 1) {
        // Drive letters name nothing here; the data root stands for the current drive's root.
        CString root = WithSeparator(AfxGetDataRoot());
        CString text = FormatString("Failed to find drive %s\nChange to current %s?", head.c_str(), root.c_str());
        result = questions.ask(text) ? root : CString("/");
    } else if (head.empty()) {
        result = "/";
    } else {
        result = WithSeparator(AfxGetDataRoot());
        first = 0;
    }
    for (size_t i = first; i < parts.size(); ++i) {
        const CString& part = parts[i];
        if (part.empty()) continue;
        CString grown = result + part;
        if (!FolderExists(grown)) {
            if (!questions.ask(FormatString("Failed to find %s\nDo you want to create the directory %s", grown.c_str(),
                                            part.c_str())))
                return result;
            if (::mkdir(grown.c_str(), 0777) != 0 && !FolderExists(grown)) {
                questions.tell(FormatString("Failed to created directory %s", part.c_str()));
                return result;
            }
        }
        result = grown + "/";
    }
    return result;
}
