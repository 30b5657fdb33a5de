#include "boltholegenerator.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CBoltHoleGenerator, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({CBoltHoleGenerator::IDD,
                                             "Bolt Hole Generator",
                                             200,
                                             60,
                                             {
                                                 {DlgItemKind::LText, -1, "Bolt hole patterns are not available.",
                                                  7, 7, 186, 20},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 45, 38, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 105, 38, 50, 14},
                                             }});
}  // namespace

CBoltHoleGenerator::CBoltHoleGenerator(CWnd* pParent) : CDialog(IDD, pParent) {}
