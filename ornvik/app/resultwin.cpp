/*
 * Supplies the run-time class information of the results list control.
 */
#include "resultwin.h"

IMPLEMENT_DYNAMIC(ResultWin, CListCtrl)
