// Dialog 372 "Feature Properties": a feature's name and its display states (units, cartesian or polar,
// decimal or DMS angles, deleted, shown in the graphics, precision and colour). The caller sets what it
// knows, shows the dialog and applies the states after IDOK; only the colour is stored by the dialog.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class MainObject;
class ent_tp;

class CFeatCharacteristics : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatCharacteristics)
public:
    enum {
        IDD = 372,
        IDC_RESET = 1000, IDC_SET_COLOR = 1001, IDC_PCS = 1002, IDC_LINE = 1011, IDC_NUMBER = 5233,
        IDC_DESCRIPTION = 5488, IDC_NAME = 5381, IDC_INCH = 5021, IDC_METRIC = 5035, IDC_CARTESIAN = 5036,
        IDC_POLAR = 5037, IDC_DECIMAL = 5352, IDC_DMS = 5353, IDC_DELETED = 5048, IDC_DISPLAY = 5049,
        IDC_PRECISION1 = 5354, IDC_PRECISION2 = 5355, IDC_PRECISION3 = 5038, IDC_PRECISION4 = 5039,
        IDC_PRECISION5 = 5022, IDC_PRECISION6 = 5040, IDC_PHI_THETA = 5041, IDC_PROJECTION = 5042,
        IDC_REMOVE = 5636,
    };
    static constexpr int kMaxName = 75;

    explicit CFeatCharacteristics(CWnd* pParent = nullptr);

    void SetExpanded() { m_bExpanded = true; }
    void SetCollapsed() { m_bExpanded = false; }
    // The feature is looked up by its unique id in the program when the dialog opens.
    void SetFeature(MainObject* program, int uniqueId);
    void SetDisplay(bool shown) { m_bDisplay = shown ? 1 : 0; }
    // 1 to 6 select their button, any other value "4".
    void SetPrecision(int precision);
    void SetNumberText(int pcsNumber);
    void SetAngleKind(int kind) { m_nAngleKind = kind; }
    // The colour "Set Color" offers a feature that has none of its own, components 0 to 1.
    void SetDefaultColor(const double rgb[3]);

    const CString& GetName() const { return m_strName; }
    int GetUnits() const { return m_nUnits; }
    int GetCoordinates() const { return m_nCoordinates; }
    int GetAngles() const { return m_nAngles; }
    bool GetDeleted() const { return m_bDeleted != 0; }
    bool GetDisplay() const { return m_bDisplay != 0; }
    int GetPrecision() const { return m_nPrecision + 1; }
    int GetAngleKind() const { return m_nAngleKind; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRemove();
    void OnReset();
    void OnSetColor();
    DECLARE_MESSAGE_MAP()

private:
    void SetDialogSize();
    ent_tp* Feature() const;

    MainObject* m_pProgram = nullptr;
    int m_nUniqueId = 0;
    bool m_bExpanded = true;
    CString m_strNumber;
    CString m_strDescription;
    CString m_strName;
    int m_nUnits = -1;
    int m_nCoordinates = -1;
    int m_nAngles = -1;
    int m_bDeleted = 0;
    int m_bDisplay = 1;
    int m_nPrecision = -1;
    CString m_strPcs;
    int m_nAngleKind = 1;
    double m_defaultColor[3] = {0.0, 0.0, 0.0};
};
