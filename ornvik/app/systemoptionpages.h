// The pages of the system-options sheet. Until a page's own settings are built it is its tab alone.
#pragma once
#include "options/cmmpage.h"
#include "options/colorpage.h"
#include "options/enhpage.h"
#include "options/featurepage.h"
#include "options/filelocpage.h"
#include "options/formctrlpage.h"
#include "options/grpage.h"
#include "options/iopage.h"
#include "options/probepage.h"
#include "options/spcpage.h"
#include "options/statepage.h"
#include "options/systemoptionpage.h"
#include "options/tolcodeoptions.h"
#include "options/tolpage.h"
#include "ornvik/report/reportconfig.h"

class DefaultAvailFeatPage : public CSystemOptionsPage {
public:
    enum { IDD = 4035 };
    DefaultAvailFeatPage() : CSystemOptionsPage(IDD) {}
};
