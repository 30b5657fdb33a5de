/*
 * Finds out whether programs have reached the limit of the controls that list them, and records
 * the start of a run. CheckControls and RecordRunStart share one cycle: empty slot 3, load, work
 * on the records, empty the slot again, so nothing they hand out may point into the database.
 * ReachedControls repeats the check for each assigned slot, and its names and texts, kept index
 * for index, are the two lists that the second LimitMessage takes.
 */
#include "ornvik/program/ctrlfiledata.h"
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr int kDatabaseSlot = 3;
constexpr int kPages = 10, kSlots = 20;
constexpr const char* kLimitReached = "Control Limit has been reached.";
constexpr const char* kWillAbort = "Execution will abort";
constexpr const char* kControlToRun = "Control File to Run :";

CString ControlToRun(const CString& name) { return FormatString("%s\n%s", kControlToRun, name.c_str()); }

}  // namespace

int CCtrlFileChecks::CheckControls(int fileNumber, const CString& path, CString& controlName, CString* controlText) {
    m_host.DeleteProgramObject(kDatabaseSlot);
    // An absent loader counts as a failed read; only a result of 1 goes on.
    if (!m_load || m_load() != 1) {
        AfxMessageBox(IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
        m_host.DeleteProgramObject(kDatabaseSlot);
        return kCtrlUnreadable | kCtrlChecked;
    }
    const CDataArray* records = CtrlFileRecords(m_host);
    const int result = records ? records->CheckCtrlFileLimits(path, fileNumber, controlName) : kCtrlWithinLimit;
    // The text has to be fetched here, while the records still exist; the next step deletes the
    // database they belong to.
    if (controlText && records && (result & kCtrlLimitReached)) *controlText = records->GetMasterRecordText(controlName);
    m_host.DeleteProgramObject(kDatabaseSlot);
    return result;
}

bool CCtrlFileChecks::RecordRunStart(const CString& path, int fileNumber, const CCtrlRunState& run) {
    m_host.DeleteProgramObject(kDatabaseSlot);
    if (!m_load || m_load() != 1) {
        AfxMessageBox(IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
        m_host.DeleteProgramObject(kDatabaseSlot);
        return false;
    }
    if (CDataArray* records = CtrlFileRecords(m_host)) {
        const CString version = AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Version Release", "");
        records->CompleteRunData(path, fileNumber, run.start, run.stop, "", "", version, 0);
        // Saving comes before the slot is emptied, since the save works on the database held
        // there.
        if (m_save) m_save();
    }
    m_host.DeleteProgramObject(kDatabaseSlot);
    return true;
}

CCtrlFileChecks::Reached CCtrlFileChecks::ReachedControls(const std::function<CString(int page, int slot)>& pathOf) {
    Reached reached;
    std::vector<CString>& names = reached.names;
    for (int page = 0; page < kPages; ++page)
        for (int slot = 0; slot < kSlots; ++slot) {
            const CString path = pathOf(page, slot);
            if (path.IsEmpty()) continue;
            CString name, text;
            // Page 2, slot 4 gives file number 2 * 20 + 4 + 1 = 45.
            const int bits = CheckControls(FastStartFileNumber(page, slot), path, name, &text);
            if (!(bits & kCtrlLimitReached) || name.IsEmpty()) continue;
            // One control can come up for several files, so a name already held is passed over;
            // name and text are added together to keep the indexes equal.
            if (std::find(names.begin(), names.end(), name) == names.end() && int(names.size()) < kMaxReachedNames) {
                names.push_back(name);
                reached.texts.push_back(text);
            }
        }
    return reached;
}

CString LimitMessage(const CString& controlText, const CString& controlName) {
    if (!controlText.IsEmpty()) return controlText;
    return FormatString("%s\n%s\n", kLimitReached, kWillAbort) + ControlToRun(controlName);
}

CString LimitMessage(const std::vector<CString>& controlTexts, const std::vector<CString>& controlNames) {
    if (controlNames.size() == 1) return LimitMessage(controlTexts.front(), controlNames.front());
    CString text = FormatString("The Control Limit has been reached for %d files.\n%s", int(controlNames.size()), kWillAbort);
    for (std::size_t i = 0; i < controlNames.size(); ++i)
        text += "\n" + (controlTexts[i].IsEmpty() ? ControlToRun(controlNames[i]) : controlTexts[i]);
    return text;
}
