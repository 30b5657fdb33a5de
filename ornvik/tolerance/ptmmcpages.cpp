/*
 * Fills, totals and stores the position tolerance of a point: one page serves points and slots in
 * a plane, Cartesian or polar, the other points in space. RefreshValues turns the stored rows into
 * field text and then calls UpdateTotalZone, which ends in ComputePosition, so the total and the
 * deviation follow the fields just loaded. StoreTolerances goes the other way and turns the field
 * text back into rows. Table access, precision and the shared fields come from CPositionTolPage.
 */
#include "ptmmcpages.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/buttonpicture.h"
#include "ornvik/ui/textformat.h"
#include "axistolpage.h"

IMPLEMENT_DYNCREATE(DefaultPtMMCPage, CPositionTolPage)
IMPLEMENT_DYNCREATE(Default3DPtMMCPage, CPositionTolPage)

namespace {
const CDialogTemplateRegistration kTemplate2D(
    PositionPageTemplate(DefaultPtMMCPage::IDD, "Tolerance - RFS", {2, false, true, "", nullptr}));
const CDialogTemplateRegistration kTemplate3D(
    PositionPageTemplate(Default3DPtMMCPage::IDD, "Tolerance - MMC / LMC / RFS", {3, false, false, "S", "RFS"}));
const CTolerancePageRegistration kRegistration2D(RUNTIME_CLASS(DefaultPtMMCPage));
const CTolerancePageRegistration kRegistration3D(RUNTIME_CLASS(Default3DPtMMCPage));

constexpr double kPi = 3.14159265358979323846;
constexpr int kPolarRadiusOutput = 13, kPolarAngleOutput = 16;
constexpr UINT kRfsPicture = 400;

const std::vector<TolFocusStep> kFocus2D = CyclicFocus({5457, 5464, 5448});
const std::vector<TolFocusStep> kFocus3D = CyclicFocus({5457, 5464, 5465, 5448});

// The system's format becomes RFS whenever a point's page is loaded.
void MakeSystemRfs() {
    // The formats are cleared first so that RFS is the one left set; in the other order the
    // clearing could take RFS away again.
    systemState.generalFlags.SetBits(Bitflags::ToleranceFormats, false);
    systemState.generalFlags.SetBits(Bitflags::RFS, true);
}
}  // namespace

DefaultPtMMCPage::DefaultPtMMCPage() : CPositionTolPage(IDD) {}

bool DefaultPtMMCPage::IsPointKind() const { return m_pFeature->kind == kKindPoint || m_pFeature->kind == kKindSlot; }

void DefaultPtMMCPage::RefreshValues() {
    if (!m_pFeature) return;
    ReloadTable();
    ComputePagePrecision();
    const ent_tp& f = *m_pFeature;
    m_bPolar = f.flags.TestBits(Bitflags::Polar);
    m_nMode = 2;
    // Other kinds still get their rows shown, but the system format is left alone and
    // ComputePosition reports a zero deviation for them.
    if (IsPointKind()) {
        MakeSystemRfs();
        ShowFeatureTolerance(true);
        ShowDatumBonus(PositionPlaneCode(f.plane), CurrentPcsSlot);
    }
    if (!m_bPolar) {
        ShowPlaneRows();
    } else {
        ShowPolarAngleRow();
        // ComputePosition parses the angle text with these flags, so they must be the ones the
        // text is written with just below.
        m_dwAngleFlags = f.flags.GetWord();
        if (const double* row = StoredRow('W')) {
            m_strNominal[1] = DegreesToDMSNumber(FormatString("%.*lf", AngleDecimals(), row[0]), &f.flags);
            // Angle limits are taken as stored, without a unit factor, unlike lengths.
            m_dPlus2 = row[1], m_dMinus2 = row[2];
        } else {
            const auto [plus, minus] = Defaults(TolDefaults::Angles);
            m_dPlus2 = plus, m_dMinus2 = minus;
        }
        m_dActual1 = f.GetOutputValue(kPolarRadiusOutput, false, false);
        m_dActual2 = f.GetOutputValue(kPolarAngleOutput, false, false);
    }
    // This must precede UpdateTotalZone, whose call of ComputePosition reads the first nominal.
    ShowRow1Nominal();
    UpdateTotalZone();
}

void DefaultPtMMCPage::UpdateTotalZone() {
    if (!m_pFeature) return;
    double total = Value(m_strFeatureTol);
    m_strBonus.Empty();
    m_strMethod.Empty();
    // A feature tolerance of 0.010 with a datum bonus of 0.004 gives a total of 0.014; with the
    // option off the total stays 0.010.
    if (m_bApplyDbt) {
        total += DatumBonus(CurrentPcsSlot);
        m_strMethod = AfxLoadString(kDbtText);
    }
    m_strTotal = Fixed(total);
    ComputePosition();
}

