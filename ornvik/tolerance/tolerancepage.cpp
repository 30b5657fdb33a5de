/*
 * Moves a feature's tolerances between its table, the row texts in m_rows and the page's controls.
 * SetFeature copies the opening tolerance list, reads the table and calls RefreshValues, which
 * fixes the precision, asks the derived page for its layout and formats the rows. DoDataExchange
 * carries m_rows to and from the controls, and SaveTolerances parses the texts back into the
 * feature, either when the page loses activation or in OnOK, as the flags say. The preset column
 * is shared program state, so a choice made on one page affects the decimals and defaults of the
 * others.
 */
#include "tolerancepage.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <QLineEdit>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "tolcodedlg.h"

IMPLEMENT_DYNAMIC(CTolerancePage, CPropertyPage)

namespace {
constexpr int kNumber = 5132;
constexpr int kDescription = 5488;
constexpr int kFirstPreset = 5434;
constexpr int kLastPreset = 5438;
}  // namespace

UINT SizeLabelId(char mode) {
    switch (mode) {
    case '2': return 1314;
    case '4': return 1312;
    case '6': return 1315;
    case '8': return 1313;
    default: return 0;
    }
}

// Changes the mode in place and returns the matching factor: '2' becomes '4' with 0.5, so a size
// of 3.0 becomes 1.5, and switching again gives '2' and 3.0. For another character the mode is
// untouched and the result is 0, which must be tested before multiplying.
double SwitchSizeForm(char& mode) {
    switch (mode) {
    case '2': mode = '4'; return 0.5;
    case '6': mode = '8'; return 0.5;
    case '4': mode = '2'; return 2.0;
    case '8': mode = '6'; return 2.0;
    default: return 0.0;
    }
}

// The values follow the member order of TolRowIds. There are only three entries although kMaxRows
// is larger, so a page with more rows has to override RowIds.
const TolRowIds CTolerancePage::kRowIds[3] = {
    {5303, 5456, 5457, 5458, 5459, 1000},
    {5304, 5460, 5464, 5469, 5470, 1001},
    {5305, 5461, 5465, 5471, 5472, 1002},
};

// Falls back to column 0 when the shared setting is out of range, which keeps the precision and
// default tables from being indexed outside their bounds.
int ToleranceColumn() { return toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0; }

// A value above the range also becomes 1, not 20: 25 decimals give 1.
int ClampDecimals(int decimals) { return decimals >= 1 && decimals <= 20 ? decimals : 1; }

UINT PolarAngleLabelId(char planeLetter) {
    switch (planeLetter) {
    case 'A': return 1202;
    case 'B': return 1204;
    case 'C': return 1203;
    default: return 0;
    }
}

