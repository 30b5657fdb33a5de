/*
 * Passes the caller's single ask callback for both questions of the framework's folder check.
 */
#include "folderverify.h"
#include "framework/core/foldercheck.h"

CString VerifyFolderPath(const CString& path, const CFolderQuestions& questions) {
    CFolderCheckQuestions asked{questions.ask, questions.ask, questions.tell, true};
    return AfxCheckFolderPath(path, asked).path;
}
