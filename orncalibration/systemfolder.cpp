#include "systemfolder.h"
#include <sys/stat.h>
#include <vector>
#include "framework/core/paths.h"

namespace {
constexpr size_t kMaxPath = 254;
}  // namespace

CString CheckSystemFolder(const CString& path, const CSystemFolderQuestions& questions) {
    if (path.empty()) return CString();
    if (path.size() > kMaxPath) {
        CString message;
        message.Format("The system folder \"%s\" is longer than %zu characters; no folder was made.", path.c_str(),
                       kMaxPath);
        if (questions.tell) questions.tell(message);
        return CString();
    }
    std::vector<CString> pieces;
    CString piece;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.Empty();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    CString root = AfxGetDataRoot();
    if (root.empty() || root.back() != '/') root += '/';
    CString walk = "/";
    size_t first = 0;
    if (!pieces.empty()) {
        const int colon = pieces[0].Find(':');
        if (colon >= 1) {
            // There are no drives here: the question offers the data root in place of the drive's root.
            CString drive = pieces[0].Left(colon) + ":\\";
            CString question;
            question.Format("Failed to find drive %s\nChange to current %s?", drive.c_str(), root.c_str());
            walk = questions.askDrive && questions.askDrive(question) ? root : CString("/");
            first = 1;
        }
    }
    for (size_t i = first; i < pieces.size(); ++i) {
        const CString remembered = walk;
        walk += pieces[i];
        if (!FolderExists(walk) && ::mkdir(walk.c_str(), 0755) != 0 && !FolderExists(walk)) {
            CString message;
            message.Format("Failed to created directory %s", pieces[i].c_str());
            if (questions.tell) questions.tell(message);
            return remembered;
        }
        walk += "/";
    }
    return walk;
}
