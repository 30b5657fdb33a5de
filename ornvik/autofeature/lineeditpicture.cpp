// The automatic line's picture: the review page of its settings, or a side view of the line with its hits,
// the stand-off level and the approaches.
#include <QImage>
#include <algorithm>
#include <cmath>
#include "autofeaturehost.h"
#include "dialogmarks.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "lineedit.h"
#include "ornvik/model/featurehost.h"

namespace {
constexpr UINT kIdsReviewTitle = 978, kIdsHits = 1136, kIdsBasePlane = 1285,
               kIdsUndefined = 1334;
}  // namespace

void CLineEdit::RedrawPicture() {
    if (IsWindow()) ShowInPictureArea(*this, IDC_PICTURE, RenderPicture());
}

QImage CLineEdit::RenderPicture(int w, int h) {
    return RenderPictureArea(*this, IDC_PICTURE, w, h, [this](CDC* dc, int dw, int dh) {
        if (m_bReview) DrawReview(dc, dw, dh);
        else DrawSchematic(dc, dw, dh);
    });
}

std::vector<CString> CLineEdit::ReviewLines() const {
    std::vector<CString> lines;
    // A tab parts label from value in a row. The title goes in as a bare line without one.
    auto row = [&](const CString& label, const CString& value) { lines.push_back(label + "\t" + value); };
    lines.push_back(AfxLoadString(kIdsReviewTitle));
    row(AfxLoadString(kIdsHits), FormatString("%d", m_nHits));
    static constexpr const char* kPlanes[3] = {"PCS XY Plane", "PCS YZ Plane", "PCS ZX Plane"};
    // An index outside the table shows the "undefined" text, as does the direction row below.
    // There the minus directions come first, so index 1 is [-Y] and index 4 is [+Y], while -1
    // means none chosen.
    row(AfxLoadString(kIdsBasePlane), m_nPlane >= 0 && m_nPlane <= 2 ? CString(kPlanes[m_nPlane]) : AfxLoadString(kIdsUndefined));
    static constexpr const char* kDirections[6] = {"[-X]", "[-Y]", "[-Z]", "[+X]", "[+Y]", "[+Z]"};
    row("Select Probe Direction", m_nDirectionIndex >= 0 && m_nDirectionIndex <= 5 ? CString(kDirections[m_nDirectionIndex])
                                                                                 : AfxLoadString(kIdsUndefined));
    static constexpr const char* kAxes[3] = {"PCS X Axis", "PCS Y Axis", "PCS Z Axis"};
    // The clamp keeps the index inside the table, so the initial -1 reads as the X axis here and
    // in the schematic.
    row("Pierce Point", kAxes[std::clamp(m_nPierceAxis, 0, 2)]);
    row("End Pt. 1", FormatString("X: %s, Y: %s, Z: %s", m_strEnd[0].c_str(), m_strEnd[1].c_str(), m_strEnd[2].c_str()));
    row("End Pt. 2", FormatString("X: %s, Y: %s, Z: %s", m_strEnd[3].c_str(), m_strEnd[4].c_str(), m_strEnd[5].c_str()));
    const int normal = GetNormalAxisIndex(std::clamp(m_nPlane, 0, 2));
    // The flag holds only when both ends are exactly 0.0 along the base plane's normal. It is
    // taken from the numeric end points, while the rows above print the field texts.
    AppendReviewEnding(lines, m_dEnd1[normal] == 0.0 && m_dEnd2[normal] == 0.0, normal);
    return lines;
}

void CLineEdit::DrawReview(CDC* pDC, int w, int h) {
    // Saving and restoring the DC keeps the font chosen here from staying selected for the caller.
    // The schematic does the same for its pens and background mode.
    const int saved = pDC->SaveDC();
    pDC->SelectObject(&m_fonts[1]);
    DrawReviewPage(pDC, w, h, ReviewLines());
    pDC->RestoreDC(saved);
}

void CLineEdit::DrawSchematic(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    pDC->SelectObject(&m_fonts[0]);
    pDC->SetBkMode(TRANSPARENT);
    const int left = int(0.1 * w), right = int(0.9 * w), surface = int(0.7 * h);
    pDC->SelectObject(&GetPen(PenBlack));
    pDC->MoveTo(left / 2, surface);
    pDC->LineTo(w - left / 2, surface);
    // The stand-off level, to scale against the line's length but never above a fifth of the height.
    const double tip = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
    // Pixels per unit of length. A line without length gives 0, so the stand-off then falls back
    // to its smallest height and the ball to its smallest radius.
    const double scale = m_dLength > 0.0 ? (right - left) / m_dLength : 0.0;
    double rise = (tip + m_dStandOff) * scale * (m_bDoubleSo ? 2.0 : 1.0);
    // With w = 400 and a length of 4 the scale is 80, so tip 0.1 plus stand-off 0.25 rises 28
    // pixels, or 56 when doubled. At h = 300 the limits are 4 and 60 pixels.
    const int level = surface - int(std::lround(std::clamp(rise, 4.0, 0.2 * h)));
    pDC->SelectObject(&GetPen(PenBlueDotted));
    pDC->MoveTo(left / 2, level);
    pDC->LineTo(w - left / 2, level);
    pDC->TextOut(2, level - 12, "SO");
    const int ball = std::max(2, int(std::lround(std::min(tip * scale, 0.05 * h))));
    for (int i = 0; i < m_nHits; ++i) {
        // At w = 400 five hits fall on x = 40, 120, 200, 280 and 360. A single hit is centred,
        // which also avoids dividing by zero.
        const int x = m_nHits > 1 ? left + (right - left) * i / (m_nHits - 1) : (left + right) / 2;
        // The exclusion list may be shorter than the hit count, and hits beyond its end count as
        // in use.
        const bool removed = i < int(m_skip.size()) && m_skip[i] == 1;
        pDC->SelectObject(&GetPen(removed ? PenGreyDotted : PenGreen));
        if (!removed) {
            pDC->MoveTo(x, level);
            // With the tip drawn, the approach stops at the top of its circle, whose centre lies
            // one radius above the surface. Otherwise it runs down to the surface.
            pDC->LineTo(x, surface - (m_bDrawTip ? 2 * ball : 0));
            if (m_bDrawTip) DrawCircleMark(pDC, x, surface - ball, ball);
        }
        // The selected hit counts from 1 while i counts from 0, so a selection of 0 matches no
        // hit.
        FillSquareMark(pDC, x, surface, 2, i + 1 != m_nSelectedHit);
    }
    // The dimension line with the length.
    pDC->SelectObject(&GetPen(PenBlack));
    const int dim = surface + int(0.12 * h);
    pDC->MoveTo(left, dim);
    pDC->LineTo(right, dim);
    pDC->TextOut((left + right) / 2 - 20, dim + 2, FormatLength(m_dLength));
    static constexpr const char* kPlanes[3] = {"XY", "YZ", "ZX"};
    static constexpr const char* kAxes[3] = {"X", "Y", "Z"};
    pDC->TextOut(4, 4, kPlanes[std::clamp(m_nPlane, 0, 2)]);
    DrawAxisArrow(pDC, 30, 30, 16, 0, kAxes[std::clamp(m_nPierceAxis, 0, 2)]);
    pDC->RestoreDC(saved);
}
