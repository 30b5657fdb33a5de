// What every page of the system-options sheet shares: tool tips by string number, the sheet's start page
// written when a page is left, and the colouring of fields that a page validates.
#pragma once
#include <map>
#include <vector>
#include "framework/gui/tooltipctrl.h"
#include "ornvik/ui/propertypagedefault.h"

class MainWnd;

// A number shown as the page formats it and read back as a number; text that is none fails the exchange
// with the framework's message.
void DDX_Formatted(CDataExchange* pDX, int id, double& value, const CString& shown);

class CSystemOptionsPage : public CPropertyPageDefault {
    DECLARE_DYNAMIC(CSystemOptionsPage)
public:
    // States of a validated field.
    enum FieldState { kUnchanged = 0, kChanged = 1, kInvalid = 2 };
    static constexpr UINT IDS_FORM_ERRORS = 2528;

    explicit CSystemOptionsPage(UINT nIDTemplate) : CPropertyPageDefault(nIDTemplate) {}

    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetFieldState(int id) const;
    // The main window the sheet serves; null when the sheet runs without one.
    static MainWnd* Frame();
    const CToolTipCtrl& ToolTips() const { return m_toolTips; }

protected:
    // Each control of the list gets the string of its number as its tip.
    void CreateToolTips(const std::vector<int>& ids);
    // Each control gets the string of the same place in texts.
    void CreateToolTips(const std::vector<int>& ids, const std::vector<UINT>& texts);
    void SetToolTip(int id, UINT text);
    // The page's fields in their order; fields outside it are not coloured.
    void SetValidatedFields(std::vector<int> ids);
    void SetFieldState(int id, int state);
    void ClearFieldStates();
    // False, after message 2528 and the focus on the first invalid field, when one is invalid.
    bool CheckFields();
    // The Digital I/O page leaves the start page alone.
    bool m_bWritesStartPage = true;

private:
    void ApplyFieldColors();

    CToolTipCtrl m_toolTips;
    std::vector<int> m_validated;
    std::map<int, int> m_states;
};
