/*
 * Decides which characteristics a feature can have, builds the wizard pages a choice needs and
 * starts the evaluation. The pages call the setters of COrnTolWizard, which keep characteristic,
 * reference mode, datum, axis and angle plane consistent by resetting what a new choice makes
 * invalid; GetCharacteristicMask then tells the first page what to enable. The datum is either a
 * feature fetched from the host or a temporary one that the wizard owns, built from a PCS axis.
 * Evaluate passes the resulting state to the part.
 */
#include "ornvik/tolerance/orntolwizard.h"
#include <cassert>
#include "framework/core/stringtable.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/tolerance/angularitypages.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/orntolpages.h"
#include "ornvik/tolerance/tolerancepart.h"

IMPLEMENT_DYNAMIC(COrnTolWizardPage, CPropertyPage)
IMPLEMENT_DYNAMIC(COrnTolWizard, CPropertySheet)

namespace {
constexpr UINT IDS_ANGULARITY = 1110, IDS_PARALLELISM = 1111, IDS_PERPENDICULARITY = 1112;

// Characteristic 1 is bit 0, and 5, angularity, gives 16. The argument must be at least 1, since
// zero would shift by -1.
constexpr DWORD Bit(int characteristic) { return DWORD(1) << (characteristic - 1); }

bool IsOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (*set == c) return true;
    return false;
}

bool IsAxisKind(int kind) { return kind == kKindCylinder || kind == kKindCone; }
bool IsSurfaceKind(int kind) { return kind == kKindPlane || IsAxisKind(kind); }
bool IsRoundKind(int kind) { return kind == kKindCircle || kind == kKindThread; }

// Example: a plane gets flatness 2, angularity 16, perpendicularity 32 and parallelism 64,
// together 114.
DWORD MaskAgainstPcs(const ent_tp& f) {
    switch (f.kind) {
    case kKindPoint: return IsOneOf(f.plane, "2456ABCD") ? Bit(kTolConcentricity) : 0;
    case kKindLine: return Bit(kTolStraightness) | Bit(kTolAngularity) | Bit(kTolPerpendicularity) | Bit(kTolParallelism);
    case kKindCircle:
    case kKindThread: return Bit(kTolCircularity) | Bit(kTolConcentricity);
    case kKindPlane: return Bit(kTolFlatness) | Bit(kTolAngularity) | Bit(kTolPerpendicularity) | Bit(kTolParallelism);
    case kKindCylinder:
        return Bit(kTolCylindricity) | Bit(kTolAngularity) | Bit(kTolPerpendicularity) | Bit(kTolParallelism) |
               Bit(kTolConcentricity);
    case kKindCone:
        return Bit(kTolAngularity) | Bit(kTolPerpendicularity) | Bit(kTolParallelism) | Bit(kTolConcentricity);
    case kKindSphere: return Bit(kTolCircularity);
    default: return 0;
    }
}

// Form characteristics and angularity are never offered against a feature. Lines and round
// features must also share the datum's PCS slot; surfaces and spheres are not tested for it. A
// cylinder against a cylinder with another plane character keeps perpendicularity and parallelism
// but loses concentricity.
DWORD MaskAgainstFeature(const ent_tp& f, const ent_tp& d) {
    const bool samePlane = f.plane == d.plane, sameSlot = f.pcsSlot == d.pcsSlot;
    const DWORD orientation = Bit(kTolPerpendicularity) | Bit(kTolParallelism);
    if (f.kind == kKindLine) return d.kind == kKindLine && sameSlot && samePlane ? orientation : 0;
    if (IsRoundKind(f.kind)) {
        const bool centred = d.kind == kKindPoint || IsRoundKind(d.kind) || d.kind == kKindLine || IsAxisKind(d.kind);
        return sameSlot && centred && samePlane ? Bit(kTolConcentricity) : 0;
    }
    if (IsSurfaceKind(f.kind)) {
        if (d.kind == kKindCircle) return samePlane ? Bit(kTolConcentricity) : 0;
        if (IsAxisKind(d.kind)) return orientation | (samePlane ? Bit(kTolConcentricity) : 0);
        if (d.kind == kKindPlane) return orientation;
        return 0;
    }
    if (f.kind == kKindSphere)
        return IsRoundKind(d.kind) || d.kind == kKindSphere ? Bit(kTolConcentricity) : 0;
    return 0;
}

