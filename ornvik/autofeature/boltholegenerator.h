// "Bolt Hole Generator": the bolt-hole pattern of the automatic features. Its pattern pages are not built;
// the dialog opens and closes.
#pragma once
#include "framework/gui/dialog.h"

class CBoltHoleGenerator : public CDialog {
    DECLARE_DYNAMIC(CBoltHoleGenerator)
public:
    enum { IDD = 3602 };

    explicit CBoltHoleGenerator(CWnd* pParent = nullptr);
};
