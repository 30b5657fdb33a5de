/*
 * Ties the page and its template together through the same IDD.
 */
#include "orntrackerppg.h"

IMPLEMENT_DYNAMIC(COrnTrackerPropPage, CPropertyPage)

COrnTrackerPropPage::COrnTrackerPropPage() : CPropertyPage(IDD, IDD) {}

CDialogTemplate COrnTrackerPropPage::Template() { return {IDD, "General", 250, 62, {}}; }