// -1 covers both a missing feature and a kind without rules here; it matches none of the kinds
// that RebuildPages and Evaluate test for.
int KindOfFeature(const ent_tp* f) {
    if (!f) return -1;
    switch (f->kind) {
    case kKindPoint: case kKindLine: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone:
    case kKindSphere: case kKindThread: return f->kind;
    default: return -1;
    }
}

// The program's feature of the number that may serve as a datum.
ent_tp* FindDatumFeatureByNumber(CFeatureHost& host, int number) {
    const MainObject* program = host.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return nullptr;
    ent_tp* found = program->FindFeatureByNumber(number);
    return found && found->IsGdtCandidate(false) ? found : nullptr;
}
}  // namespace

// Guards the pages' atoi and atof calls, which would quietly take part of a bad text. "-3.5" and
// ".5" pass; an empty text, "-", "5-", "+5" and "1e3" fail.
bool IsNumberText(const CString& text) {
    int points = 0, minus = 0, digits = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else if (c == '-' && i == 0) ++minus;
        else return false;
    }
    return digits > 0 && points <= 1 && minus <= 1;
}

// With no feature, or with a feature reference that has no datum yet, the mask is returned as
// constructed.
CTolWizardFlags GetTolCharacteristicMask(int referenceMode, const ent_tp* feature, const ent_tp* datum) {
    CTolWizardFlags mask;
    if (!feature) return mask;
    if (referenceMode == kRefPcs) mask.SetWord(MaskAgainstPcs(*feature));
    else if (datum) mask.SetWord(MaskAgainstFeature(*feature, *datum));
    return mask;
}

COrnTolWizardPage::COrnTolWizardPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate, IDS_CAPTION), m_strTitle(AfxLoadString(IDS_CAPTION)) {}

COrnTolWizardPage::~COrnTolWizardPage() = default;

// A wizard shows the active page's title as its caption.
BOOL COrnTolWizardPage::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetTitle(m_strTitle.c_str());
    return CPropertyPage::OnSetActive();
}

// Null when the page has no sheet or sits in one of another class; the IsKindOf test is what makes
// the static_cast valid.
COrnTolWizard* COrnTolWizardPage::GetWizard() const {
    CPropertySheet* sheet = GetParentSheet();
    return sheet && sheet->IsKindOf(RUNTIME_CLASS(COrnTolWizard)) ? static_cast<COrnTolWizard*>(sheet) : nullptr;
}

void COrnTolWizardPage::SetWizardButtons(DWORD flags) {
    if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(flags);
}

COrnTolWizard::COrnTolWizard(CTolerancePart& part, CFeatureHost& host, CWnd* pParent)
    : CPropertySheet(COrnTolWizardPage::IDS_CAPTION, pParent), m_part(part), m_host(host),
      m_pFirstPage(std::make_unique<COrnTolPage>()) {
    AddPage(m_pFirstPage.get());
    SetWizardMode();
    // -1 fetches the feature to be toleranced and -2 the one before it, with the same call that
    // SetReferenceMode uses for the last-feature datum.
    m_pFeature = ::GetFeature(host, -1, true, false);
    m_bHasPrevious = ::GetFeature(host, -2, true, false) != nullptr;
    m_nFeatureKind = KindOfFeature(m_pFeature);
}

COrnTolWizard::~COrnTolWizard() {
    // The pages go before the sheet's window does.
    while (GetPageCount() > 1) RemovePage(GetPageCount() - 1);
}

CTolWizardFlags COrnTolWizard::GetCharacteristicMask() const {
    return GetTolCharacteristicMask(m_nReferenceMode, m_pFeature, m_pDatum);
}

// A zero code or a missing feature gives no datum. The reset destroys the former object, so
// m_pDatum must be pointed at the new one straight away.
void COrnTolWizard::BuildTemporaryDatum(int code) {
    m_pTemporaryDatum.reset(code && m_pFeature ? MakeDatumFromPcsAxis(code, std::int16_t(m_pFeature->pcsSlot))
                                               : nullptr);
    m_pDatum = m_pTemporaryDatum.get();
}