// The end pointer has to reach the terminator, so 1.5mm is refused although strtod reads 1.5 from
// it. The finite test turns away inf, nan and overflowing input such as 1e999.
bool ReadsAsNumber(const CString& text) {
    CString t = text;
    t.Trim();
    if (t.IsEmpty()) return false;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

// For input from -180 to 180 one wrap is enough: 30 gives 60, and -135 gives 225, which becomes
// -135. With four decimals, a result of -0.00003 is set to 0 and so does not print as -0.0000.
double ZxAngleFromX(double zxAngle, int decimals) {
    double angle = 90.0 - zxAngle;
    if (angle > 180.0) angle -= 360.0;
    // A point on the X axis shows 0, not the rounding of the degree conversion as -0.
    if (std::fabs(angle) < 0.5 * std::pow(10.0, -ClampDecimals(decimals))) angle = 0.0;
    return angle;
}

CTolerancePage::CTolerancePage(UINT nIDTemplate, const TolPageFlags& flags)
    : CPropertyPage(nIDTemplate), m_flags(flags) {}

// The copy of the opening tolerances is taken before the page can change them. The table is read
// here because RefreshValues rereads it only when the page's flag asks for that. A null feature
// leaves the texts of the previous one in place.
void CTolerancePage::SetFeature(ent_tp* feature) {
    m_pFeature = feature;
    if (!m_pFeature) return;
    m_strNumber = FormatString("%d", m_pFeature->featureNumber);
    m_strDescription = m_pFeature->GetDescription(true, false, false, 0, false, false);
    KeepOpeningTolerances();
    ReloadTable();
    RefreshValues();
}

// Copies the records by value, so later changes to the feature's list cannot reach them.
// m_bHadTolerances tells a missing list from an empty one, which the copied vector alone could
// not.
void CTolerancePage::KeepOpeningTolerances() {
    m_openingTolerances.clear();
    m_bHadTolerances = m_pFeature->tolerances != nullptr;
    if (!m_bHadTolerances) return;
    for (POSITION pos = m_pFeature->tolerances->GetHeadPosition(); pos;)
        if (auto* t = static_cast<const tol_tp*>(m_pFeature->tolerances->GetNext(pos)))
            m_openingTolerances.push_back(*t);
}

void CTolerancePage::RestoreOpeningTolerances() {
    DeleteObList(&m_pFeature->tolerances, 'T');
    if (!m_bHadTolerances) return;
    m_pFeature->tolerances = new CObList;
    // The feature's list gets new heap copies while the page keeps its own, so the restore can be
    // repeated.
    for (const tol_tp& t : m_openingTolerances) m_pFeature->tolerances->AddTail(new tol_tp(t));
}

void CTolerancePage::ReloadTable() {
    if (m_pFeature) m_pFeature->GetToleranceTable(m_Tol);
}

void CTolerancePage::ComputePrecision() {
    // -1 means that the feature has no precision of its own. Any other value wins over the preset
    // column and over the metric or inch choice.
    int own = m_pFeature && m_pFeature->attributes ? m_pFeature->attributes->GetPrecision(-1) : -1;
    if (own != -1) {
        m_nPrecision = own;
        return;
    }
    bool metric = m_pFeature && m_pFeature->flags.TestBits(Bitflags::Metric);
    m_nPrecision = metric ? metricPrecision[ToleranceColumn()] : inchPrecision[ToleranceColumn()];
}

int CTolerancePage::LengthDecimals() const { return ClampDecimals(m_nPrecision); }

// Angles take their decimals from the preset column even when the feature has its own precision,
// which governs lengths only.
int CTolerancePage::AngleDecimals() const { return ClampDecimals(anglePrecision[ToleranceColumn()]); }

// The column's plus and minus keys of the defaults.
std::pair<double, double> CTolerancePage::Defaults(TolDefaults d) const {
    const DefaultTolerances& t = defaultTolerances[ToleranceColumn()];
    switch (d) {
    case TolDefaults::XAxis: return {t.plusX, t.minusX};
    case TolDefaults::YAxis: return {t.plusY, t.minusY};
    case TolDefaults::ZAxis: return {t.plusZ, t.minusZ};
    case TolDefaults::Diameters: return {t.plusDiameter, t.minusDiameter};
    case TolDefaults::Radial: return {t.plusRadial, t.minusRadial};
    case TolDefaults::Angles: return {t.plusAngle, t.minusAngle};
    case TolDefaults::None: break;
    }
    return {0.0, 0.0};
}

// The pointer leads into m_Tol, so a reload changes the values behind it. Columns 0, 1 and 2 are
// nominal, plus and minus; a nonzero column 3 marks a row that has a tolerance.
const double* CTolerancePage::TableRow(char letter) const {
    int row = ent_tp::ToleranceRow(letter);
    return row < 0 ? nullptr : m_Tol + row * kTolTableColumns;
}

void CTolerancePage::RefreshValues() {
    if (!m_pFeature) return;
    if (m_flags.reloadOnRefresh) ReloadTable();
    ComputePrecision();
    // Reset before GetLayout runs, so a value set there is not lost.
    m_bPolar = false;
    std::vector<TolLayoutRow> rows;
    m_bNoLayout = !GetLayout(rows);
    if (m_bNoLayout) {
        for (TolRowText& r : m_rows) r = TolRowText();
        RefuseLayout();
        return;
    }
    // Rows beyond the layout are filled from an empty entry. Its zero letter clears the old texts
    // and makes StoreRow skip the row.
    for (int i = 0; i < RowCount(); ++i) ShowRow(i, i < int(rows.size()) ? rows[size_t(i)] : TolLayoutRow());
}

// Does nothing until the page has a window. SetFeature may run before that, which is why
// OnInitDialog calls this again.
void CTolerancePage::RefuseLayout() {
    if (m_bNoLayout && IsWindow()) EndDialog(IDCANCEL);
}

// Negative codes belong to the derived page and give an empty text here, so a page that uses them
// has to override this.
CString CTolerancePage::FormatActual(const TolLayoutRow& row) {
    if (row.actual < 0) return CString();
    if (row.angle) return m_pFeature->FormatOutputValue(row.actual, m_nPrecision, false, true, false);
    return m_pFeature->FormatOutputValue(row.actual, m_nPrecision, false, false, true);
}

void CTolerancePage::ShowRow(int index, const TolLayoutRow& entry) {
    TolRowText& r = m_rows[index];
    r.letter = entry.letter;
    r.angle = entry.angle;
    r.hideLimits = !entry.limits;
    r.lengthDecimals = entry.angle && entry.lengthDecimals;
    r.labelId = entry.label == kSizeLabel ? SizeLabelId(m_pFeature->GetSizeMode()) : entry.label;
    r.label = entry.label == kSizeLabel ? m_pFeature->GetSizeCodeText() : LoadResString(entry.label);
    if (!entry.letter) {
        r.actual = r.nominal = r.plus = r.minus = CString();
        return;
    }
    r.actual = FormatActual(entry);
    const double* row = TableRow(entry.letter);
    double uf = m_pFeature->GetUnitFactor();
    int lengthDecimals = LengthDecimals();
    int angleDecimals = r.lengthDecimals ? lengthDecimals : AngleDecimals();
    if (row && row[3] != 0.0) {
        if (entry.angle) {
            // The flag word is kept because it governs how the text is read back. In D.MMSS form
            // 30.5 degrees is 30.30, so reading it under other flags would give a different angle.
            r.shownFlags = m_pFeature->flags.GetWord();
            const Bitflags* flags = &m_pFeature->flags;
            r.nominal = DegreesToDMSNumber(FormatString("%.*lf", angleDecimals, row[0]), flags);
            r.plus = DegreesToDMSNumber(FormatString("%.*lf", angleDecimals, row[1]), flags);
            r.minus = DegreesToDMSNumber(FormatString("%.*lf", angleDecimals, row[2]), flags);
        } else {
            r.nominal = FormatString("%.*lf", lengthDecimals, row[0] * uf);
            r.plus = FormatString("%.*lf", lengthDecimals, row[1] * uf);
            r.minus = FormatString("%.*lf", lengthDecimals, row[2] * uf);
        }
        return;
    }
    // Without a stored tolerance a nominal already typed can stay, while plus and minus are always
    // replaced by the column's defaults.
    if (entry.clearNominal) r.nominal = CString();
    const auto [plus, minus] = Defaults(entry.defaults);
    if (entry.angle) {
        // Default angles are written with the system's flags instead of the feature's, so the kept
        // flag word has to change with them.
        r.shownFlags = systemState.generalFlags.GetWord();
        const Bitflags* flags = &systemState.generalFlags;
        r.plus = DegreesToDMSNumber(FormatString("%.*lf", angleDecimals, plus), flags);
        r.minus = DegreesToDMSNumber(FormatString("%.*lf", angleDecimals, minus), flags);
    } else {
        r.plus = FormatString("%.*lf", lengthDecimals, plus * uf);
        r.minus = FormatString("%.*lf", lengthDecimals, minus * uf);
    }
}

// The nominal decides whether a row exists: when it is empty the tolerance is removed, even if
// default limits are still shown beside it.
void CTolerancePage::StoreRow(int index) {
    const TolRowText& r = m_rows[index];
    if (!r.letter || !m_pFeature) return;
    if (r.nominal.IsEmpty()) {
        m_pFeature->RemoveTolerance(r.letter);
        return;
    }
    auto read = [&](const CString& text) {
        return r.angle ? TextToAngle(text.c_str(), &r.shownFlags) : std::atof(text.c_str());
    };
    m_pFeature->SetTolerance(r.letter, read(r.nominal), read(r.plus), read(r.minus), 1, false);
}

std::vector<int> CTolerancePage::StoreOrder() const {
    std::vector<int> order;
    for (int i = 0; i < RowCount(); ++i) order.push_back(i);
    return order;
}

// The competing bits are cleared before Bilateral is set, so it is left as the single format. The
// feature must not be null here; SaveTolerances tests that first.
void CTolerancePage::SetBilateralFormat(bool system) {
    const DWORD others = Bitflags::RFS | Bitflags::LMC | Bitflags::MMC;
    m_pFeature->flags.SetBits(others, false);
    m_pFeature->flags.SetBits(Bitflags::Bilateral, true);
    if (!system) return;
    systemState.generalFlags.SetBits(others, false);
    systemState.generalFlags.SetBits(Bitflags::Bilateral, true);
}

void CTolerancePage::SaveTolerances() {
    // TakeTexts comes last because it reads the controls. One bad field stops the whole save, so
    // rows are never stored in part because of a bad number.
    if (!m_pFeature || m_bNoLayout || !TakeTexts()) return;
    // This may change the feature's flags before the rows are parsed. The angle texts still read
    // correctly because StoreRow uses the flag word kept in each row.
    if (m_flags.setsFormat) SetBilateralFormat();
    for (int i : StoreOrder()) StoreRow(i);
}

// Acts on the first typed character only: with an actual of -12.5, typing 1 gives -1. That text
// has length 2, so the change caused by writing it back does not add a second sign.
bool CTolerancePage::ApplyNominalSign(CString& nominal, const CString& actual) {
    if (nominal.GetLength() != 1 || nominal[0] == '+' || nominal[0] == '-') return false;
    if (std::atof(actual.c_str()) >= 0.0) return false;
    nominal = CString("-") + nominal;
    return true;
}

CString CTolerancePage::MirrorPlus(const CString& plus, bool angle) const {
    return FormatString("%.*lf", angle ? AngleDecimals() : LengthDecimals(), -std::atof(plus.c_str()));
}

bool CTolerancePage::FindBadNumber(int& row, int& field, int onlyRow) const {
    for (int i = 0; i < RowCount(); ++i) {
        if (onlyRow != -1 && i != onlyRow) continue;
        const TolRowText& r = m_rows[i];
        // An empty nominal removes the row, whatever plus and minus say.
        if (!r.letter || r.nominal.IsEmpty()) continue;
        const CString* texts[3] = {&r.nominal, &r.plus, &r.minus};
        for (int k = 0; k < 3; ++k) {
            // Only plus and minus may be empty at this point, as a row with an empty nominal has
            // already been passed over.
            if (k > 0 && texts[k]->IsEmpty()) continue;
            if (ReadsAsNumber(*texts[k])) continue;
            row = i;
            field = k;
            return true;
        }
    }
    return false;
}

bool CTolerancePage::TakeTexts() {
    if (IsWindow()) UpdateData(TRUE);
    int row = 0, field = 0;
    return !FindBadNumber(row, field);
}

// Looks at m_rows and does not read the controls itself, so the texts must have been exchanged
// before the call.
bool CTolerancePage::RefuseBadNumber(int onlyRow) {
    int row = 0, field = 0;
    if (!FindBadNumber(row, field, onlyRow)) return false;
    static const char* const kFields[3] = {"nominal", "plus tolerance", "minus tolerance"};
    CString label = m_rows[row].label;
    label.Trim();
    AfxMessageBox(AfxFormatStringId(kNotANumber, kFields[field], label.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
    const TolRowIds& ids = RowIds(row);
    const int id = field == 0 ? ids.nominal : field == 1 ? ids.plus : ids.minus;
    if (CWnd* control = IsWindow() ? GetDlgItem(id) : nullptr) GotoDlgCtrl(control);
    return true;
}

void CTolerancePage::EnablePresetButtons(BOOL enable) {
    for (int id = kFirstPreset; id <= kLastPreset; ++id)
        if (CWnd* b = GetDlgItem(id)) b->EnableWindow(enable);
}

void CTolerancePage::ShowLimitButtons() {
    // An id of 0 means that the row has no such button and is never looked up. hideLimits comes
    // from ShowRow, so the rows must be refreshed first.
    for (int i = 0; i < RowCount(); ++i)
        if (CWnd* b = RowIds(i).limits ? GetDlgItem(RowIds(i).limits) : nullptr)
            b->ShowWindow(m_rows[i].hideLimits ? SW_HIDE : SW_SHOW);
}

void CTolerancePage::RegisterHotKeys() {
    RegisterHotKey(this, kHotKeyUp, 0, VK_UP);
    RegisterHotKey(this, kHotKeyDown, 0, VK_DOWN);
}

void CTolerancePage::UnregisterHotKeys() {
    UnregisterHotKey(this, kHotKeyUp);
    UnregisterHotKey(this, kHotKeyDown);
}

void CTolerancePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kNumber, m_strNumber);
    DDX_Text(pDX, DescriptionId(), m_strDescription);
    for (int i = 0; i < RowCount(); ++i) {
        const TolRowIds& ids = RowIds(i);
        TolRowText& r = m_rows[i];
        DDX_Text(pDX, ids.label, r.label);
        DDX_Text(pDX, ids.actual, r.actual);
        DDX_Text(pDX, ids.nominal, r.nominal);
        // A page may lack the plus or minus control, and the exchange is then skipped so that the
        // row keeps its text.
        if (GetDlgItem(ids.plus)) DDX_Text(pDX, ids.plus, r.plus);
        if (GetDlgItem(ids.minus)) DDX_Text(pDX, ids.minus, r.minus);
    }
    // The presets are the program's one tolerance column.
    int column = ToleranceColumn();
    // The exchange works on a local copy. With no button checked, DDX_Radio gives -1, which the
    // range test below keeps out of the shared setting.
    DDX_Radio(pDX, kFirstPreset, column);
    if (pDX->m_bSaveAndValidate && column >= 0 && column < kToleranceColumns) toleranceColumn = column;
}

BOOL CTolerancePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_flags.ownInitDialog) {
        bool ownPrecision = m_pFeature && m_pFeature->attributes && m_pFeature->attributes->GetPrecision(-1) != -1;
        EnablePresetButtons(!ownPrecision);
    }
    RefuseLayout();
    return TRUE;
}

