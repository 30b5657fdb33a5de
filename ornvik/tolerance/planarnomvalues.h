// "Planar profile Nominal Values": four values, each beside a caption the caller supplies; the feature
// profile asks here for the nominal direction I, J, K and the nominal value of its plane.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"

class CPlanarNomValues : public CDialog {
    DECLARE_DYNAMIC(CPlanarNomValues)
public:
    enum { IDD = 825 };
    // Rows top-down: each value edit and the caption beside it.
    static constexpr int kValueIds[4] = {5022, 5023, 5024, 5025};
    static constexpr int kCaptionIds[4] = {5096, 5097, 5098, 5099};

    explicit CPlanarNomValues(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    // Ends with OK only once the fourth value is given.
    void OnOK() override;

    CString m_strValue[4];
    CString m_strCaption[4];
};