void COrnTolWizard::ClearTemporaryDatum() {
    // Asked before the reset, or m_pDatum would be left pointing at a destroyed object.
    if (OwnsDatum()) m_pDatum = nullptr;
    m_pTemporaryDatum.reset();
}

void COrnTolWizard::SetCharacteristic(int characteristic) {
    assert(characteristic >= kTolNone && characteristic <= kTolConcentricity);
    m_nCharacteristic = characteristic;
    if (characteristic >= kTolAngularity && characteristic <= kTolParallelism) RebuildPages();
    // Straightness to cylindricity are evaluated from the feature alone, so a feature reference is
    // given up for the PCS.
    if (characteristic >= kTolStraightness && characteristic <= kTolCylindricity && m_nReferenceMode != kRefPcs) {
        m_nReferenceMode = kRefPcs;
        m_pDatum = m_pTemporaryDatum.get();
    }
    // Concentricity against the PCS uses its origin, so no page is needed to choose an axis. Other
    // characteristics start without an axis; against a feature this leaves the datum untouched.
    if (characteristic == kTolConcentricity && m_nReferenceMode == kRefPcs) SetDatumAxis(kDatumOrigin);
    else if (characteristic != kTolConcentricity) SetDatumAxis(kDatumNone);
    m_nAngleDatumType = 0;
}

void COrnTolWizard::SetReferenceMode(int mode) {
    // The temporary datum serves PCS mode only, so it goes when that mode is left. RebuildPages
    // must wait until the new mode is stored, because it adds the reference page only for the PCS.
    if (m_nReferenceMode == kRefPcs && mode != kRefPcs) ClearTemporaryDatum();
    m_nReferenceMode = mode;
    if (m_nCharacteristic >= kTolAngularity && m_nCharacteristic <= kTolParallelism) RebuildPages();
    if (m_nCharacteristic >= kTolStraightness && m_nCharacteristic <= kTolCylindricity && mode != kRefPcs)
        m_nCharacteristic = kTolNone;
    if (mode == kRefLastFeature) {
        m_pDatum = ::GetFeature(m_host, -2, true, false);
    } else if (mode == kRefByNumber) {
        m_pDatum = nullptr;
    } else if (m_nCharacteristic == kTolConcentricity) {
        if (!m_pTemporaryDatum || m_nDatumAxis != kDatumOrigin) BuildTemporaryDatum(kDatumOrigin);
        m_nDatumAxis = kDatumOrigin;
        m_pDatum = m_pTemporaryDatum.get();
    } else {
        m_pDatum = m_pTemporaryDatum.get();
    }
    if (m_nCharacteristic != kTolConcentricity) SetDatumAxis(kDatumNone);
}

void COrnTolWizard::SetDatumAxis(int code) {
    // Also rebuilds for an unchanged code when m_pDatum is not the temporary datum. Against a
    // feature the code is merely recorded and the datum kept.
    if (m_nReferenceMode == kRefPcs && (code != m_nDatumAxis || m_pDatum != m_pTemporaryDatum.get()))
        BuildTemporaryDatum(code);
    m_nDatumAxis = code;
    m_nAngleDatumType = 0;
}

void COrnTolWizard::SetDatumByNumber(int number) {
    if (m_nReferenceMode != kRefByNumber) return;
    ent_tp* found = number < 0 ? nullptr : FindDatumFeatureByNumber(m_host, number);
    // A feature cannot be its own datum.
    m_pDatum = found == m_pFeature ? nullptr : found;
}

void COrnTolWizard::SetAngleDatumType(int code) {
    m_nAngleDatumType = code == kDatumPlaneXY || code == kDatumPlaneYZ || code == kDatumPlaneZX ? code : 0;
}

