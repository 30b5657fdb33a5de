#include "placeholderbar.h"

IMPLEMENT_DYNAMIC(CPlaceholderBar, CDialogBar)
