// What the results window's single-step commands ask of the program: its editors and dialogs on a step,
// the deletion the Modify menu records, and the printed report. Played by the program part.
#pragma once
#include "framework/gui/wintypes.h"

class ent_tp;
struct CCommentEdit;

class CProgramForResults {
public:
    virtual ~CProgramForResults() = default;

    // Marks the feature deleted or restores it, with its drawing, as the Modify menu's deletion does.
    virtual void SetFeatureDeleted(ent_tp& feature, bool deleted) = 0;
    // The comment dialog on the step's text: its answer, the edit filled in on IDOK.
    virtual INT_PTR RunCommentEditor(CCommentEdit& edit) = 0;
    // The motion-point editor on the feature of that number.
    virtual void EditMotionPoints(int featureNumber) = 0;
    // The feature-tag dialog at the feature, over features 1 to the last: its answer.
    virtual INT_PTR RunFeatureTags(int featureNumber) = 0;
    // The statistics feature selection of the program's database, behind its busy message.
    virtual void RunRealtimeSpc() = 0;
    // The report-order dialog of the ordered report.
    virtual void RunReportOrder() = 0;
    // Printing a selection: the report of the kind (57607 the full report) as the list shows it now.
    virtual void PrintReport(int kind) = 0;
};
