// The "Feature Tolerance" sheet on the window side: the pages the model chose for a feature, created by
// class name from those registered, bound to the feature and shown in the sheet the caller made.
#pragma once
#include <memory>
#include <vector>

class CPropertySheet;
class ent_tp;

// A page name with no registered page is left out with a trace line; without any page nothing is shown.
void RunToleranceSheet(std::unique_ptr<CPropertySheet> sheet, ent_tp& feature, const std::vector<const char*>& pages);
