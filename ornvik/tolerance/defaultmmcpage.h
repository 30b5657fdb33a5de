// "Tolerance - MMC / LMC / RFS": the size tolerance, the position and feature tolerance of circles, thread
// locations, cylinders and cones, with the bonus that the material condition earns from the actual size,
// the datum bonus of the coordinate system and the total zone.
#pragma once
#include <memory>
#include "ornvik/ui/bitmapbutton.h"
#include "positiontolpage.h"

class DefaultMMCPage : public CPositionTolPage {
    DECLARE_DYNCREATE(DefaultMMCPage)
public:
    static constexpr UINT IDD = 4033;
    static constexpr int kSizeLabelId = 5442, kSizeActual = 5462, kSizeNominal = 5465, kSizePlus = 5466,
                         kSizeMinus = 5467, kSelectMmc = 5535, kSelectLmc = 5536, kSelectRfs = 5537;
    DefaultMMCPage();

    void RefreshValues() override;
    void UpdateTotalZone() override;
    // From the feature's format bits and DBT switch, or from the system's without a switch.
    void SetModeFromFlags(bool fromFeature);
    double ComputeBonus() const;
    void ComputePosition();
    void OnSizeLabelClicked();
    void OnPlusUpdate();
    void SelectMode(int mode);

    CString m_strSizeLabel, m_strSizeActual, m_strSizeNominal, m_strSizePlus, m_strSizeMinus, m_strMaterialWord;
    bool m_bSizeFeature = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnPageCommand(int id, int code) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    std::vector<CheckedField> CheckedFields() const override;
    void ShowResults() override;
    void StoreTolerances() override;

private:
    bool IsPositionKind() const;
    // Made with the window: a page is made before there is an application.
    std::unique_ptr<CBitmapButton> m_methodButtons[3];
};
