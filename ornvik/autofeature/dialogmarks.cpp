/*
 * Stateless helpers that work on the dialog, flags, attributes or device context the caller passes
 * in. Controls are looked up by id at each call, and a control that is missing or of another kind
 * is passed over without an error. Drawing a picture takes two steps: RenderPictureArea runs the
 * caller's drawing function on an off-screen image, and ShowInPictureArea puts such an image on
 * the label.
 */
#include "dialogmarks.h"
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/spinbutton.h"
#include "framework/gui/wnd.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/ui/cdialogdefault.h"

// marks runs parallel to ids and must hold at least as many entries, since its length is not
// checked.
void PaintEditMarks(CWnd& dlg, std::span<const int> ids, const int* marks, const CBrush (&brushes)[2]) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        CWnd* field = dlg.GetDlgItem(ids[i]);
        auto* edit = field ? qobject_cast<QLineEdit*>(field->GetSafeHwnd()) : nullptr;
        if (!edit) continue;
        QPalette palette = edit->palette();
        if (marks[i] == 1 || marks[i] == 2) {
            const COLORREF c = brushes[marks[i] - 1].m_color;
            palette.setColor(QPalette::Base, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        } else {
            // A mark other than 1 or 2 takes the application's default base colour, which undoes
            // an earlier mark.
            palette.setColor(QPalette::Base, QPalette().color(QPalette::Base));
        }
        edit->setPalette(palette);
    }
}

void SetSweepSliders(CWnd& dlg, double start, double stop) {
    if (!dlg.IsWindow()) return;
    const double angles[2] = {start, stop};
    for (int i = 0; i < 2; ++i)
        if (auto* slider = dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(CDialogDefault::IDC_SLIDER1 + i))) {
            // The range goes first, so that the position is not held to an older, narrower one.
            slider->SetRange(0, 360);
            slider->SetPos(int(std::lround(angles[i])));
        }
}

// A slice without a flag counts as kept: {1, 0} with 4 levels gives 3.
int KeptSliceCount(const std::vector<int>& skip, int levels) {
    int kept = 0;
    for (int i = 0; i < levels; ++i)
        if (i >= int(skip.size()) || skip[i] != 1) ++kept;
    return kept;
}

void FitSliceFlags(std::vector<int>& skip, int levels) {
    if (skip.empty()) skip.assign(2, 0);
    // With 2 levels, {1, 0, 1} loses its first flag and becomes {0, 1}. That keeps one slice, so
    // the back flag is cleared and {0, 0} remains.
    if (int(skip.size()) > levels) skip.erase(skip.begin(), skip.end() - levels);
    if (KeptSliceCount(skip, levels) < 2) {
        if (skip.front() == 1) skip.front() = 0;
        else if (skip.back() == 1) skip.back() = 0;
    }
    while (int(skip.size()) < levels) skip.push_back(0);
}

void RemoveIndexedInts(CDataArray& attributes, int key) {
    for (int i = 0; i < attributes.GetSize();) {
        auto* flag = dynamic_cast<CBasicIndexedDataAttrib*>(attributes.GetAt(i));
        if (!flag || flag->key != key) {
            ++i;
            continue;
        }
        // The index stays put because the next attribute moves into this place. The flag leaves
        // the array before it is deleted, so the array never holds a freed pointer.
        attributes.RemoveAt(i);
        delete flag;
    }
}

void DrawReviewPage(CDC* pDC, int w, int h, const std::vector<CString>& lines) {
    static constexpr const char* kCaution = "   ***CAUTION***";
    static constexpr const char* kNote = "NOTE:";
    const int saved = pDC->SaveDC();
    pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    pDC->SetBkMode(TRANSPARENT);
    // A row is a sixteenth of the height but at least 10: a height of 320 gives 20, and 100 gives
    // 10 instead of 6.
    const int line = std::max(10, h / 16), left = int(0.04 * w);
    int y = 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CString& text = lines[i];
        const bool highlighted = text.Find(kNote) == 0 || (i > 0 && lines[i - 1].Find(kNote) == 0) ||
                                 text.Find(kCaution) >= 0;
        if (highlighted) {
            // The band is painted before the text, which it would otherwise cover.
            const RECT band{0, y, w, y + line};
            pDC->FillSolidRect(&band, RGB(0, 0, 128));
            pDC->SetTextColor(RGB(255, 255, 255));
        }
        const int tab = text.Find('\t');
        if (tab >= 0) {
            pDC->TextOut(left, y, text.Left(tab));
            pDC->TextOut(int(0.45 * w), y, text.Mid(tab + 1));
        } else {
            pDC->TextOut(left, y, text);
        }
        pDC->SetTextColor(RGB(0, 0, 0));
        if (i == 0) {
            const CSize extent = pDC->GetTextExtent(text);
            pDC->MoveTo(left, y + extent.cy);
            pDC->LineTo(left + extent.cx, y + extent.cy);
        }
        if (i + 1 == lines.size()) {
            const CSize extent = pDC->GetTextExtent(text);
            // Without the null brush, Rectangle would fill its inside and hide the line just
            // written.
            pDC->SelectStockObject(NULL_BRUSH);
            pDC->Rectangle(left - 2, y - 2, left + extent.cx + 2, y + extent.cy + 2);
        }
        y += line;
    }
    pDC->RestoreDC(saved);
}

QImage RenderPictureArea(CWnd& dlg, int pictureId, int w, int h, const std::function<void(CDC*, int, int)>& draw) {
    if (w <= 0 || h <= 0) {
        CRect rect(0, 0, 220, 130);
        if (CWnd* area = dlg.GetDlgItem(pictureId)) area->GetClientRect(&rect);
        w = std::max(1, int(rect.Width()));
        h = std::max(1, int(rect.Height()));
    }
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever draw leaves untouched needs this white.
    image.fill(Qt::white);
    CDC dc;
    dc.AttachDevice(&image);
    draw(&dc, w, h);
    dc.DeleteDC();
    return image;
}

void ShowInPictureArea(CWnd& dlg, int pictureId, const QImage& image) {
    CWnd* area = dlg.GetDlgItem(pictureId);
    auto* label = area ? qobject_cast<QLabel*>(area->GetSafeHwnd()) : nullptr;
    if (label) label->setPixmap(QPixmap::fromImage(image));
}

// The whole text must be used up: "12" gives 12, while "12a", an empty text and "40000" give 0. A
// result of 0 therefore does not tell a typed zero from a rejected entry.
int ParseHitCount(const CString& text) {
    char* end = nullptr;
    const long hits = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' && hits >= 0 && hits <= 32767 ? int(hits) : 0;
}

void AttachSpinButton(CWnd& dlg, CSpinButtonCtrl& spin, int spinId, int fieldId, int upper, int value) {
    CWnd* field = dlg.GetDlgItem(fieldId);
    // A spin button that already exists is left alone, so a second call changes neither its range
    // nor its value.
    if (!field || spin.IsWindow()) return;
    CRect rect;
    field->GetWindowRect(&rect);
    dlg.ScreenToClient(&rect);
    rect.left = rect.right - 16;
    if (!spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, rect, &dlg, UINT(spinId))) return;
    // The buddy is set before the position, so that SetPos has a field to write the number into.
    spin.SetBuddy(field);
    spin.SetRange32(0, upper);
    spin.SetPos(value);
}
