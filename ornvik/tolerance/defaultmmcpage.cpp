/*
 * Works out the total position zone of a feature from its feature tolerance, the bonus earned by
 * the actual size and the datum bonus. RefreshValues loads the page texts from the stored table or
 * the defaults, and UpdateTotalZone recomputes everything that depends on them, ending with the
 * position deviation. Edits and mode clicks arrive in OnPageCommand, which has the handlers read
 * the controls, recompute and show the results. StoreTolerances writes the rows to the feature.
 * The mode index 0, 1 or 2 for MMC, LMC and RFS is shared by all these steps.
 */
#include "defaultmmcpage.h"
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/buttonpicture.h"
#include "ornvik/ui/textformat.h"
#include "axistolpage.h"

IMPLEMENT_DYNCREATE(DefaultMMCPage, CPositionTolPage)

namespace {
const CDialogTemplateRegistration kTemplate(
    PositionPageTemplate(DefaultMMCPage::IDD, "Tolerance - MMC / LMC / RFS", {2, true, true, "MLS", "MMC"}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultMMCPage));

constexpr double kPi = 3.14159265358979323846;
// This table, kModeBits and kPictures are all indexed by the mode number, so their entries must
// keep the same order.
constexpr UINT kModeWords[3] = {1393, 1394, 1395};
constexpr DWORD kModeBits[3] = {Bitflags::MMC, Bitflags::LMC, Bitflags::RFS};
constexpr UINT kPictures[3] = {397, 398, 400};
constexpr int kPictureSize = 30;

const std::vector<TolFocusStep> kFocus = CyclicFocus({5457, 5464, 5465, 5448});

bool HasSizeBlock(int kind) { return kind == kKindCircle || kind == kKindCylinder || kind == kKindCone; }

// The mode of the last of the MMC, LMC and RFS bits set; -1 for none.
int ModeOf(const Bitflags& flags) {
    int mode = -1;
    for (int m = 0; m < 3; ++m)
        if (flags.TestBits(kModeBits[m])) mode = m;
    return mode;
}
}  // namespace

DefaultMMCPage::DefaultMMCPage() : CPositionTolPage(IDD) {}

// A thread has a position but no size block, so it counts here while RefreshValues gives it no
// size row.
bool DefaultMMCPage::IsPositionKind() const {
    const int kind = m_pFeature->kind;
    return HasSizeBlock(kind) || kind == kKindThread;
}

void DefaultMMCPage::RefreshValues() {
    if (!m_pFeature) return;
    ReloadTable();
    ComputePagePrecision();
    const ent_tp& f = *m_pFeature;
    const double u = f.GetUnitFactor();
    const Bitflags& system = systemState.generalFlags;
    m_bPolar = f.flags.TestBits(Bitflags::Polar);
    if (HasSizeBlock(f.kind)) {
        m_bSizeFeature = true;
        // A starting value for when SetModeFromFlags finds no bit. The two can differ: with both
        // LMC and RFS set in the system this gives 1, but ModeOf takes the last bit and gives 2.
        m_nMode = system.TestBits(Bitflags::LMC) ? 1 : system.TestBits(Bitflags::RFS) ? 2 : 0;
        m_strSizeLabel = f.GetSizeCodeText();
        m_strSizeActual = f.FormatSize(m_nPrecision);
        m_strSizeActual.Trim();
        // A stored size row also decides where the mode comes from: the feature's own flags if
        // there is one, the system's if not.
        if (const double* row = StoredRow('R')) {
            m_strSizeNominal = Fixed(u * row[0]);
            m_strSizePlus = Fixed(u * row[1]);
            m_strSizeMinus = Fixed(u * row[2]);
            SetModeFromFlags(true);
        } else {
            const auto [plus, minus] = Defaults(TolDefaults::Diameters);
            m_strSizePlus = Fixed(u * plus);
            m_strSizeMinus = Fixed(u * minus);
            SetModeFromFlags(false);
        }
    } else {
        // Without a size there is no bonus to earn, so the mode is fixed at RFS.
        m_nMode = 2;
        m_bSizeFeature = false;
    }
    ShowFeatureTolerance(false);
    ShowDatumBonus(f.plane, std::int16_t(f.pcsSlot));
    if (!m_bPolar) {
        ShowPlaneRows();
    } else {
        ShowPolarAngleRow();
        // The Cartesian actuals of the plane, against which the polar nominal is resolved.
        int index1 = 0, index2 = 1;
        // Each pair follows its plane in cyclic order: outputs 0 and 1 by default, 2 and 0 for '4'
        // or 'C', 1 and 2 for '6' or 'B'. ComputePosition relies on this order when it assigns
        // sine and cosine.
        if (f.plane == '4' || f.plane == 'C') index1 = 2, index2 = 0;
        if (f.plane == '6' || f.plane == 'B') index1 = 1, index2 = 2;
        m_dActual1 = f.GetOutputValue(index1, true, false);
        m_dActual2 = f.GetOutputValue(index2, true, false);
        // Kept so that ComputePosition reads the angle text under the same format flags it was
        // written with here.
        m_dwAngleFlags = system.GetWord();
        if (const double* row = StoredRow('W')) {
            m_strNominal[1] = DegreesToDMSNumber(Fixed(row[0]), &system);
            m_dPlus2 = row[1], m_dMinus2 = row[2];
        } else {
            const auto [plus, minus] = Defaults(TolDefaults::Angles);
            m_dPlus2 = plus, m_dMinus2 = minus;
        }
    }
    ShowRow1Nominal();
    UpdateTotalZone();
}

