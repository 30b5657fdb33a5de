// Page 262 of the probes wizard, "Stylus Rack Bay Geometry": the four bay tables of the rack in the
// display unit, one at a time in a grid of six bays by X, Y and Z, with offsets added to a whole column,
// the rack speed and the move-blending choice. Leaving the page writes them to the profile.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/propertypage.h"
#include "ornvik/ui/bitmapbutton.h"

class StylusSCR200Geo : public CPropertyPage {
    DECLARE_DYNAMIC(StylusSCR200Geo)
public:
    enum {
        IDD = 262,
        IDC_NOTE = 5147,
        IDC_SPEED = 5022,
        IDC_DELTA_X = 5023,
        IDC_DELTA_Y = 5024,
        IDC_DELTA_Z = 5025,
        IDC_SPEED_RANGE = 5635,
        IDC_BLENDING = 5067,
        IDC_NOMINALS = 26,
        IDC_LOAD_STAGING = 4,
        IDC_PICKUP_STAGING = 5,
        IDC_PICKUP_POSITION = 6,
        IDC_UPDATE = 1000,
    };
    static constexpr int kNextPage = 4049;
    static constexpr int kBays = 6;
    // The tables as the grid numbers them.
    enum Table { kNominal = 1, kLoadStaging = 2, kPickUpStaging = 3, kPickUpPosition = 4 };
    // The grid's edits: bay 1..6 by X, Y, Z.
    static constexpr int kGridIds[kBays][3] = {{5247, 5248, 5249}, {5250, 5251, 5252}, {5028, 5029, 5030},
                                               {5031, 5032, 5033}, {5034, 5035, 5253}, {5254, 5038, 5039}};

    StylusSCR200Geo();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Saves; a text that is no number keeps the page.
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override { return kNextPage; }
    BOOL OnWizardFinish() override;

    // Bay 1..6 of a table, in inch.
    const double* Point(Table table, int bay) const { return m_tables[table - 1][bay - 1]; }
    Table GetCurrentTable() const { return m_current; }

    CString grid[kBays][3];
    CString deltaX, deltaY, deltaZ;
    CString speedText;
    CString speedRangeText;
    CString noteText;
    int blending = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowTable(UINT id);
    void OnNominals() { OnShowTable(IDC_NOMINALS); }
    void OnUpdate();
    DECLARE_MESSAGE_MAP()

public:
    // The four table buttons, shown as pictures.
    CBitmapButton m_tableButtons[4];

private:
    void LoadTables();
    // The grid into the current table. A cell still showing what the page put there keeps its value; a
    // changed cell that is no number is named to the operator and nothing is taken.
    bool TakeGrid();
    void ShowTable(Table table);
    // False (after the message) when a text is no number; nothing is written then.
    bool Save();
    double UnitFactor() const;

    // Kept in inch at full precision; the grid shows them in the display unit.
    double m_tables[4][kBays][3] = {};
    CString m_shown[kBays][3];
    Table m_current = kNominal;
    int m_speed = 2;
    CString m_shownSpeed;
};
