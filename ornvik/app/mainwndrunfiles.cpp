// The run's outputs the main window answers itself: the run header dialog and the numbered archive copy
// beside the part program.
#include <cctype>
#include "mainwnd.h"
#include "progheader.h"
#include "restartoptionsdlg.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr const char* kNotCreated = "File Not Created";
constexpr UINT kStandbyScreen = 9806;

// The number on the counter file's first line; -1 when the line holds anything else.
long CounterValue(const std::vector<BYTE>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.empty() || line.size() > 9) return line.empty() ? 0 : -1;
    for (char c : line)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stol(line);
}
}  // namespace

int MainWnd::SaveNumberedArchiveCopy() {
    const MainObject* program = GetProgramObject(1);
    if (!program || program->GetHeaderValueA() == 0) return 0;
    const CString folder = program->GetHeaderTextA();
    const CString title = PathFileName(PathWithoutExtension(programFileName));
    const CString counter = PathJoin(folder, title + ".txt");
    if (title.IsEmpty() || !FolderExists(folder)) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    long last = 0;
    if (FileExists(counter)) {
        try {
            last = CounterValue(ReadWholeFile(counter.c_str()));
        } catch (const CFileException&) {
            AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        // The copies already written keep their numbers: nothing is written over them.
        if (last < 0) {
            AfxMessageBox(FormatString("The counter file %s does not hold the number of the last copy.\n"
                                       "No numbered copy was written.", counter.c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }
    const CString number = FormatString("%ld", last + 1);
    try {
        const std::vector<BYTE> image = StoreProgramImage(*this);
        WriteFileAtomically(PathJoin(folder, title + " " + number + ".ovk").c_str(), image.data(), image.size());
        WriteFileAtomically(counter.c_str(), number.c_str(), size_t(number.GetLength()));
    } catch (const CFileException&) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    } catch (const CArchiveException&) {
        AfxMessageBox(kNotCreated, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

CRunOutputs::Result CMainWndRunOutputs::SaveNumberedCopy() {
    return m_wnd.SaveNumberedArchiveCopy() == 1 ? Done : Failed;
}

int CMainWndRunOutputs::ShowRunHeader(CRunHeaderTexts& texts, bool) {
    CProgHeader dialog(&m_wnd);
    dialog.m_texts = texts;
    const int answer = int(dialog.DoModal());
    if (answer == IDOK) texts = dialog.m_texts;
    return answer;
}

void MainWnd::OnRestartOptions() {
    if (systemState.digitalIO.GetOption28()) {
        ShowProgramReady(0);
        ShowProgramReady(kStandbyScreen);
        return;
    }
    if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
        ::OnNew(*this, ID_NEW_INSPECTION);
        return;
    }
    CRestartOptionsDlg dialog(*this, GetProgramFileName());
    dialog.DoModal();
    switch (dialog.GetChoice()) {
    case CRestartOptionsDlg::kRestart: OnFileRun(); break;
    case CRestartOptionsDlg::kRunSteps:
        if (!GetProgramObject(2)) MoveProgramObject(1, 2);
        PostCommand(CRestartOptionsDlg::IDC_RUN_STEPS);
        break;
    case CRestartOptionsDlg::kNew: PostCommand(ID_FILE_NEW); break;
    default: break;
    }
}

CRunOutputs::Result CMainWndRunOutputs::OfferRestart() {
    m_wnd.OnRestartOptions();
    return Done;
}
