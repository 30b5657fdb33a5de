/*
 * Registers a 250 by 62 template without controls under the page's IDD and gives the page its
 * caption id.
 */
#include "pivotrappg.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CPivotraPropPage, CPropertyPage)

namespace {
constexpr UINT IDS_PIVOTRA_PAGE_CAPTION = kPivotraStringBase + 100;
const CDialogTemplateRegistration kTemplate({CPivotraPropPage::IDD, "General", 250, 62, {}});
}  // namespace

CPivotraPropPage::CPivotraPropPage() : CPropertyPage(IDD, IDS_PIVOTRA_PAGE_CAPTION) {}
