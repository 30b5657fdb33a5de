// The System Options command and the report configurations.
#include <initializer_list>
#include "displaymode.h"
#include "framework/core/profile.h"
#include "mainwnd.h"
#include "mydefaultsheet.h"
#include "optionquery.h"
#include "pimsysoption.h"
#include "systemoptionpages.h"

namespace {
constexpr int kOptionSpcPackage = 155;
constexpr int kOptionEditLock = 169;
}  // namespace

void MainWnd::OnSystemOptions() {
    // The Pimora display has a dialog of its own and returns here, before the edit lock is asked,
    // so option 169 has no effect on that path.
    if (IsPimoraDisplay()) {
        PimSysOption dlg(this);
        dlg.DoModal();
        return;
    }
    // With the lock option on, the command ends without a message and no page is built.
    if (IsOptionEnabled(kOptionEditLock)) return;

    DefaultStatePage statePage;
    DefaultFeaturePage featurePage;
    DefaultCMMPage cmmPage;
    DefaultEnhPage enhPage;
    DefaultTolPage tolPage;
    DefaultProbePage probePage;
    FileLocPage fileLocPage;
    DefaultGrPage graphicPage;
    DefaultAvailFeatPage availPage;
    DefaultIOPage ioPage;
    CReportConfig reportPage(&m_Document, [this] { m_ResultWin.Refresh(false); });
    CDefaultColor colorPage;
    CDefFormCtrl formPage;
    DefaultSPCPage spcPage;
    CTolCodeOptions tolCodePage;
    // These pages are filled before the sheet opens. The vector flag is handed over from
    // m_settings, while the SPC and I/O pages fetch their own values.
    cmmPage.LoadSettings(m_settings.m_bVector);
    spcPage.LoadSettings();
    ioPage.LoadSettings();

    MyDefaultSheet sheet("System Options", this);
    // The sheet receives pointers to the local pages, which are declared before it and so outlive
    // it. The order of this list sets the page numbers that the "default page" entry of the
    // profile refers to, so a page inserted in the middle shifts the stored start page.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &statePage, &featurePage, &cmmPage, &enhPage, &tolPage, &probePage, &fileLocPage, &graphicPage,
             &availPage, &ioPage, &reportPage, &colorPage, &formPage})
        sheet.AddPage(page);
    if (IsOptionEnabled(kOptionSpcPackage)) sheet.AddPage(&spcPage);
    if (!IsPimoraDisplay()) sheet.AddPage(&tolCodePage);

    const int start = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "default page", 0);
    // A stored number outside the sheet opens page 0. Without the SPC page there are 14 pages, so
    // 13 opens the last one and 14 falls back to 0; with the SPC page 14 is valid.
    sheet.SetActivePage(start >= 0 && start < sheet.GetPageCount() ? start : 0);
    // The vector flag and the I/O settings are written back after OK alone; Cancel leaves both as
    // they were.
    if (sheet.DoModal() == IDOK) {
        m_settings.m_bVector = cmmPage.m_bVector;
        ioPage.SaveSettings();
    }
    Invalidate();
}

// Opens the same report page as the System Options sheet, alone in a sheet, with the same callback
// to refresh the result window.
void MainWnd::OnReportConfiguration() {
    CReportConfig reportPage(&m_Document, [this] { m_ResultWin.Refresh(false); });
    MyDefaultSheet sheet("System Options", this);
    sheet.AddPage(&reportPage);
    sheet.DoModal();
}
