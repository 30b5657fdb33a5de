// The program's bitmap resources: BMP file images registered under their resource ids.
#pragma once
#include <vector>
#include "framework/core/types.h"

class QImage;

// False when the id is taken.
bool AfxRegisterBitmapResource(UINT id, std::vector<BYTE> bmpFile);
// The BMP file image of the id, or nullptr.
const std::vector<BYTE>* AfxFindBitmapResource(UINT id);
// The image as a BMP file image, the form the resources hold.
std::vector<BYTE> BmpFileOf(const QImage& image);
