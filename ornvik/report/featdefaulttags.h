// Dialog 2407, "Feature Tag Defaults": the default print-exception tags of each feature type, kept in the
// profile section "Tag Defaults" and applied by the feature tags dialog.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CFeatDefaultTags : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatDefaultTags)
public:
    enum { IDD = 2407 };
    static constexpr int kCount = 21;
    struct Default {
        int id;
        const char* key;
    };
    static const Default kDefaults[kCount];

    explicit CFeatDefaultTags(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Read: every value from the profile (1 when missing); write: the controls into the profile.
    void LoadSave(bool read);

    int m_values[kCount] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
