// The suite's own pictures for tool-bar buttons and picture buttons: SVG files in the resource folder
// "pictures", one per command or icon id, listed in its pictures.txt. A program looks in its own set first
// (":/pictures/<set>/<id>.svg"), then in the common one (":/pictures/common/<id>.svg"). A picture with a
// second file "<id>-on.svg" shows that one while its button is checked. Drawn as vectors, they stay sharp
// at every size and screen scale.
#pragma once
#include <QIcon>
#include <QPixmap>
#include "framework/core/cstring.h"
#include "wintypes.h"

class CWnd;

// The running program's set ("ornrepro", ...; the main program's "ornvik" unless set), named once as the
// program starts.
void AfxSetPictureSet(const char* name);
const CString& AfxGetPictureSet();
// The file that serves the id; empty when the suite has no picture for it.
CString AfxFindPicture(UINT id);
// A null icon when the suite has no picture for the id.
QIcon AfxLoadPicture(UINT id);
// The picture at its own size in device-independent pixels, drawn for the screen's scale; null when the
// suite has none.
QPixmap AfxRenderPicture(UINT id, qreal scale = 0);
// Shows the picture on the button (its caption becomes its tool tip) or, with 0, its caption again;
// false when there is no such button or picture.
bool AfxSetButtonPicture(CWnd* button, UINT id);
