// The geometric tolerancing wizard: a property sheet in wizard mode that chooses one characteristic of the
// last measured feature and what it refers to, leads through the datum, angle reference, nominal angles
// and lengths, and has the GD&T part evaluate it and record the result step.
#pragma once
#include <cstdint>
#include <memory>
#include "framework/gui/propertysheet.h"
#include "ornvik/model/typeflags.h"

class CFeatureHost;
class CTolerancePart;
class ent_tp;
class COrnTolWizard;
class COrnTolPage;
class COrnTolRefPage;
class COrnTolAngRefPage;
class CParPerPage;
class CAngularityLinePage;
class CAngularityPlanePage;
class CAngularityCylPage;

constexpr UINT ID_ORNTOL_FORM = 10630;

enum TolCharacteristic : int {
    kTolNone = 0,
    kTolStraightness = 1,
    kTolFlatness = 2,
    kTolCircularity = 3,
    kTolCylindricity = 4,
    kTolAngularity = 5,
    kTolPerpendicularity = 6,
    kTolParallelism = 7,
    kTolConcentricity = 8,
};

enum TolReferenceMode : int { kRefPcs = 0, kRefLastFeature = 1, kRefByNumber = 2 };

// Digits with at most one point and at most one leading minus, and at least one digit.
bool IsNumberText(const CString& text);
// Bit 2^(n-1): characteristic n may be chosen for the feature against the reference.
CTolWizardFlags GetTolCharacteristicMask(int referenceMode, const ent_tp* feature, const ent_tp* datum);
inline bool OffersCharacteristic(const CTolWizardFlags& mask, int characteristic) {
    return characteristic > 0 && mask.TestBits(DWORD(1) << (characteristic - 1));
}

// A page of the wizard, with the title the sheet shows while it is active.
class COrnTolWizardPage : public CPropertyPage {
    DECLARE_DYNAMIC(COrnTolWizardPage)
public:
    static constexpr UINT IDS_CAPTION = 1237;
    explicit COrnTolWizardPage(UINT nIDTemplate);
    ~COrnTolWizardPage() override;

    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }
    BOOL OnSetActive() override;

protected:
    COrnTolWizard* GetWizard() const;
    void SetWizardButtons(DWORD flags);

private:
    CString m_strTitle;
};

class COrnTolWizard : public CPropertySheet {
    DECLARE_DYNAMIC(COrnTolWizard)
public:
    // The toleranced feature is the program's last one, deleted ones skipped.
    COrnTolWizard(CTolerancePart& part, CFeatureHost& host, CWnd* pParent = nullptr);
    ~COrnTolWizard() override;

    ent_tp* GetFeature() const { return m_pFeature; }
    const ent_tp* GetDatum() const { return m_pDatum; }
    int GetFeatureKind() const { return m_nFeatureKind; }
    bool HasPreviousFeature() const { return m_bHasPrevious; }
    int GetCharacteristic() const { return m_nCharacteristic; }
    void SetCharacteristic(int characteristic);
    int GetReferenceMode() const { return m_nReferenceMode; }
    void SetReferenceMode(int mode);
    int GetDatumAxis() const { return m_nDatumAxis; }
    void SetDatumAxis(int code);
    int GetAngleDatumType() const { return m_nAngleDatumType; }
    void SetAngleDatumType(int code);
    // Mode 2: the datum is the program's feature of that number when it may serve as one.
    void SetDatumByNumber(int number);
    void RebuildPages();
    void Evaluate();
    CTolWizardFlags GetCharacteristicMask() const;
    bool OwnsDatum() const { return m_pDatum && m_pDatum == m_pTemporaryDatum.get(); }
    CFeatureHost& GetHost() const { return m_host; }

    bool m_bHasPrevious = false;
    int m_nEvalPlanes = 0;  // the angle bits: angle plane codes 8, 16, 32
    double m_dNominalAngle1 = 0.0, m_dNominalAngle2 = 0.0;  // degrees
    double m_dRefLength = 0.0, m_dRefWidth = 0.0;           // inches, 0 none

protected:
    void OnMove(int x, int y) override;

private:
    // The PCS datum of the code in the toleranced feature's slot, owned by the sheet.
    void BuildTemporaryDatum(int code);
    void ClearTemporaryDatum();

    CTolerancePart& m_part;
    CFeatureHost& m_host;
    ent_tp* m_pFeature = nullptr;
    const ent_tp* m_pDatum = nullptr;
    std::unique_ptr<ent_tp> m_pTemporaryDatum;
    int m_nDatumAxis = 0;
    int m_nAngleDatumType = 0;
    int m_nCharacteristic = kTolNone;
    int m_nFeatureKind = -1;
    int m_nReferenceMode = kRefPcs;
    std::unique_ptr<COrnTolPage> m_pFirstPage;
    std::unique_ptr<COrnTolRefPage> m_pRefPage;
    std::unique_ptr<COrnTolAngRefPage> m_pAngRefPage;
    std::unique_ptr<CAngularityLinePage> m_pLinePage;
    std::unique_ptr<CAngularityPlanePage> m_pPlanePage;
    std::unique_ptr<CAngularityCylPage> m_pCylPage;
    std::unique_ptr<CParPerPage> m_pLengthPage;
};
