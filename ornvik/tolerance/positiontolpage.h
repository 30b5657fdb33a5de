// What the material-condition page of size features and the position pages of points share: the position
// rows of the working plane, the feature tolerance, the datum bonus, the total zone, the actual position
// tolerance with the direction of the deviation, and how the results and the format are stored.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/gui/dlgtemplate.h"
#include "tolerancepage.h"

struct PositionTemplate {
    int rows;             // position rows, 2 or 3
    bool sizeRow;         // the size label, actual, nominal, plus and minus
    bool angleAndLimits;  // the position angle and the "<<" button
    const char* methods;  // the material-condition pictures shown, of "MLS"
    const char* word;     // the text of 5533 naming the mode; null for a fixed "RFS" nobody addresses
};
CDialogTemplate PositionPageTemplate(UINT id, const char* caption, const PositionTemplate& layout);

class CPositionTolPage : public CTolerancePage {
    DECLARE_DYNAMIC(CPositionTolPage)
public:
    static constexpr int kFeatureTol = 5448, kActualTol = 5463, kPosAngle = 5449, kBonus = 5451,
                         kApplyDbt = 5452, kDbtValue = 5450, kMethod = 5454, kTotal = 5453, kNote = 5147,
                         kMaterialWord = 5533, kLimits = 1000;
    static constexpr UINT kDbtText = 1402, kPositionCharacteristic = 615;
    static const TolRowIds kPositionIds[3];

    explicit CPositionTolPage(UINT nIDTemplate);

    int RowCount() const override { return 0; }
    void SaveTolerances() override;

    virtual void UpdateTotalZone() = 0;
    void OnApplyDbt();
    void OnToggleAngleFormat();
    void OnProcessLimits1();

    // Position rows: label, actual, nominal.
    CString m_strLabel[3], m_strActual[3], m_strNominal[3];
    CString m_strFeatureTol, m_strActualTol, m_strPosAngle, m_strBonus, m_strDbtValue, m_strMethod, m_strTotal,
        m_strNote;
    int m_bApplyDbt = 0;
    int m_nMode = 0;  // 0 MMC, 1 LMC, 2 RFS
    bool m_bDbtAvailable = false;
    double m_dPlus1 = 0.0, m_dMinus1 = 0.0, m_dPlus2 = 0.0, m_dMinus2 = 0.0;
    double m_dActual1 = 0.0, m_dActual2 = 0.0;
    double m_dPosAngle = 0.0;
    char m_cLetter1 = 0, m_cLetter2 = 0;

protected:
    bool GetLayout(std::vector<TolLayoutRow>&) override { return true; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    bool OnPageCommand(int id, int code) override;

    // A text to be stored, checked before anything is.
    struct CheckedField {
        int id;
        const CString* text;
        const char* what;
        CString label;
    };
    virtual std::vector<CheckedField> CheckedFields() const;
    virtual int PositionRows() const { return 2; }
    // The texts the page computes, shown without touching what is being typed.
    virtual void ShowResults();
    // Stores the page into the tolerance list; the texts have been read and checked.
    virtual void StoreTolerances() = 0;

    // The frame's precision and one decimal more.
    void ComputePagePrecision();
    CString Fixed(double value) const;
    static double Value(const CString& text);
    // The value rounded to the page's decimals as the rounding option wants it.
    double Rounded(double value) const;
    static bool RoundingOn();
    // The tolerance row of a letter when the feature has one, else null.
    const double* StoredRow(char letter) const;

    // The rows of the working plane ('2'/'A' X and Y, '4'/'C' Z and X, '6'/'B' Y and Z) with their
    // letters, defaults, actuals and stored values; false for another plane.
    bool ShowPlaneRows();
    // The polar angle row's label and actual by plane.
    void ShowPolarAngleRow();
    // Row 1's nominal, plus and minus when its letter has a tolerance.
    void ShowRow1Nominal();
    // The feature tolerance and the feature's own datum-bonus switch.
    void ShowFeatureTolerance(bool withDbtFlag);
    // The datum bonus of the record; available when the plane code is the record's origin-circle plane.
    void ShowDatumBonus(char planeCode, std::int16_t slot);
    double DatumBonus(std::int16_t slot) const;

    // 5463 and the position angle from the deviation of the nominal from the actual position.
    void ShowDeviation(double dx, double dy);
    // The deviation of the nominal from the actual position in the plane's Cartesian rows.
    void CartesianDeviation(double& dx, double& dy) const;

    // A length in display units, stored or removed by its text; true when stored.
    bool StoreOrRemove(char letter, const CString& nominal, double plus, double minus);
    // The two position rows, Cartesian or polar; true when one was stored. An empty Cartesian row leaves
    // the position incomplete.
    bool StorePositionRows(bool& incomplete);
    // The results of a complete position, or their removal.
    void StorePositionResults(bool complete, bool withAngle);
    // The mode becomes the one format of the feature and the system, with the page's datum-bonus switch.
    void SetMaterialFormat(DWORD modeBit);
    static void SetSystemFormat(DWORD modeBit);

    DWORD m_dwAngleFlags = 0;  // the flag word the angle nominal was written with, read back with the same
    bool m_bExchanging = false;
};

// Plane code '2', '4' or '6' of a working plane, 0 for one without.
char PositionPlaneCode(char plane);
