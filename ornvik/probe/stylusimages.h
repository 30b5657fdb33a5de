// The pictures of the stylus list: one per image index the stylus database gives its rows.
#pragma once

class CImageList;

// Index 0 a stylus never qualified; 1..10 types 0..9; 11..20 the current stylus of types 0..9; 21..30 the
// pre-qualified types 20..29.
constexpr int kStylusImageCount = 31;
constexpr int kStylusImageWidth = 32;
constexpr int kStylusImageHeight = 16;

// Creates the list when needed and fills it with every picture, painted anew.
void BuildStylusImages(CImageList& images);
