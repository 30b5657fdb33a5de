// The frame that every page of the "Feature Tolerance" sheet shares: the feature and its tolerance table,
// the precision rule, how a row is shown and stored, the editing aids, the arrow hot keys, the presets,
// clear on cancel and the process-control limits. A page class gives its rows as tables and its flags.
#pragma once
#include <utility>
#include <vector>
#include "framework/gui/propertypage.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/tolsheet.h"

// The defaults of a row: a pair of plus and minus keys of the current tolerance column.
enum class TolDefaults : BYTE { None, XAxis, YAxis, ZAxis, Diameters, Radial, Angles };

// The size-mode label of the feature ("ID", "IR", "OD", "OR") in place of a string id.
constexpr UINT kSizeLabel = 0xFFFFFFFFu;

// One row of a page's layout.
struct TolLayoutRow {
    UINT label = 0;       // string id, kSizeLabel, or 0 for none
    char letter = 0;      // 0: the row has no characteristic and stores nothing
    int actual = -1;      // the feature's output index, or one of the page's own codes (negative)
    TolDefaults defaults = TolDefaults::None;
    bool angle = false;   // D.MMSS texts, no unit factor
    bool limits = true;   // the row has its process-control button
    bool clearNominal = false;  // without a tolerance the nominal is emptied, else left as it was
    bool lengthDecimals = false;  // an angle row written at the length precision
};

// The controls of a row; 0 where the page has none.
struct TolRowIds {
    int label, actual, nominal, plus, minus, limits;
};

// Where the arrow keys move the focus from a nominal field.
struct TolFocusStep {
    int from, up, down;
};

struct TolPageFlags {
    bool reloadOnRefresh;     // RefreshValues reloads m_Tol; else only SetFeature reads it
    bool storeOnKillActive;   // else in OnOK
    bool setsFormat;          // storing makes Bilateral the format of the feature and of the system
    bool ownInitDialog;       // the presets are disabled for a feature with its own precision
    bool hotKeys;             // the arrow keys move between the nominals
    bool refreshOnSetActive;  // OnSetActive refreshes and shows the texts
    bool limitsOnSetActive;   // OnSetActive shows or hides the limits buttons
};

// A row as shown.
struct TolRowText {
    CString label, actual, nominal, plus, minus;
    char letter = 0;
    UINT labelId = 0;
    bool angle = false;
    bool hideLimits = false;
    bool lengthDecimals = false;
    DWORD shownFlags = 0;  // the flag word the angle texts were written with, read back with the same
};

class CTolerancePage : public CPropertyPage, public CFeatureTolerancePage {
    DECLARE_DYNAMIC(CTolerancePage)
public:
    static constexpr int kHotKeyUp = 43690;
    static constexpr int kHotKeyDown = 43691;
    static constexpr UINT kClearQuestion = 134;
    static constexpr UINT kNotANumber = 4174001;
    static constexpr int kMaxRows = 7;

    CTolerancePage(UINT nIDTemplate, const TolPageFlags& flags);

    void SetFeature(ent_tp* feature) override;
    virtual void RefreshValues();
    virtual void SaveTolerances();

    // The nominal sign rule on a text: true when it was changed.
    static bool ApplyNominalSign(CString& nominal, const CString& actual);
    // The minus text that a plus text mirrors into.
    CString MirrorPlus(const CString& plus, bool angle) const;
    // The first field to be stored whose text is no number: its row and which of nominal (0), plus (1)
    // and minus (2); false when every one reads. An empty plus or minus reads as 0. Only that row when
    // onlyRow is not -1.
    bool FindBadNumber(int& row, int& field, int onlyRow = -1) const;
    int AngleDecimals() const;
    int LengthDecimals() const;

    void EnablePresetButtons(BOOL enable);
    void ShowLimitButtons();

    const TolPageFlags& Flags() const { return m_flags; }
    // The controls of row 0, 1, 2 in the frame's layout.
    static const TolRowIds kRowIds[3];
    // The controls of a row on this page.
    virtual const TolRowIds& RowIds(int row) const { return kRowIds[row]; }
    virtual int RowCount() const = 0;

    ent_tp* m_pFeature = nullptr;
    int m_nPrecision = 1;
    double m_Tol[kTolTableSize] = {};
    bool m_bPolar = false;
    CString m_strNumber;
    CString m_strDescription;
    TolRowText m_rows[kMaxRows];

protected:
    // The rows of the feature's layout, at most three; false when the feature has no layout here.
    virtual bool GetLayout(std::vector<TolLayoutRow>& rows) = 0;
    // The actual text of a row; the frame knows output indexes, the page its own codes.
    virtual CString FormatActual(const TolLayoutRow& row);
    // Where the arrow keys go; null for a page without them.
    virtual const std::vector<TolFocusStep>* FocusOrder() const { return nullptr; }
    // Rows stored in this order.
    virtual std::vector<int> StoreOrder() const;
    virtual int DescriptionId() const;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnPresetClicked();
    virtual void OnProcessLimits(int row);
    // The angle flag the limits dialog gets.
    virtual bool LimitsAngle() const { return false; }
    void RunLimitsDialog(UINT characteristic, bool angle, bool oneSided, const CString& actual,
                         const CString& nominal, const CString& plus, const CString& minus);
    void OnNominalUpdate(int nominalId, int actualId);
    void OnPlusUpdate(int plusId, int minusId, bool angle);
    LRESULT OnHotKey(WPARAM id, LPARAM lParam);
    // A click or change the page handles itself; true when handled.
    virtual bool OnPageCommand(int id, int code);

    void ComputePrecision();
    void ReloadTable();
    // Fills the row by the display rule.
    void ShowRow(int index, const TolLayoutRow& entry);
    void StoreRow(int index);
    // Bilateral becomes the one format of the feature, and of the system unless only the feature's.
    void SetBilateralFormat(bool system = true);
    std::pair<double, double> Defaults(TolDefaults d) const;
    const double* TableRow(char letter) const;
    // Ends a page whose feature has no layout here with the result 2, once it has a window.
    void RefuseLayout();
    void RegisterHotKeys();
    void UnregisterHotKeys();
    // Retrieves the controls' texts when the page has a window; false when a field to be stored is no number.
    bool TakeTexts();
    // A field that is no number: its message, and the focus back on it. True when one was found.
    bool RefuseBadNumber(int onlyRow = -1);

private:
    void KeepOpeningTolerances();
    void RestoreOpeningTolerances();

    TolPageFlags m_flags;
    bool m_bNoLayout = false;
    // The tolerance list as the sheet found it, which the clear on cancel brings back.
    std::vector<tol_tp> m_openingTolerances;
    bool m_bHadTolerances = false;
};

int ToleranceColumn();
// Decimals outside 1 to 20 are 1.
int ClampDecimals(int decimals);
// The whole text, spaces aside, is one finite number.
bool ReadsAsNumber(const CString& text);
// The label of the polar angle in the plane of a letter 'A', 'B' or 'C'; 0 for another.
UINT PolarAngleLabelId(char planeLetter);
// The polar coordinates give the ZX angle from the Z axis; the pages show it from X, in -180 to 180,
// and a value below half the last shown digit as 0.
double ZxAngleFromX(double zxAngle, int decimals);
// Switches a size-mode character between its diameter and radius form; the factor the size values take,
// 0 for a character that is neither.
double SwitchSizeForm(char& mode);
// The string id of the size-mode label "ID", "IR", "OD" or "OR" of a mode character; 0 for another.
UINT SizeLabelId(char mode);