void DefaultPtMMCPage::ComputePosition() {
    double dx = 0.0, dy = 0.0;
    if (IsPointKind()) {
        if (m_bPolar) {
            const double thetaN = TextToAngle(m_strNominal[1].c_str(), &m_dwAngleFlags) * kPi / 180.0;
            const double rN = Value(m_strNominal[0]);
            const double thetaA = m_dActual2 * kPi / 180.0;
            // Both polar positions are turned into Cartesian ones and subtracted, nominal less
            // actual. A nominal of 10 at 0 degrees and an actual of 10 at 1 degree give dx 0.0015
            // and dy -0.1745.
            dx = rN * std::cos(thetaN) - m_dActual1 * std::cos(thetaA);
            dy = rN * std::sin(thetaN) - m_dActual1 * std::sin(thetaA);
        } else {
            CartesianDeviation(dx, dy);
        }
    }
    ShowDeviation(dx, dy);
}

void DefaultPtMMCPage::StoreTolerances() {
    if (!IsPointKind()) return;
    // Results are stored with the feature tolerance, whatever the rows hold.
    bool incomplete = false;
    const bool stored = StorePositionRows(incomplete);
    // Stored in a statement of its own: inside the condition below, || would skip the call once a
    // row had been stored.
    const bool feature = StoreOrRemove('F', m_strFeatureTol, 0.0, 0.0);
    StorePositionResults(feature, true);
    if (stored || feature) SetMaterialFormat(Bitflags::RFS);
}

const std::vector<TolFocusStep>* DefaultPtMMCPage::FocusOrder() const { return &kFocus2D; }

Default3DPtMMCPage::Default3DPtMMCPage() : CPositionTolPage(IDD) {}

void Default3DPtMMCPage::RefreshValues() {
    if (!m_pFeature) return;
    ReloadTable();
    ComputePagePrecision();
    const ent_tp& f = *m_pFeature;
    const double u = f.GetUnitFactor();
    m_nMode = 2;
    if (f.kind == kKindPoint) {
        MakeSystemRfs();
        ShowFeatureTolerance(true);
        ShowDatumBonus(PositionPlaneCode(f.plane), CurrentPcsSlot);
    }
    static const char kLetters[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i) {
        m_strLabel[i] = AfxLoadString(UINT(1039 + i));
        m_strActual[i] = f.FormatOutputValue(i, m_nPrecision, false, false, true);
        // Rows hold lengths without the display unit, so u converts them; an axis with no row
        // keeps the text it had.
        if (const double* row = StoredRow(kLetters[i])) m_strNominal[i] = Fixed(u * row[0]);
    }
    UpdateTotalZone();
}

void Default3DPtMMCPage::UpdateTotalZone() {
    if (!m_pFeature) return;
    m_strBonus.Empty();
    m_strMethod.Empty();
    // The total is the feature tolerance alone, as no bonus is added for a point in space.
    m_strTotal = Fixed(Value(m_strFeatureTol));
    ComputePosition();
}

void Default3DPtMMCPage::ComputePosition() {
    if (m_pFeature->kind != kKindPoint) return;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        double nominal = Value(m_strNominal[i]), actual = Value(m_strActual[i]);
        // Rounding comes before the subtraction, so the result matches the rounded figures and not
        // hidden digits.
        if (RoundingOn()) nominal = Rounded(nominal), actual = Rounded(actual);
        sum += (nominal - actual) * (nominal - actual);
    }
    // Twice the distance, as the zone is a diameter: deviations of 0.001, 0.002 and 0.002 lie
    // 0.003 away and show 0.006.
    m_strActualTol = Fixed(2.0 * std::sqrt(sum));
}

void Default3DPtMMCPage::StoreTolerances() {
    if (m_pFeature->kind != kKindPoint) return;
    const double u = m_pFeature->GetUnitFactor();
    static const char kLetters[3] = {'X', 'Y', 'Z'};
    bool stored = false, allNominals = true;
    for (int i = 0; i < 3; ++i) {
        // An axis keeps the plus and minus it has.
        const double* row = StoredRow(kLetters[i]);
        // Converted to display units like the nominal text beside them, so that one call gets
        // values in one unit.
        const double plus = row ? u * row[1] : 0.0, minus = row ? u * row[2] : 0.0;
        // If just Z is not stored, stored is true and allNominals false: the format still becomes
        // RFS, but no complete position is reported to StorePositionResults.
        if (StoreOrRemove(kLetters[i], m_strNominal[i], plus, minus)) stored = true;
        else allNominals = false;
    }
    const bool feature = StoreOrRemove('F', m_strFeatureTol, 0.0, 0.0);
    // Results only for a position the operator gave in full.
    StorePositionResults(feature && allNominals, false);
    if (stored || feature) SetMaterialFormat(Bitflags::RFS);
}

const std::vector<TolFocusStep>* Default3DPtMMCPage::FocusOrder() const { return &kFocus3D; }

BOOL Default3DPtMMCPage::OnInitDialog() {
    CPositionTolPage::OnInitDialog();
    m_rfsButton = std::make_unique<CBitmapButton>();
    AttachCircledLetter(*m_rfsButton, 5537, this, kRfsPicture, 30);
    return TRUE;
}
