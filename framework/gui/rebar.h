// A rebar: a strip along the top of a frame whose bands each hold a dialog bar or a tool bar, one band a
// row, each with a grip. Dragging a grip up or down moves its band to the row under the pointer; dragging
// it sideways makes the band wider or narrower. Once a profile section is named, the band layout is
// written there after each drag and read back when the rebar is next made.
#pragma once
#include <vector>
#include "framebar.h"

constexpr UINT AFX_IDW_REBAR = 0xE804;

class CCmdTarget;
class QWidget;

class CReBar : public CFrameBar {
    DECLARE_DYNAMIC(CReBar)
public:
    // The parent is the frame (CFrameWnd) the rebar docks to, at the top, below the bars before it.
    BOOL Create(CWnd* pParentWnd, UINT nID);
    // The bar leaves its own place in the frame and becomes the last band; its commands still reach the frame.
    BOOL AddBar(CWnd* pBar);
    // Reads the layout kept under the section (the key is the rebar's id) and keeps every later one there.
    // A layout that names other bars or is damaged leaves the bands as they are.
    void KeepLayout(const char* section);

    int GetBandCount() const { return int(m_bands.size()); }
    CWnd* GetBandBar(int nBand) const;
    // The band's width in pixels: its bar's own width until the user sets another.
    int GetBandWidth(int nBand) const;
    QWidget* GetBandGrip(int nBand) const;
    // Moves the band to the place, the others closing up.
    void MoveBand(int nFrom, int nTo);
    // Never narrower than the bar's own smallest width.
    void SetBandWidth(int nBand, int width);
    // A grip let go after a drag of delta pixels from where it was pressed.
    void DragGrip(int nBand, CPoint delta);

    // Runs the target's update handlers for every band's bar.
    void UpdateBands(CCmdTarget* target, bool disableIfNoHandler);

private:
    struct Band {
        CWnd* bar;
        QWidget* row;
        QWidget* grip;
        int width;     // 0: the bar's own
        int smallest;  // the bar's smallest width, before any width was set
    };
    void Arrange();
    void SaveLayout() const;
    CString LayoutKey() const;

    QWidget* m_client = nullptr;
    std::vector<Band> m_bands;
    CString m_section;
};
