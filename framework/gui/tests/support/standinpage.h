// A page of another part of a wizard that a page under test leads to: it only has to exist.
#pragma once
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertypage.h"

class StandInPage : public CPropertyPage {
public:
    explicit StandInPage(UINT id) : CPropertyPage(Register(id)) {}

private:
    static UINT Register(UINT id) {
        if (!AfxFindDialogTemplate(id)) AfxRegisterDialogTemplate({id, "Next page", 100, 50, {}});
        return id;
    }
};
