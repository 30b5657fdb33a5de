// What the stylus database's tests share: a system folder of their own, the IDs a database holds, and the pages a
// stylus sheet holds.
#pragma once
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/standinpage.h"
#include "ornvik/probe/stylusdb.h"

// The system folder in the test's home, made the profile's; ends with a separator. Empty when it cannot be made.
inline CString UseTestSystemFolder() {
    const CString folder = AfxGetDataRoot() + "/system/";
    if (!AfxEnsureFolder(folder)) return {};
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    return folder;
}

inline std::vector<int> Ids(const StylusDb& db) {
    std::vector<int> ids;
    for (Stylus_tp* s : db.GetStyli()) ids.push_back(s->id);
    return ids;
}

inline std::vector<UINT> PageTemplates(const CPropertySheet& sheet) {
    std::vector<UINT> ids;
    for (int i = 0; i < sheet.GetPageCount(); ++i) ids.push_back(sheet.GetPage(i)->GetTemplateID());
    return ids;
}
