// The base of the file, colour and print dialogs: the platform's dialog run through the modal seam.
// A responder receives the dialog object, sets its result members and returns IDOK or IDCANCEL.
#pragma once
#include "dialog.h"

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd = nullptr) : CDialog(0, pParentWnd) {}
    INT_PTR DoModal() override;

protected:
    // Shows the platform's dialog and fills the result members; IDOK or IDCANCEL.
    virtual INT_PTR RunNative() = 0;
    // After IDOK, from the user or a responder.
    virtual void OnAccepted() {}
    QWidget* ParentWidget() const;
};
