/*
 * Takes a typed diameter in either unit, checks it and stores it in inches with the pending
 * stylus, or with a new one when none is pending. OnSetActive starts the page afresh,
 * OnDiameterChanged and OnToggleUnit follow the operator's input, and OnWizardNext validates and
 * saves. m_bFieldMetric ties them together by telling ReadDiameter which unit the field is in.
 */
#include "ornvik/probe/stylusenterdia.h"
#include <memory>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/numparse.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

IMPLEMENT_DYNAMIC(StylusEnterDia, CPropertyPage)

namespace {
constexpr double kMillimetres = 25.4;
constexpr int kEnteredDiameterType = 3;
constexpr UINT IDS_INVALID_DIAMETER = 174, IDS_ENTER_DIAMETER = 1355, IDS_METRIC_UNITS = 1361, IDS_INCH_UNITS = 1362;
constexpr UINT IDS_INCH_TO_METRIC = 820, IDS_METRIC_TO_INCH = 821;

using P = StylusEnterDia;
const CDialogTemplateRegistration kTemplate({P::IDD,
                                             "Enter Diameter",
                                             250,
                                             120,
                                             {
                                                 {DlgItemKind::LText, P::IDC_NOTE, "", 7, 7, 236, 20},
                                                 {DlgItemKind::LText, -1, "Enter the diameter for this probe.", 7, 35, 150, 10},
                                                 {DlgItemKind::Edit, P::IDC_VALUE, "", 160, 33, 80, 13},
                                                 {DlgItemKind::LText, P::IDC_UNIT_LINE, "", 7, 55, 236, 20},
                                                 {DlgItemKind::PushButton, P::IDC_TOGGLE_UNIT, "", 160, 80, 80, 14},
                                             }});

bool SystemMetric() { return systemState.generalFlags.TestBits(Bitflags::Metric); }
}  // namespace

BEGIN_MESSAGE_MAP(StylusEnterDia, CPropertyPage)
    ON_EN_CHANGE(IDC_VALUE, OnDiameterChanged)
    ON_BN_CLICKED(IDC_TOGGLE_UNIT, OnToggleUnit)
END_MESSAGE_MAP()

StylusEnterDia::StylusEnterDia(StylusDb& db) : CPropertyPage(IDD), m_db(db) {}

void StylusEnterDia::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_Text(pDX, IDC_UNIT_LINE, m_strUnitLine);
}

// Runs at each activation, so a value or conversion left from an earlier visit is dropped. The
// button's caption restarts at inch to metric under both system units, in step with m_bConverted
// being false.
BOOL StylusEnterDia::OnSetActive() {
    const BOOL result = CPropertyPage::OnSetActive();
    m_strNote = AfxLoadString(IDS_ENTER_DIAMETER);
    m_strValue.Empty();
    m_strUnitLine = AfxLoadString(SystemMetric() ? IDS_METRIC_UNITS : IDS_INCH_UNITS);
    m_bConverted = false;
    m_bFieldMetric = SystemMetric();
    UpdateData(FALSE);
    SetDlgItemText(IDC_TOGGLE_UNIT, AfxLoadString(IDS_INCH_TO_METRIC).c_str());
    // The field is empty here, so Next stays off until OnDiameterChanged allows it.
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_BACK);
    return result;
}

bool StylusEnterDia::ReadDiameter(double& inches) {
    CString text;
    GetDlgItemText(IDC_VALUE, text);
    double value = 0.0;
    if (!AfxParseWholeDouble(text, value)) return false;
    // A metric field with 25.4 gives 1.0 inch. When the parse fails, inches keeps the caller's
    // value.
    inches = m_bFieldMetric ? value / kMillimetres : value;
    return true;
}

void StylusEnterDia::OnDiameterChanged() {
    CString text;
    GetDlgItemText(IDC_VALUE, text);
    double inches = 0.0;
    // A text that is no number keeps Next, which names the fault.
    const bool refused = text.IsEmpty() || (ReadDiameter(inches) && inches < 0.0);
    // An empty field or "-1" leaves Back alone, while "abc" gets Next too and is turned down in
    // OnWizardNext.
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(refused ? PSWIZB_BACK : PSWIZB_BACK | PSWIZB_NEXT);
}

void StylusEnterDia::OnToggleUnit() {
    CString text;
    GetDlgItemText(IDC_VALUE, text);
    double value = 0.0;
    if (AfxParseWholeDouble(text, value)) {
        // The caption says which way the number goes: inches to millimetres, then back.
        value = m_bConverted ? value / kMillimetres : value * kMillimetres;
        // m_bConverted still has its old value here: 0.5 becomes 12.7 and the field is metric, and
        // the next press divides back to 0.5 and marks it as inches. Flipping the flag earlier
        // would reverse the unit recorded.
        m_bFieldMetric = !m_bConverted;
        SetDlgItemText(IDC_VALUE, FormatString("%lf", value).c_str());
    }
    m_bConverted = !m_bConverted;
    SetDlgItemText(IDC_TOGGLE_UNIT, AfxLoadString(m_bConverted ? IDS_METRIC_TO_INCH : IDS_INCH_TO_METRIC).c_str());
}

void StylusEnterDia::Refuse() {
    m_strUnitLine = AfxLoadString(IDS_INVALID_DIAMETER);
    SetDlgItemText(IDC_UNIT_LINE, m_strUnitLine.c_str());
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_VALUE))) {
        edit->SetFocus();
        // Selects the whole text so that typing replaces it.
        edit->SetSel(0, -1);
    }
}

// Returns -1 to stay on the page, otherwise the id of the page to show next. Zero is accepted, and
// the slight margin over kMaxDiameter absorbs rounding in the division by 25.4.
LRESULT StylusEnterDia::OnWizardNext() {
    double inches = 0.0;
    // The largest diameter is taken whichever unit it was typed in (254 mm is 10 in).
    if (!ReadDiameter(inches) || inches < 0.0 || inches > kMaxDiameter * (1.0 + 1e-12)) {
        Refuse();
        return -1;
    }
    Stylus_tp* pending = m_db.GetPendingStylus();
    std::unique_ptr<Stylus_tp> created;
    if (!pending) {
        created = std::make_unique<Stylus_tp>();
        pending = created.get();
    }
    // The pending stylus is changed in place, so this copy is what restores it if the database
    // refuses.
    const Stylus_tp before = *pending;
    pending->diameter = inches;
    pending->qualType = kEnteredDiameterType;
    // An id of -1 means none has been assigned yet; a stylus that has one keeps it.
    if (pending->id == -1) pending->id = m_db.NextFreeId();
    if (!m_db.AddOrReplace(pending)) {
        *pending = before;
        return -1;
    }
    // The database holds the accepted stylus from here on, so the unique_ptr must not delete it.
    // When a pending stylus was used, created is empty and this does nothing.
    created.release();
    m_db.SetPendingStylus(nullptr);
    m_db.Save();
    return IDD_STYLUS_MANAGER;
}

LRESULT StylusEnterDia::OnWizardBack() { return IDD_QUALIFY; }
