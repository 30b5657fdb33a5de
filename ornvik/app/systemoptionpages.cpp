/*
 * Registers a 320 by 200 dialog template without controls for DefaultAvailFeatPage during static
 * initialization.
 */
#include "systemoptionpages.h"
#include "framework/gui/dlgtemplate.h"

namespace {
constexpr short kPageWidth = 320, kPageHeight = 200;

const CDialogTemplateRegistration kPages[] = {
    CDialogTemplateRegistration({DefaultAvailFeatPage::IDD, "Available Features", kPageWidth, kPageHeight, {}}),
};
}  // namespace
