// The start-up reset of the main window, which first offers back the work of a session that ended
// without closing.
#include <utility>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"

namespace {
constexpr UINT kRecoverWorkQuestion = 4100007;
}  // namespace

// Asked before the new inspection, which may write a copy of its own: No moves the copy aside first,
// Yes holds it and puts it back for Recover Part once the new inspection is done.
void MainWnd::OnResetProgram() {
    const CString copy = PathJoin(systemState.systemDir, kRecoveryFileName);
    bool recover = false;
    std::vector<BYTE> held;
    if (std::exchange(m_bOfferRecovery, false) && RecoveryCopyHoldsSteps()) {
        recover = AfxMessageBox(kRecoverWorkQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
        if (!recover) KeepRecoveryCopyAside();
        try {
            if (recover) held = ReadWholeFile(copy.c_str());
        } catch (const CFileException& e) {
            TRACE("recovery copy %s not held (cause %d)\n", copy.c_str(), e.m_cause);
        }
    }
    m_bRecoveringWork = recover;
    ::OnResetProgram(m_Document);
    m_bRecoveringWork = false;
    if (!recover) return;
    try {
        if (!held.empty()) WriteFileAtomically(copy.c_str(), held.data(), held.size());
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    OnRecoverPart();
}
