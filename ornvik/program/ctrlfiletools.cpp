#include "ornvik/program/ctrlfiletools.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CCtrlFileTools, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CCtrlFileTools::IDD, "Control File Tools", 300, 200, {
    {DlgItemKind::DefPushButton, IDOK, "OK", 184, 179, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 243, 179, 50, 14},
}});
}  // namespace

CCtrlFileTools::CCtrlFileTools(CFeatureHost&, const CString&, CWnd* pParent) : CDialogDefault(IDD, pParent) {}
