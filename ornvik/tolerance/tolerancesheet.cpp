/*
 * Creates a page object for each name, binds it to the feature and runs the sheet modally, while
 * the local vector owns the page objects.
 */
#include "tolerancesheet.h"
#include "framework/core/object.h"
#include "framework/core/trace.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/tolsheet.h"

void RunToleranceSheet(std::unique_ptr<CPropertySheet> sheet, ent_tp& feature, const std::vector<const char*>& names) {
    if (!sheet) return;
    std::vector<std::unique_ptr<CObject>> pages;
    for (const char* name : names) {
        const CRuntimeClass* cls = FindTolerancePage(name);
        std::unique_ptr<CObject> object(cls ? cls->CreateObject() : nullptr);
        auto* page = dynamic_cast<CPropertyPage*>(object.get());
        auto* binding = dynamic_cast<CFeatureTolerancePage*>(object.get());
        // An object must be both a property page and a feature page; a null one, from an unknown
        // name, fails both casts, and continue frees a rejected one.
        if (!page || !binding) {
            TRACE("tolerance page %s is not available", name);
            continue;
        }
        binding->SetFeature(&feature);
        sheet->AddPage(page);
        pages.push_back(std::move(object));
    }
    if (!pages.empty()) sheet->DoModal();
    // The sheet goes before its pages.
    sheet.reset();
}
