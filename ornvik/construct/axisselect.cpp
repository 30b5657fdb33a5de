/*
 * Fills the axis dialog with the caller's choices and prompt, and turns Cancel into -1.
 */
#include "axisselect.h"
#include "framework/core/stringtable.h"

CAxisSelect::CAxisSelect(const char* const choices[3], UINT promptId, CWnd* pParent) : CSelectAxisDlg(pParent) {
    SetChoices(choices);
    SetNote(AfxLoadString(promptId));
}

int CAxisSelect::Select() { return DoModal() == IDCANCEL ? -1 : GetAxis(); }
