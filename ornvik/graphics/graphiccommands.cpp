// The graphics window's own commands: resolution, cross hatch, render style, view presets and the last
// view, zoom on the CAD model, and the commands it hands on to the main window.
#include <GL/gl.h>
#include <QOpenGLWidget>
#include "framework/core/profile.h"
#include "framework/gui/menu.h"
#include "ornvik/graphics/dataattribviewer.h"
#include "ornvik/graphics/graphiccontrol.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphiclayer.h"
#include "ornvik/graphics/pcslayer.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/ui/dataentry.h"

namespace {
// Handed to each number entry next to the command's own prompt id.
constexpr UINT kEnterNewValue = 624;

// A preset sets both values at once: factor goes to m_Resolution and angle to m_AngleTol.
struct Resolution {
    UINT command;
    double factor, angle;
};
// Smaller numbers mean a finer picture: the menu's "Low" is 20.0 with 36.0, "High" is 5.0 with
// 2.0. A new preset needs a row here and a menu entry with the same command id.
constexpr Resolution kResolutions[] = {{2600, 20.0, 36.0}, {2606, 10.0, 24.0}, {2601, 5.0, 2.0}};

constexpr UINT kCommandMenu = 2426;
// Each MF_POPUP stays open until its own MF_END, so the entries nest and the two must balance. The
// outermost popup has an empty caption because it is never seen as an entry: OnContextMenu shows
// its contents directly.
const CMenuRegistration kMenu(kCommandMenu, {
    {MF_POPUP, 0, ""},
    {MF_POPUP, 0, "Feature Characteristics"},
    {MF_STRING, 718, "Feature Selection Tool"},
    {MF_STRING, 945, "Quick Info"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Graphic Controls"},
    {MF_POPUP, 0, "Set Current Resolution"},
    {MF_STRING, 2600, "Low"},
    {MF_STRING, 2606, "Medium (default)"},
    {MF_STRING, 2601, "High"},
    {MF_STRING, 2602, "Custom Resolution"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "View Controls"},
    {MF_STRING, 10125, "XY"},
    {MF_STRING, 10126, "ZX"},
    {MF_STRING, 10127, "YZ"},
    {MF_STRING, 10128, "Iso"},
    {MF_STRING, 5310, "Print"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Model Alignment Tools"},
    {MF_STRING, 2439, "Orient"},
    {MF_STRING, 2440, "Align"},
    {MF_STRING, 2441, "Origin"},
    {MF_STRING, 2444, "Pick Origin"},
    {MF_END, 0, nullptr},
    {MF_STRING, 289, "Translate Origin"},
    {MF_STRING, 2443, "Establish 3 Pt. PCS"},
    {MF_POPUP, 0, "Rendering Style"},
    {MF_STRING, 2719, "Adjust Graphic Colors"},
    {MF_STRING, 2607, "Wire Frame Polygons"},
    {MF_END, 0, nullptr},
    {MF_STRING, 2614, "Zoom On CAD Model"},
    {MF_STRING, 2604, "Set CAD Cross Hatch"},
    {MF_STRING, 2615, "Set Cross Hatch (WireFrame)"},
    {MF_STRING, 2437, "Analyze"},
    {MF_STRING, 2608, "Reverse Surface Normal"},
    {MF_STRING, 2436, "Selection Preview"},
    {MF_END, 0, nullptr},
    {MF_STRING, 2603, "Reset to Last View."},
    {MF_STRING, 2612, "Process Point Delete"},
    {MF_END, 0, nullptr},
});

// The operator's number, or false when the entry was cancelled.
bool AskNumber(CWnd* parent, double minimum, double& value, double maximum, int decimals, UINT promptId) {
    // The value passed in is the number first offered and is overwritten only on OK, so callers
    // can pass a copy of a member and keep the member unchanged on cancel.
    CDataEntry entry(parent);
    entry.SetValueAndRange(minimum, value, maximum, decimals, promptId, kEnterNewValue);
    if (entry.DoModal() != IDOK) return false;
    // With no decimals the entry is read through its integer result and widened to double; the
    // callers turn it back with int().
    value = decimals > 0 ? entry.GetValue() : double(entry.GetIntegerResult());
    return true;
}
}  // namespace

void CGraphicWin::RebuildAndRender() {
    // The display lists are built in the current GL context, so without one nothing is built or
    // drawn.
    if (!MakeCurrent()) return;
    BuildFeatureLists(kBuildWithCad);
    RenderScene();
    GetView()->update();
}

// Returns TRUE for a command dealt with here and FALSE for one that is not. The resolution presets
// are looked up first, so 2600, 2601 and 2606 never reach the switch.
BOOL CGraphicWin::OnGraphicCommand(UINT id) {
    for (const Resolution& r : kResolutions) {
        if (r.command != id) continue;
        m_Resolution = r.factor;
        m_AngleTol = r.angle;
        RebuildAndRender();
        return TRUE;
    }
    switch (id) {
    case 2602: {
        // Only the factor can be typed, from 0.01 to 125.0; the angle tolerance stays as the last
        // preset left it. After "High" and a custom 3.5, the pair is 3.5 and 2.0.
        double value = m_Resolution;
        if (AskNumber(this, 0.01, value, 125.0, 2, 2602)) {
            m_Resolution = value;
            RebuildAndRender();
        } else {
            OnRedraw();
        }
        return TRUE;
    }
    case 2603:
        SaveOrSwapLastView(false);
        OnRedraw();
        return TRUE;
    case 204:
    case 10125:
    case 10126:
    case 10127:
    case 10128:
        // The command id itself names the view, so it goes to the host unchanged. Without a host
        // just the redraw is left.
        if (m_pHost) m_pHost->SetViewOrientation(id);
        OnRedraw();
        return TRUE;
    case 718:
    case 945:
    case 2439:
    case 2440:
    case 2441:
        // These belong to the main window; the redraw follows the call so that it comes after
        // whatever the command has changed.
        if (m_pHost) m_pHost->SendMainCommand(id);
        OnRedraw();
        return TRUE;
    case 2614:
        m_bZoomOnCad = !m_bZoomOnCad;
        // The extents are taken again with the flag already switched and before the fit. Without a
        // shown program the fit still runs, on the extents there are.
        if (const MainObject* program = ShownProgram()) UpdateExtents(*program);
        OnZoomFit();
        return TRUE;
    case 2437: {
        CDataAttribViewer viewer(*this, this);
        viewer.m_nMode = CDataAttribViewer::kSelectionReport;
        viewer.m_pAttributes = new CDataArray;
        viewer.DoModal();
        return TRUE;
    }
    case 2719: {
        CGraphicControl dlg(*this, this);
        dlg.DoModal();
        OnRedraw();
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CGraphicWin::OnSetCadCrossHatch() {
    // Whole numbers from 0 to 16; on cancel SetCrossHatch is not called.
    double value = m_CrossHatch;
    if (AskNumber(this, 0.0, value, 16.0, 0, 2604)) SetCrossHatch(int(value));
}

void CGraphicWin::OnSetWireCrossHatch() {
    double slices = m_Slices;
    // Cancelling this first question ends the command with nothing changed. Cancelling the second
    // keeps the slices, which are already set and in the profile by then, and still redraws.
    if (!AskNumber(this, 4.0, slices, 64.0, 0, 2616)) return;
    m_Slices = int(slices);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Slice", m_Slices);
    double stacks = m_Stacks;
    if (AskNumber(this, 1.0, stacks, 32.0, 0, 293)) {
        m_Stacks = int(stacks);
        AfxGetProfile().WriteProfileInt("Graphic Settings", "Stacks", m_Stacks);
    }
    OnRedraw();
}

void CGraphicWin::OnWireFramePolygons() {
    // When both values already stand for wire frame there is nothing to save or apply.
    if (m_RenderMode == 1 && m_bViewSolid == 0) return;
    m_RenderMode = 1;
    m_bViewSolid = 0;
    SaveAndApplyRenderMode();
}

void CGraphicWin::OnGraphicLayers() {
    // Slot 1 is the current program; the dialog holds a reference to it, so it is not opened
    // without one.
    MainObject* program = m_pHost ? m_pHost->GetProgram(1) : nullptr;
    if (!program) return;
    CGraphicLayer dlg(*this, *program, this);
    dlg.DoModal();
    // Both Show and Set Active raise this flag. Set Active closes the dialog without drawing, so
    // its view first appears through this refresh.
    if (dlg.m_bViewApplied) OnRefresh();
}

void CGraphicWin::OnPcsLayers() {
    CPcsLayer dlg(*this, this);
    dlg.m_Choice = m_PcsFilter;
    // The choice is made on the dialog's own copy and reaches the filter on any result but cancel.
    if (dlg.DoModal() == IDCANCEL) return;
    m_PcsFilter = dlg.m_Choice;
    OnRedraw();
}

void CGraphicWin::OnContextMenu(CWnd*, CPoint pos) {
    CMenu menu;
    if (!menu.LoadMenu(kCommandMenu)) return;
    // Position 0 is the captionless popup around the whole menu. The commands chosen from it are
    // sent to this window.
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
}

void CGraphicWin::DrawCadAxisLines(double length) {
    glLineWidth(4.0f);
    const struct {
        unsigned name;
        GLfloat r, g, b;
    } axes[] = {{kCadAxisNameX, 1, 0, 0}, {kCadAxisNameY, 0, 1, 0}, {kCadAxisNameZ, 0, 0, 1}};
    // The colour doubles as the direction: for Y, (0, 1, 0) is green and also gives the end point
    // (0, length, 0). Changing a colour here would therefore turn the line.
    for (const auto& axis : axes) {
        glColor3f(axis.r, axis.g, axis.b);
        // The name has to be loaded before glBegin, as OpenGL does not allow it between glBegin
        // and glEnd. Picking recognises the axes by these names and leaves them out.
        glLoadName(axis.name);
        glBegin(GL_LINE_STRIP);
        glVertex3d(0, 0, 0);
        glVertex3d(axis.r * length, axis.g * length, axis.b * length);
        glEnd();
    }
}
