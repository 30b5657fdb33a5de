/*
 * Turns the measured program into DXF, ASCII or IGES files and handles the dialogs around that
 * work. The two point exports first check the program, then settle the file name, build the whole
 * text in memory and write it last, so a cancelled or failed build never touches the file. They
 * return 1 when done and -1 when refused, cancelled or not written. The IGES export hands
 * everything to the CAD part and returns its result.
 */
#include "mainwndexport.h"
#include <memory>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "mainwnd.h"
#include "ornvik/ui/cancelwatch.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/pointexport.h"
#include "ornvik/ui/progress.h"

namespace {
constexpr UINT kNoCompatibleFeatures = 1242, kCannotSaveText = 59149;
constexpr char kDxfNotSaved[] = "The DXF file was not saved.";

// The open progress window, or one of this export's own that goes with it.
class ExportProgress {
public:
    ExportProgress(CWnd* parent, int upper) {
        // A window that is already open is shared, and its range is left as its owner set it. Only
        // a window made here gets the range 1 to upper.
        if (!pCurrentProgress) {
            m_own = std::make_unique<CProgressDialog>(parent);
            pCurrentProgress = m_own.get();
            m_own->m_nLower = 1;
            m_own->m_nUpper = upper;
            m_own->ResetRange();
            m_own->ShowWindow(SW_SHOW);
        }
        m_cancel = std::make_unique<CCancelWatch>(pCurrentProgress);
    }
    ~ExportProgress() {
        // The cancel watch was made on the progress window, so it goes first. The global pointer
        // is cleared only for an own window, which is destroyed after this body.
        m_cancel.reset();
        if (m_own) pCurrentProgress = nullptr;
    }
    // Moves the bar by one and returns false once the user has cancelled, which ends the text
    // builder.
    bool Step() {
        pCurrentProgress->StepIt();
        return !m_cancel->UserBreak();
    }

private:
    std::unique_ptr<CProgressDialog> m_own;
    std::unique_ptr<CCancelWatch> m_cancel;
};
}  // namespace

int CMainWndExportHost::SaveDigitizedDxf(const CString* path, const std::vector<int>& selection, std::int16_t slot) {
    const MainObject* program = m_document.GetProgramObject(1);
    if (!program || CountPointExportable(*program) == 0) {
        AfxMessageBox(AfxLoadString(kNoCompatibleFeatures).c_str(), MB_ICONWARNING);
        return -1;
    }
    CString name = path ? *path : CString();
    // The name is asked for only when the caller gave none; a cancelled dialog ends the export
    // without a message.
    if (!path && !m_wnd.PromptFileName(FALSE, name, 'D')) return -1;
    // One file, one unit: the system's.
    const DWORD modes = systemState.generalFlags.GetWord();
    const std::string text = DigitizedDxfText(*program, {&selection, slot}, GetUnitFactor(&modes));
    if (!WritePointFile(name, text)) {
        AfxMessageBox(kDxfNotSaved, MB_ICONWARNING);
        return -1;
    }
    return 1;
}

int CMainWndExportHost::ExportPointsAscii(const std::vector<int>& selection, int decimals, std::int16_t slot,
                                          bool noLineBreak, bool metric) {
    const MainObject* program = m_document.GetProgramObject(1);
    // A program without steps counts as done: no dialog appears and no file is written.
    if (!program || !program->steps) return 1;
    const int hits = CountPointExportHits(*program);
    CString name;
    if (!m_wnd.PromptFileName(FALSE, name, 'A')) return -1;
    std::string text;
    {
        // The inner block closes an own progress window before the file is written, so it is gone
        // when a failure message appears.
        ExportProgress progress(&m_wnd, hits);
        if (!PointsAsciiText(*program, {&selection, slot}, decimals, noLineBreak, metric, text,
                             [&] { return progress.Step(); }))
            return -1;
    }
    if (!WritePointFile(name, text)) {
        AfxMessageBox(AfxLoadString(kCannotSaveText).c_str(), MB_ICONWARNING);
        return -1;
    }
    return 1;
}

int CMainWndExportHost::ExportFeaturesIges(const std::vector<int>& selection, bool merge, std::int16_t slot) {
    return m_wnd.Cad().WriteIgesFile(CCadPart::ID_EXPORT_IGES, selection.data(), int(selection.size()),
                                     merge ? TRUE : FALSE, slot);
}
