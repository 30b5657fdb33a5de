// The display mode the Version menu keeps: the full display, or the entry edition's (Pimora) menus,
// accelerators and bar, with or without its plus package.
#pragma once
#include <utility>
#include <vector>
#include "framework/gui/cmdtarget.h"

enum class DisplayMode { Full, Pimora, PimoraPlus };

extern DisplayMode displayMode;

inline bool IsPimoraDisplay() { return displayMode != DisplayMode::Full; }
inline bool IsPimoraWithoutPlus() { return displayMode == DisplayMode::Pimora; }

// The entry edition's menu and key table; both Pimora modes load them.
constexpr UINT kEntryLevelMenu = 3554;
// The menu and key table of the mode kept, the full display's being fullMenu.
inline UINT MenuOfDisplayMode(UINT fullMenu) { return IsPimoraDisplay() ? kEntryLevelMenu : fullMenu; }

class MainWnd;
class CWnd;

// The Version menu: choosing a mode reloads the menu and keys, and the entry edition trades the bars of the
// full display for its own bar, which the full display gives back as they were.
class CDisplayModeCommands : public CCmdTarget {
public:
    enum : UINT { ID_FULL_DISPLAY = 40450, ID_PIMORA_DISPLAY = 40451, ID_PIMORA_PLUS_DISPLAY = 40452 };

    explicit CDisplayModeCommands(MainWnd& wnd) : m_wnd(wnd) {}

    void SetDisplayMode(DisplayMode mode);
    void OnVersion(UINT nID);
    void OnUpdateVersion(CCmdUI* pCmdUI);

private:
    void ShowEntryBars(bool entry);

    MainWnd& m_wnd;
    // The full display's bars and whether each showed when the entry edition hid them.
    std::vector<std::pair<CWnd*, bool>> m_fullBars;
    // The entry edition shows the results alone; the full display gets its own choice back.
    BOOL m_bFullResultsOnly = FALSE;
    DECLARE_MESSAGE_MAP()
};
