// The program's own pictures for picture buttons: a raised face carrying the button's word.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

enum class ButtonFace { Up, Down, Disabled };

// Where a picture's arrow points, x to the right and y up, each -1, 0 or 1; none when both are 0.
struct ButtonArrow {
    int dx = 0, dy = 0;
};

// A BMP file image of width x height pixels; an arrow stands above the word.
std::vector<BYTE> DrawButtonPicture(int width, int height, const char* text, ButtonFace face, ButtonArrow arrow = {});
// The up, down and disabled pictures of a word under their ids; an id already held keeps its picture.
void RegisterButtonPictures(UINT upId, UINT downId, UINT disabledId, int width, int height, const char* text,
                            ButtonArrow arrow = {});
class CBitmapButton;
class CWnd;
// Binds the button and shows the program's own pictures of its caption at its present size under the ids
// (a picture the program holds under an id stays); the focus shows the up picture. False when the control
// or a picture is missing.
BOOL AttachButtonPicture(CBitmapButton& button, UINT nID, CWnd* pParent, UINT nIDUp, UINT nIDDown = 0,
                         UINT nIDDisabled = 0, ButtonArrow arrow = {});
// A letter in a circle, size x size pixels, as the material-condition symbols draw it, registered under the id
// unless the id holds a picture already.
void RegisterCircledLetterPicture(UINT id, int size, const char* letter);
// Binds the button and shows the circled letter of its caption under the id; false when the control is missing.
BOOL AttachCircledLetter(CBitmapButton& button, UINT nID, CWnd* pParent, UINT nIDPicture, int size);
// A caption as the picture shows it: without its mnemonic marks, "&&" standing for "&".
CString ButtonWord(const char* caption);
