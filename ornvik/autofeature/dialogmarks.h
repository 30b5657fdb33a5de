// What the automatic-feature dialogs draw the same way: the edit marks of their fields, the sweep
// sliders, the removed-slice flags and the picture area rendered off-screen.
#pragma once
#include <QImage>
#include <functional>
#include <span>
#include <vector>
#include "framework/core/cstring.h"

class CBrush;
class CDataArray;
class CSpinButtonCtrl;
class CDC;
class CWnd;

// Marks 1 (changed) and 2 (error) colour a field with the first or second brush; 0 gives it its own colour.
void PaintEditMarks(CWnd& dlg, std::span<const int> ids, const int* marks, const CBrush (&brushes)[2]);
// Both sweep sliders span 0 to 360 and stand at the angles.
void SetSweepSliders(CWnd& dlg, double start, double stop);
// The slices not flagged 1 among the first levels.
int KeptSliceCount(const std::vector<int>& skip, int levels);
// One flag per slice: extra flags go from the front, at least two slices stay kept.
void FitSliceFlags(std::vector<int>& skip, int levels);
// The indexed flags under the key, which removing the key's attributes leaves: gone too, so that the count
// is the key's first record again.
void RemoveIndexedInts(CDataArray& attributes, int key);
// A typed hit count: a whole number from 0 to 32767, as the field allows, else 0.
int ParseHitCount(const CString& text);
// A spin button at the right edge of the field, showing its whole number there, within 0 to upper.
void AttachSpinButton(CWnd& dlg, CSpinButtonCtrl& spin, int spinId, int fieldId, int upper, int value);
// A review page: the lines in rows, label and value split at a tab, the title underlined, the last line
// framed, and a "NOTE:" pair or a caution on the highlight colour.
void DrawReviewPage(CDC* pDC, int w, int h, const std::vector<CString>& lines);
// The picture area's content drawn into an image of its size, or of the given one.
QImage RenderPictureArea(CWnd& dlg, int pictureId, int w, int h, const std::function<void(CDC*, int, int)>& draw);
void ShowInPictureArea(CWnd& dlg, int pictureId, const QImage& image);
