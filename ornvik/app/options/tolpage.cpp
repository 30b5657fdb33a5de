#include "tolpage.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/mainwndsettings.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNCREATE(DefaultTolPage, CSystemOptionsPage)

namespace {
using P = DefaultTolPage;
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr UINT IDS_GROUP_CAPTION = 14;
constexpr int kAngleUpper = 10;  // texts 10 and 11 are the angle limits
constexpr int kPages = kToleranceColumns;

int TextId(int k) { return k < 12 ? P::IDC_PLUS_X + k : P::IDC_ORNTOL; }
bool IsUpperEdit(int id) { return id >= P::IDC_PLUS_X && id < P::IDC_PLUS_X + 12 && (id - P::IDC_PLUS_X) % 2 == 0; }
int Bounded(int precision) { return precision >= 1 && precision <= 20 ? precision : 1; }
bool Metric() { return systemState.generalFlags.TestBits(Bitflags::Metric); }

double& Limit(DefaultTolerances& t, int k) {
    double* const values[P::kTexts] = {&t.plusX,      &t.minusX,      &t.plusY,        &t.minusY,         &t.plusZ,
                                       &t.minusZ,     &t.plusDiameter, &t.minusDiameter, &t.plusRadial, &t.minusRadial,
                                       &t.plusAngle,  &t.minusAngle,  &t.geometric};
    return *values[k];
}
bool IsAngle(int k) { return k == kAngleUpper || k == kAngleUpper + 1; }

CDialogTemplate TolTemplate() {
    static const char* const kRows[] = {"X:", "Y:", "Z:", "Dia/Rad:", "Pol-R:", "Angular:"};
    static const char* const kPageNames[] = {"Page &1", "Page &2", "Page &3", "Page &4", "Page &5"};
    CDialogTemplate tpl{P::IDD, "Tolerance", 320, 200, {}};
    tpl.items.push_back({DlgItemKind::GroupBox, P::IDC_GROUP, "", 7, 7, 170, 150});
    for (int r = 0; r < 6; ++r) {
        const short y = short(22 + r * 17);
        tpl.items.push_back({DlgItemKind::RText, -1, kRows[r], 12, short(y + 2), 40, 10});
        tpl.items.push_back({DlgItemKind::Edit, P::IDC_PLUS_X + 2 * r, "", 56, y, 55, 12});
        tpl.items.push_back({DlgItemKind::Edit, P::IDC_PLUS_X + 2 * r + 1, "", 115, y, 55, 12});
    }
    tpl.items.push_back({DlgItemKind::RText, -1, "OrnTol:", 12, 126, 40, 10});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_ORNTOL, "", 56, 124, 55, 12});
    for (int c = 0; c < kPages; ++c)
        tpl.items.push_back({DlgItemKind::RadioButton, P::IDC_PAGE1 + c, kPageNames[c], 186, short(10 + c * 13), 60, 10,
                             DWORD(c == 0 ? WS_GROUP : 0)});
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Precision", 186, 78, 127, 60});
    static const char* const kPrecisions[] = {"Inch:", "Metric:", "Angular:"};
    for (int i = 0; i < 3; ++i) {
        const short y = short(90 + i * 15);
        tpl.items.push_back({DlgItemKind::RText, -1, kPrecisions[i], 190, short(y + 2), 50, 10});
        tpl.items.push_back({DlgItemKind::Edit, P::IDC_INCH_PREC + i, "", 244, y, 40, 12});
    }
    tpl.items.push_back({DlgItemKind::RText, -1, "Pos. Tol.:", 12, 164, 40, 10});
    tpl.items.push_back({DlgItemKind::Edit, P::IDC_POS_TOL, "", 56, 162, 55, 12});
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_RESET, "&Reset Defaults", 240, 160, 70, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(TolTemplate());
}  // namespace

BEGIN_MESSAGE_MAP(DefaultTolPage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_RESET, OnReset)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PAGE1, IDC_PAGE1 + kPages - 1, OnPageRadio)
END_MESSAGE_MAP()

void DefaultTolPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    m_bShowing = !pDX->m_bSaveAndValidate;
    DDX_Radio(pDX, IDC_PAGE1, m_nColumn);
    Column& shown = m_columns[m_nShown];
    for (int k = 0; k < kTexts; ++k) DDX_Text(pDX, TextId(k), shown.texts[k]);
    DDX_Text(pDX, IDC_INCH_PREC, shown.inch);
    DDX_Text(pDX, IDC_METRIC_PREC, shown.metric);
    DDX_Text(pDX, IDC_ANGLE_PREC, shown.angle);
    DDX_Text(pDX, IDC_POS_TOL, m_strPosTol);
    m_bShowing = false;
}