// Runs from the first page's handlers, so page 0 stays while the rest are replaced. The sheet is
// given plain pointers to pages the wizard owns, so they must leave the sheet before their owners
// are reset. Angles and lengths entered earlier are lost.
void COrnTolWizard::RebuildPages() {
    m_dNominalAngle1 = m_dNominalAngle2 = m_dRefLength = m_dRefWidth = 0.0;
    while (GetPageCount() > 1) RemovePage(GetPageCount() - 1);
    m_pRefPage.reset();
    m_pAngRefPage.reset();
    m_pLinePage.reset();
    m_pPlanePage.reset();
    m_pCylPage.reset();
    m_pLengthPage.reset();

    // The pages are collected first because each title needs the total. Angularity of a line
    // against the PCS gives three, numbered 1 of 3 to 3 of 3; the first page is not counted.
    std::vector<COrnTolWizardPage*> added;
    auto add = [&](auto& owner, auto* page) {
        owner.reset(page);
        added.push_back(page);
    };
    const int kind = m_nFeatureKind;
    if (m_nReferenceMode == kRefPcs) {
        add(m_pRefPage, new COrnTolRefPage);
        if (m_nCharacteristic == kTolAngularity && kind == kKindLine) add(m_pAngRefPage, new COrnTolAngRefPage);
    }
    UINT name = 0;
    if (m_nCharacteristic == kTolAngularity) {
        name = IDS_ANGULARITY;
        if (kind == kKindLine) add(m_pLinePage, new CAngularityLinePage);
        else if (kind == kKindPlane) add(m_pPlanePage, new CAngularityPlanePage);
        else if (IsAxisKind(kind)) add(m_pCylPage, new CAngularityCylPage);
        else assert(!"angularity of a kind without a page");
    } else {
        name = m_nCharacteristic == kTolParallelism ? IDS_PARALLELISM : IDS_PERPENDICULARITY;
        if (kind == kKindLine || IsAxisKind(kind)) add(m_pLengthPage, new CParPerPage);
    }
    const int count = int(added.size());
    for (int i = 0; i < count; ++i) {
        added[size_t(i)]->SetTitle(AfxLoadString(name) + " - " + FormatString(" Step %d of %d", i + 1, count));
        AddPage(added[size_t(i)]);
    }
}

// Angularity takes the axis code, while perpendicularity, parallelism and concentricity take the
// datum itself. For a plane's perpendicularity or parallelism m_dRefLength is still the 0.0 set by
// RebuildPages, as no length page is added.
void COrnTolWizard::Evaluate() {
    ent_tp* f = m_pFeature;
    const int kind = m_nFeatureKind;
    switch (m_nCharacteristic) {
    case kTolStraightness: return m_part.EvalStraightnessStep(f);
    case kTolFlatness: return m_part.EvalFlatnessStep(f);
    case kTolCircularity: return m_part.EvalCircularityStep(f);
    case kTolCylindricity: return m_part.EvalCylindricityStep(f);
    case kTolAngularity:
        if (kind == kKindLine)
            return m_part.EvalAngularityToLineStep(f, m_nDatumAxis, m_nAngleDatumType, m_dNominalAngle1, m_dRefLength);
        if (kind == kKindPlane)
            return m_part.EvalAngularityToPlaneStep(f, m_nDatumAxis, m_nEvalPlanes, m_dNominalAngle1, m_dNominalAngle2,
                                                    m_dRefLength, m_dRefWidth);
        if (IsAxisKind(kind))
            return m_part.EvalAngularityToCylinderStep(f, m_nDatumAxis, m_nEvalPlanes, m_dNominalAngle1,
                                                       m_dNominalAngle2, m_dRefLength);
        assert(!"angularity of a kind without a step");
        return;
    case kTolPerpendicularity: return m_part.EvalPerpendicularityStep(f, m_pDatum, m_dRefLength);
    case kTolParallelism: return m_part.EvalParallelismStep(f, m_pDatum, m_dRefLength);
    case kTolConcentricity: return m_part.EvalConcentricityStep(f, m_pDatum);
    // Reached with no characteristic chosen, a state in which the first page offers neither Next
    // nor Finish.
    default: assert(!"no characteristic to evaluate");
    }
}

// The graphics window redraws behind the sheet, so that it keeps no trace of it.
void COrnTolWizard::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    m_host.RefreshGraphics();
}
