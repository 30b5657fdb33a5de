#include "profiler.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CProfiler, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CProfiler::IDD,
                                             "Feature Profiler",
                                             220,
                                             60,
                                             {
                                                 {DlgItemKind::LText, CProfiler::IDC_FEATURE, "", 7, 7, 206, 20},
                                                 {DlgItemKind::LText, CDialogDefault::IDC_NOTE,
                                                  "The profile of the feature is not available.", 7, 32, 206, 20},
                                             }});
}  // namespace

BEGIN_MESSAGE_MAP(CProfiler, CDialogDefault)
END_MESSAGE_MAP()

CProfiler::CProfiler(const ent_tp* feature, CWnd* pParent) : CDialogDefault(IDD, pParent) {
    if (!feature) return;
    m_nFeatureId = feature->GetUniqueId();
    m_strFeature = feature->GetDescription(true, false, false, 80, false, true);
}

BOOL CProfiler::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetDlgItemText(IDC_FEATURE, m_strFeature.c_str());
    return TRUE;
}