BOOL CTolerancePage::OnSetActive() {
    BOOL result = CPropertyPage::OnSetActive();
    if (m_flags.hotKeys) RegisterHotKeys();
    // The rows are recomputed before they are shown, and the limits buttons come after both
    // because their visibility depends on the new layout.
    if (m_flags.refreshOnSetActive) {
        RefreshValues();
        UpdateData(FALSE);
    }
    if (m_flags.limitsOnSetActive) ShowLimitButtons();
    return result;
}

BOOL CTolerancePage::OnKillActive() {
    BOOL result = CPropertyPage::OnKillActive();
    // The page is not left while a field to be stored is no number.
    if (result && RefuseBadNumber()) return FALSE;
    if (m_flags.hotKeys) UnregisterHotKeys();
    if (m_flags.storeOnKillActive) SaveTolerances();
    return result;
}

void CTolerancePage::OnOK() {
    // The complement of the store in OnKillActive: the flag picks one of the two places, so a page
    // does not save in both.
    if (!m_flags.storeOnKillActive) SaveTolerances();
}

void CTolerancePage::OnCancel() {
    // Any answer but OK returns before the feature is touched.
    if (AfxMessageBox(kClearQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    if (m_pFeature) RestoreOpeningTolerances();
    RefreshValues();
    if (m_flags.hotKeys) UnregisterHotKeys();
}

// The first exchange takes over the new column and any typed nominal, the refresh recomputes the
// rows with it, and the second exchange shows them. Rows that have a tolerance are rewritten from
// the table.
void CTolerancePage::OnPresetClicked() {
    UpdateData(TRUE);
    RefreshValues();
    UpdateData(FALSE);
}

void CTolerancePage::OnProcessLimits(int row) {
    // Brings typed but unsaved texts into m_rows, so the dialog works from what the user sees.
    UpdateData(TRUE);
    const TolRowText& r = m_rows[row];
    RunLimitsDialog(r.labelId, LimitsAngle(), false, r.actual, r.nominal, r.plus, r.minus);
}

// Hands the row over as shown texts, with the label's string id as the key for its zones. The
// result of DoModal is not needed, since the dialog's OnOK writes straight to the feature's
// attributes.
void CTolerancePage::RunLimitsDialog(UINT characteristic, bool angle, bool oneSided, const CString& actual,
                                     const CString& nominal, const CString& plus, const CString& minus) {
    CTolCodeDlg dlg;
    dlg.m_nPrecision = m_nPrecision;
    dlg.m_bAngle = angle;
    dlg.m_bOneSided = oneSided;
    dlg.m_nCharacteristic = characteristic;
    dlg.m_strActual = actual;
    dlg.m_strNominal = nominal;
    dlg.m_strPlus = plus;
    dlg.m_strMinus = minus;
    dlg.m_pFeature = m_pFeature;
    dlg.DoModal();
}

void CTolerancePage::OnNominalUpdate(int nominalId, int actualId) {
    CString nominal, actual;
    GetDlgItemText(nominalId, nominal);
    GetDlgItemText(actualId, actual);
    if (ApplyNominalSign(nominal, actual)) {
        SetDlgItemText(nominalId, nominal.c_str());
        // Puts the cursor behind the last character, so typing goes on after the inserted sign and
        // digit.
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(nominalId)->GetSafeHwnd()))
            edit->setCursorPosition(nominal.GetLength());
    }
    SetModified(TRUE);
}