void DefaultMMCPage::SetModeFromFlags(bool fromFeature) {
    const int mode = ModeOf(fromFeature ? m_pFeature->flags : systemState.generalFlags);
    // With no mode bit set, the mode chosen earlier stays.
    if (mode >= 0) m_nMode = mode;
    // The conditional applies to the whole "and", so the result is 1 only for a feature whose low
    // format byte is not zero. A tolFormat of 0x0100 gives 0.
    m_bApplyDbt = fromFeature && (m_pFeature->tolFormat & 0xFF) ? 1 : 0;
}

void DefaultMMCPage::UpdateTotalZone() {
    if (!m_pFeature) return;
    // Feature tolerance, size bonus and datum bonus simply add up: 0.5, 0.2 and 0.1 make a total
    // zone of 0.8.
    double total = Value(m_strFeatureTol);
    const int mode = std::clamp(m_nMode, 0, 2);
    m_strMaterialWord = AfxLoadString(kModeWords[mode]);
    CString method = m_strMaterialWord;
    // Under RFS the bonus field is left blank instead of showing a zero.
    if (mode == 2) {
        m_strBonus.Empty();
    } else {
        const double bonus = ComputeBonus();
        total += bonus;
        m_strBonus = Fixed(bonus);
    }
    if (m_bApplyDbt) {
        total += DatumBonus(std::int16_t(m_pFeature->pcsSlot));
        method += AfxLoadString(kDbtText);
    }
    m_strTotal = Fixed(total);
    m_strMethod = method;
    ComputePosition();
}

double DefaultMMCPage::ComputeBonus() const {
    if (!m_bSizeFeature || m_nMode == 2) return 0.0;
    const char mode = m_pFeature->GetSizeMode();
    const double a = Value(m_strSizeActual);
    const double nominal = Value(m_strSizeNominal);
    // The minus tolerance carries its own sign and is added: nominal 10 with +0.1 and -0.1 gives
    // limits 10.1 and 9.9.
    const double upper = nominal + Value(m_strSizePlus), lower = nominal + Value(m_strSizeMinus);
    // In size modes '4' and '8' the bonus counts twice, so a difference of 0.1 in size adds 0.2 to
    // the zone.
    const double k = mode == '4' || mode == '8' ? 2.0 : 1.0;
    const bool outside = mode == '6' || mode == '8';
    // A negative result is cut to zero, so the size can widen the zone but not narrow it.
    return std::max(0.0, k * MaterialBonus(outside, m_nMode == 1, a, lower, upper));
}

