// The program's own pictures for picture buttons: a raised face carrying the button's word.
#pragma once
#include <vector>
#include "framework/core/types.h"

enum class ButtonFace { Up, Down, Disabled };

// A BMP file image of width x height pixels.
std::vector<BYTE> DrawButtonPicture(int width, int height, const char* text, ButtonFace face);
// The up, down and disabled pictures of a word under their ids; an id already held keeps its picture.
void RegisterButtonPictures(UINT upId, UINT downId, UINT disabledId, int width, int height, const char* text);
