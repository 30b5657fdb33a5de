#include "systemoptionpages.h"
#include "framework/gui/dlgtemplate.h"

namespace {
constexpr short kPageWidth = 320, kPageHeight = 200;

const CDialogTemplateRegistration kPages[] = {
    CDialogTemplateRegistration({DefaultAvailFeatPage::IDD, "Available Features", kPageWidth, kPageHeight, {}}),
    CDialogTemplateRegistration({CReportConfig::IDD, "Report Config", kPageWidth, kPageHeight, {}}),
};
}  // namespace
