/*
 * Runs the two dialogs in which a user picks one point of an intersection, and draws the sketch
 * the first one shows. The layouts are registered statically under the dialog ids and their texts
 * are filled in at run time. Each dialog gets its texts before it opens, and the answer is read
 * after it closes: a button index from GetChoice, a radio index from m_nPoint. The sketch must be
 * registered under its bitmap id before the dialog showing it is initialised.
 */
#include "intersectdialogs.h"
#include <QImage>
#include <QPainter>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/bitmapresource.h"

IMPLEMENT_DYNAMIC(CIntersectDialog, CDialog)
IMPLEMENT_DYNAMIC(CChooseIntersectPoint, CDialog)

namespace {
constexpr UINT kIdsNotAvailable = 59145;

// The button ids have to agree with ButtonId: candidate 0 is 1000 and candidates 1 to 4 are 5001
// to 5004, so they are not one run. The captions stay empty here because OnInitDialog writes them.
const CDialogTemplateRegistration kChooseTemplate(
    {CIntersectDialog::IDD,
     "Choose Intersection Point",
     260,
     120,
     {
         {DlgItemKind::Picture, CIntersectDialog::IDC_PICTURE, "", 7, 7, 80, 80},
         {DlgItemKind::PushButton, CIntersectDialog::IDC_CANDIDATE_0, "", 95, 7, 158, 14},
         {DlgItemKind::PushButton, CIntersectDialog::IDC_CANDIDATE_1, "", 95, 25, 158, 14},
         {DlgItemKind::PushButton, CIntersectDialog::IDC_CANDIDATE_1 + 1, "", 95, 43, 158, 14},
         {DlgItemKind::PushButton, CIntersectDialog::IDC_CANDIDATE_1 + 2, "", 95, 61, 158, 14},
         {DlgItemKind::PushButton, CIntersectDialog::IDC_CANDIDATE_1 + 3, "", 95, 79, 158, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 203, 99, 50, 14},
     }});

// WS_GROUP on the first radio button opens the group that DDX_Radio walks, so Point 2 must
// directly follow it. IDC_X1 to IDC_X1 + 2 form the column of point 1 and the next three that of
// point 2, the order of m_texts.
const CDialogTemplateRegistration kPointTemplate(
    {CChooseIntersectPoint::IDD,
     "Select Intersect Point",
     200,
     110,
     {
         {DlgItemKind::GroupBox, -1, "Intersect Points", 7, 7, 186, 74},
         {DlgItemKind::RadioButton, CChooseIntersectPoint::IDC_POINT_1, "Point &1", 15, 19, 80, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CChooseIntersectPoint::IDC_POINT_2, "Point &2", 105, 19, 80, 10},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1, "", 15, 33, 80, 12},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1 + 1, "", 15, 47, 80, 12},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1 + 2, "", 15, 61, 80, 12},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1 + 3, "", 105, 33, 80, 12},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1 + 4, "", 105, 47, 80, 12},
         {DlgItemKind::LText, CChooseIntersectPoint::IDC_X1 + 5, "", 105, 61, 80, 12},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 89, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 143, 89, 50, 14},
     }});
}  // namespace

void RegisterCandidatePicture(UINT id) {
    if (AfxFindBitmapResource(id)) return;
    QImage image(112, 112, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Each mark sits on its line: the first line passes x = 56 at y = 34, the second at y =
        // 82, and 58 is halfway. Moving a line means moving its mark too.
        const QPointF first(56, 34), second(56, 82), middle(56, 58);
        p.setPen(QPen(QColor(0, 0, 192), 2));
        p.drawLine(QPointF(6, 42), QPointF(106, 26));
        p.setPen(QPen(QColor(0, 150, 0), 2));
        p.drawLine(QPointF(14, 104), QPointF(98, 60));
        p.setPen(QPen(QColor(192, 0, 0), 1, Qt::DashLine));
        p.drawLine(first, second);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        QFont font("Arial");
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        const struct {
            QPointF at;
            const char* number;
        } marks[] = {{first, "1"}, {second, "2"}, {middle, "3"}};
        for (const auto& m : marks) {
            p.drawEllipse(m.at, 3.0, 3.0);
            p.drawText(m.at + QPointF(6, -4), m.number);
        }
    }
    // The painter's block has closed by now, so painting has ended before the image is converted.
    AfxRegisterBitmapResource(id, BmpFileOf(image));
}

CIntersectDialog::CIntersectDialog(const CString texts[kCount], const bool valid[kCount], int count, UINT bitmapId,
                                   CWnd* pParent)
    : CDialog(IDD, pParent), m_count(count > 4 ? kCount : count), m_bitmapId(bitmapId) {
    // All five entries are copied whatever the count, so both arrays must hold kCount elements.
    for (int i = 0; i < kCount; ++i) {
        m_texts[i] = texts[i];
        m_valid[i] = valid[i];
    }
}

BOOL CIntersectDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    for (int i = 0; i < kCount; ++i) {
        CString caption;
        // With a count of 3, buttons 4 and 5 are refused even when their flags are set. A refused
        // button keeps its place, disabled, with the not-available text.
        const bool offered = m_valid[i] && i < m_count;
        if (offered) {
            caption.Format("&%d: ", i + 1);
            caption += m_texts[i];
        } else {
            caption = AfxFormatStringId(kIdsNotAvailable, i + 1);
        }
        SetDlgItemText(ButtonId(i), caption.GetString());
        if (CWnd* button = GetDlgItem(ButtonId(i))) button->EnableWindow(offered);
    }
    m_picture.Create(this, IDC_PICTURE, m_bitmapId);
    return result;
}

BOOL CIntersectDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = int(wParam & 0xFFFF);
    for (int i = 0; i < kCount; ++i) {
        if (id == ButtonId(i)) {
            // Cancel does not pass through here, so it leaves m_choice at -1.
            m_choice = i;
            EndDialog(IDOK);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

CChooseIntersectPoint::CChooseIntersectPoint(CWnd* pParent) : CDialog(IDD, pParent) {}

void CChooseIntersectPoint::SetPoints(const double (*points)[3], int first, int second) {
    const DWORD flags = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&flags);
    for (int axis = 0; axis < 3; ++axis) {
        // These texts reach the controls through DoDataExchange, so SetPoints has to run before
        // the dialog opens.
        m_texts[axis].Format("%.*lf", 6, points[first][axis] * factor);
        m_texts[3 + axis].Format("%.*lf", 6, points[second][axis] * factor);
    }
}

void CChooseIntersectPoint::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int n = 0; n < 6; ++n) DDX_Text(pDX, IDC_X1 + n, m_texts[n]);
    DDX_Radio(pDX, IDC_POINT_1, m_nPoint);
}