void DefaultMMCPage::ComputePosition() {
    double dx = 0.0, dy = 0.0;
    const int kind = m_pFeature->kind;
    // Other kinds skip the calculation and show a deviation of zero.
    if (kind == kKindPoint || IsPositionKind()) {
        if (m_bPolar) {
            const double theta = TextToAngle(m_strNominal[1].c_str(), &m_dwAngleFlags) * kPi / 180.0;
            const double r = Value(m_strNominal[0]);
            // Here the first actual is output 2 and the second output 0, so sine goes with the
            // first. Radius 10 at 90 degrees gives the nominal pair (10, 0), where the other
            // planes give (0, 10).
            if (m_pFeature->plane == '4' || m_pFeature->plane == 'C') {
                dx = r * std::sin(theta) - m_dActual1;
                dy = r * std::cos(theta) - m_dActual2;
            } else {
                dx = r * std::cos(theta) - m_dActual1;
                dy = r * std::sin(theta) - m_dActual2;
            }
        } else {
            CartesianDeviation(dx, dy);
        }
    }
    ShowDeviation(dx, dy);
}

void DefaultMMCPage::OnSizeLabelClicked() {
    if (!m_pFeature || (m_pFeature->kind != kKindCircle && m_pFeature->kind != kKindCylinder)) return;
    if (IsWindow()) UpdateData(TRUE);
    // All three texts are checked before the size form is switched, so one that is not a number
    // leaves the feature and the page as they were.
    for (const CString* text : {&m_strSizeNominal, &m_strSizePlus, &m_strSizeMinus})
        if (!text->IsEmpty() && !ReadsAsNumber(*text)) return;
    ent_tp& f = *m_pFeature;
    char& mode = f.kind == kKindCircle ? f.block.circle.sizeMode : f.block.cylinder.sizeMode;
    const double scale = SwitchSizeForm(mode);
    if (scale == 0.0) return;
    // The texts follow the new form by the returned scale: with a scale of 2, a nominal of 5
    // becomes 10. Empty fields stay empty.
    for (CString* text : {&m_strSizeNominal, &m_strSizePlus, &m_strSizeMinus})
        if (!text->IsEmpty()) *text = Fixed(Value(*text) * scale);
    // The converted row is stored at once, since the feature's size mode belongs with numbers in
    // the same form.
    StoreOrRemove('R', m_strSizeNominal, Value(m_strSizePlus), Value(m_strSizeMinus));
    // Only the size changes form: what was typed elsewhere on the page and the chosen mode stay.
    m_strSizeLabel = m_pFeature->GetSizeCodeText();
    m_strSizeActual = m_pFeature->FormatSize(m_nPrecision);
    m_strSizeActual.Trim();
    UpdateTotalZone();
    if (IsWindow()) UpdateData(FALSE);
}

void DefaultMMCPage::OnPlusUpdate() {
    UpdateData(TRUE);
    // Typing a plus tolerance overwrites the minus with its mirror, so 0.1 gives -0.100000. An
    // unequal minus therefore has to be typed after the plus.
    m_strSizeMinus = FormatString("%lf", -Value(m_strSizePlus));
    // Only the minus control is written, which leaves the field being typed in alone. Without
    // this, the next UpdateData(TRUE) would bring back the old minus.
    SetDlgItemText(kSizeMinus, m_strSizeMinus.c_str());
    UpdateTotalZone();
    ShowResults();
    SetModified(TRUE);
}

void DefaultMMCPage::SelectMode(int mode) {
    if (IsWindow()) UpdateData(TRUE);
    m_nMode = std::clamp(mode, 0, 2);
    // The system format changes on the click itself; the feature's format waits for
    // StoreTolerances.
    SetSystemFormat(kModeBits[m_nMode]);
    UpdateTotalZone();
    ShowResults();
}