BOOL DefaultTolPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && !m_bShowing) {
        if (IsUpperEdit(id)) {
            CString text;
            GetDlgItemText(id, text);
            SetDlgItemText(id + 1, FormatString("%.*lf", Bounded(displayPrecision), -std::atof(text.c_str())).c_str());
        }
        SetModified();
    }
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

BOOL DefaultTolPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    if (!m_bTipsCreated) {
        m_bTipsCreated = true;
        std::vector<int> ids;
        std::vector<UINT> texts;
        for (int k = 0; k < 12; ++k) {
            ids.push_back(TextId(k));
            texts.push_back(UINT(5011 + k / 2 + (k % 2) * 6));
        }
        for (int i = 0; i < 3; ++i) {
            ids.push_back(IDC_INCH_PREC + i);
            texts.push_back(UINT(5023 + i));
        }
        for (int c = 0; c < kPages; ++c) {
            ids.push_back(IDC_PAGE1 + c);
            texts.push_back(UINT(5212 + c));
        }
        CreateToolTips(ids, texts);
        SetDlgItemText(IDC_GROUP, AfxLoadString(IDS_GROUP_CAPTION).c_str());
    }
    LoadColumns();
    UpdateData(FALSE);
    return TRUE;
}

void DefaultTolPage::LoadColumns() {
    m_nColumn = m_nShown = toleranceColumn >= 0 && toleranceColumn < kPages ? toleranceColumn : 0;
    const double f = GetUnitFactor(nullptr);
    for (int c = 0; c < kPages; ++c) {
        Column& column = m_columns[c];
        column.inch = inchPrecision[c];
        column.metric = metricPrecision[c];
        column.angle = anglePrecision[c];
        const int p = Bounded(Metric() ? column.metric : column.inch);
        for (int k = 0; k < kTexts; ++k) {
            const double value = Limit(defaultTolerances[c], k);
            column.texts[k] = IsAngle(k)
                                  ? DegreesToDMSNumber(FormatString("%.*lf", Bounded(column.angle), value))
                                  : FormatString("%.*lf", p, value * f);
        }
    }
    const MainWnd* frame = Frame();
    m_strPosTol = FormatString("%.*lf", 5, frame ? frame->Settings().m_dPositionalTolerance : 0.0);
}

void DefaultTolPage::OnPageRadio(UINT) {
    if (!UpdateData(TRUE)) return;
    m_nShown = m_nColumn;
    UpdateData(FALSE);
}

void DefaultTolPage::SaveColumns() {
    toleranceColumn = m_nColumn >= 0 && m_nColumn < kPages ? m_nColumn : m_nShown;
    AfxGetProfile().WriteProfileInt(kSystem, "Tol Col", toleranceColumn);
    const double f = GetUnitFactor(nullptr);
    for (int c = 0; c < kPages; ++c) {
        const Column& column = m_columns[c];
        for (int k = 0; k < kTexts; ++k)
            Limit(defaultTolerances[c], k) = IsAngle(k)
                                                 ? TextToAngle(column.texts[k].c_str())
                                                 : std::atof(column.texts[k].c_str()) / f;
        inchPrecision[c] = column.inch;
        metricPrecision[c] = column.metric;
        anglePrecision[c] = column.angle;
    }
    SaveToleranceColumns();
    const double positional = std::atof(m_strPosTol.c_str());
    if (MainWnd* frame = Frame()) frame->Settings().m_dPositionalTolerance = positional;
    COrnvikApp::WriteProfileDouble(kSystem, "Positional Tolerance", positional);
    displayPrecision = UnitPrecision(Metric());
}

BOOL DefaultTolPage::OnApply() {
    if (!UpdateData(TRUE)) return FALSE;
    SaveColumns();
    if (MainWnd* frame = Frame()) frame->m_ResultWin.FillList(false, 1, false);
    return TRUE;
}

void DefaultTolPage::OnReset() {
    ResetToleranceColumns();
    toleranceColumn = kPages - 1;
    LoadColumns();
    UpdateData(FALSE);
    SetModified();
}