// Each change of plus overwrites the minus field, so an uneven minus limit has to be typed after
// the plus. A plus of 0.01 at four decimals gives -0.0100.
void CTolerancePage::OnPlusUpdate(int plusId, int minusId, bool angle) {
    CString plus;
    GetDlgItemText(plusId, plus);
    SetDlgItemText(minusId, MirrorPlus(plus, angle).c_str());
    SetModified(TRUE);
}

LRESULT CTolerancePage::OnHotKey(WPARAM id, LPARAM lParam) {
    // The high word of a WM_HOTKEY lParam is the virtual key; both it and the id must match before
    // the key counts.
    bool up = id == WPARAM(kHotKeyUp) && HIWORD(DWORD_PTR(lParam)) == VK_UP;
    bool down = id == WPARAM(kHotKeyDown) && HIWORD(DWORD_PTR(lParam)) == VK_DOWN;
    const std::vector<TolFocusStep>* order = FocusOrder();
    CWnd* focus = CWnd::GetFocus();
    // The focus has to be on a control inside this page, so the arrow keys do nothing while it is
    // elsewhere.
    if ((!up && !down) || !order || !focus || !focus->GetSafeHwnd() || !GetSafeHwnd()->isAncestorOf(focus->GetSafeHwnd()))
        return 1;
    int from = focus->GetDlgCtrlID();
    for (const TolFocusStep& step : *order) {
        if (step.from != from) continue;
        if (CWnd* target = GetDlgItem(up ? step.up : step.down)) GotoDlgCtrl(target);
        break;
    }
    return 1;
}