void DefaultMMCPage::StoreTolerances() {
    if (!IsPositionKind()) return;
    bool stored = false, incomplete = false;
    if (m_bSizeFeature)
        stored |= StoreOrRemove('R', m_strSizeNominal, Value(m_strSizePlus), Value(m_strSizeMinus));
    if (StorePositionRows(incomplete)) stored = true;
    // A position without a stored feature tolerance counts as incomplete, which is passed on to
    // StorePositionResults.
    if (StoreOrRemove('F', m_strFeatureTol, 0.0, 0.0)) stored = true;
    else incomplete = true;
    StorePositionResults(!incomplete, true);
    // The feature's format is touched only if at least one row was stored.
    if (stored) SetMaterialFormat(kModeBits[std::clamp(m_nMode, 0, 2)]);
}

std::vector<CPositionTolPage::CheckedField> DefaultMMCPage::CheckedFields() const {
    std::vector<CheckedField> fields = CPositionTolPage::CheckedFields();
    if (!m_bSizeFeature) return fields;
    fields.push_back({kSizeNominal, &m_strSizeNominal, "nominal", m_strSizeLabel});
    // Plus and minus are stored with the nominal.
    if (m_strSizeNominal.IsEmpty()) return fields;
    fields.push_back({kSizePlus, &m_strSizePlus, "plus tolerance", m_strSizeLabel});
    fields.push_back({kSizeMinus, &m_strSizeMinus, "minus tolerance", m_strSizeLabel});
    return fields;
}

const std::vector<TolFocusStep>* DefaultMMCPage::FocusOrder() const { return &kFocus; }

BOOL DefaultMMCPage::OnInitDialog() {
    CPositionTolPage::OnInitDialog();
    const int ids[3] = {kSelectMmc, kSelectLmc, kSelectRfs};
    for (int i = 0; i < 3; ++i) {
        m_methodButtons[i] = std::make_unique<CBitmapButton>();
        AttachCircledLetter(*m_methodButtons[i], UINT(ids[i]), this, kPictures[i], kPictureSize);
    }
    return TRUE;
}

void DefaultMMCPage::DoDataExchange(CDataExchange* pDX) {
    const bool writing = !pDX->m_bSaveAndValidate;
    CPositionTolPage::DoDataExchange(pDX);
    // Filling an edit control sends EN_CHANGE. While this is set OnPageCommand swallows those
    // messages; otherwise it would read the half-filled dialog back into the members.
    if (writing) m_bExchanging = true;
    DDX_Text(pDX, kSizeLabelId, m_strSizeLabel);
    DDX_Text(pDX, kSizeActual, m_strSizeActual);
    DDX_Text(pDX, kSizeNominal, m_strSizeNominal);
    DDX_Text(pDX, kSizePlus, m_strSizePlus);
    DDX_Text(pDX, kSizeMinus, m_strSizeMinus);
    DDX_Text(pDX, kMaterialWord, m_strMaterialWord);
    if (writing) m_bExchanging = false;
}

void DefaultMMCPage::ShowResults() {
    CPositionTolPage::ShowResults();
    if (IsWindow()) SetDlgItemText(kMaterialWord, m_strMaterialWord.c_str());
}

bool DefaultMMCPage::OnPageCommand(int id, int code) {
    if (m_bExchanging) return true;
    if (code == EN_CHANGE && id == kSizePlus) {
        OnPlusUpdate();
        return true;
    }
    if (code == EN_CHANGE && (id == kSizeNominal || id == kSizeMinus)) {
        UpdateData(TRUE);
        UpdateTotalZone();
        ShowResults();
        SetModified(TRUE);
        return true;
    }
    if (code == STN_CLICKED && id == kSizeLabelId) {
        OnSizeLabelClicked();
        return true;
    }
    // The three button ids must stay consecutive in mode order, as the difference is the mode:
    // 5537 - 5535 = 2 selects RFS.
    if (code == BN_CLICKED && id >= kSelectMmc && id <= kSelectRfs) {
        SelectMode(id - kSelectMmc);
        return true;
    }
    return CPositionTolPage::OnPageCommand(id, code);
}
