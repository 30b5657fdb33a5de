// The feature profile window: a modeless window under the main window for one plane feature, or for
// none. It names the feature it was opened for; the profile itself is not drawn yet.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class ent_tp;

class CProfiler : public CDialogDefault {
    DECLARE_DYNAMIC(CProfiler)
public:
    enum { IDD = 819, IDC_FEATURE = 5488 };

    // Null opens it without a feature. The window keeps what it shows, not the feature.
    explicit CProfiler(const ent_tp* feature, CWnd* pParent = nullptr);

    // The unique id of the feature, 0 for none.
    int GetFeatureId() const { return m_nFeatureId; }
    BOOL OnInitDialog() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    int m_nFeatureId = 0;
    CString m_strFeature = "No feature";
};