bool CTolerancePage::OnPageCommand(int, int) { return false; }

int CTolerancePage::DescriptionId() const { return kDescription; }

BOOL CTolerancePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    // The derived page is asked first and can take over any command before the shared handling
    // sees it.
    if (OnPageCommand(id, code)) return TRUE;
    if (code == BN_CLICKED && id >= kFirstPreset && id <= kLastPreset) {
        OnPresetClicked();
        return TRUE;
    }
    for (int i = 0; i < RowCount(); ++i) {
        const TolRowIds& ids = RowIds(i);
        if (code == BN_CLICKED && id == ids.limits) {
            OnProcessLimits(i);
            return TRUE;
        }
        if (code != EN_CHANGE) continue;
        if (id == ids.nominal) {
            OnNominalUpdate(ids.nominal, ids.actual);
            return TRUE;
        }
        if (id == ids.plus) {
            // An angle row marked lengthDecimals is mirrored with the length decimals, the same
            // choice ShowRow makes when it formats the limits.
            OnPlusUpdate(ids.plus, ids.minus, m_rows[i].angle && !m_rows[i].lengthDecimals);
            return TRUE;
        }
        // A change of minus is not mirrored back to plus; it only marks the page as modified.
        if (id == ids.minus) {
            SetModified(TRUE);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CTolerancePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) return OnHotKey(wParam, lParam);
    return CPropertyPage::WindowProc(message, wParam, lParam);
}
