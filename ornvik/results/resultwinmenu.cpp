// The results window's mouse: a double-click opens the report header, a right click the context menu of
// the last picked step, chosen by the step's kind and state, or one of its commands at once.
#include <set>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "resulthost.h"
#include "resultwin.h"
#include "resultwincommands.h"

namespace {
using namespace resultcmd;

constexpr UINT ID_REPORT_HEADER = 10012;
// Commands that go straight to this window with no menu in between. Three of them are chosen
// through ContextPlan::sendNow, while ID_RECALL_FCS is sent by ShowContextMenu itself for step
// code 139.
constexpr UINT ID_VIEW_ATTRIBUTES = 1017, ID_RECALL_FCS = 1596, ID_CAD_IMPORT_STEP = 2588, ID_ORDERED_REPORT = 2722;
// Zero-based place of the "Point Direction" popup in kGeneralMenu: Feature Properties is 0, Recall
// Feature 1, Delete Permanently 2, Quick Info 3, the popup 4. An item put in front of it there
// must move this number too, or BuildGeneralMenu deletes the wrong entry.
constexpr int kPointDirectionPosition = 4;

// The appended items whose text is fixed; the others take the string of their text id.
struct AppendedText {
    UINT command;
    UINT textId;
    // When this is not null it wins and textId is not read, which is why the rows with fixed text
    // carry a 0 there.
    const char* fixed;
};
// The command and its text id often differ: command 216 shows string 1619 and command 2811 shows
// string 2812. The order of the rows does not affect the menus, since rows are looked up by
// command.
constexpr AppendedText kAppended[] = {
    {kEditOffsetAlign, 0, "Edit Offset Align Values"}, {216, 1619, nullptr}, {kSwitchDiaRad, 318, nullptr},
    {333, 967, nullptr}, {kSwitchPierceAxis, 336, nullptr}, {345, 345, nullptr}, {432, 432, nullptr},
    {443, 443, nullptr}, {452, 452, nullptr}, {kUpperBoundary, 515, nullptr}, {kLowerBoundary, 516, nullptr},
    {560, 560, nullptr}, {587, 587, nullptr}, {588, 588, nullptr}, {kProjectionAngles, 684, nullptr},
    {kSwitchArc, 747, nullptr}, {750, 750, nullptr}, {752, 752, nullptr}, {kChangeReqdHits, 772, nullptr},
    {780, 780, nullptr}, {kSwitchSlotLength, 928, nullptr}, {kConeDropTest, 929, nullptr},
    {kSwitchConeTop, 937, nullptr}, {940, 940, nullptr}, {kMinInscribed, 972, nullptr},
    {kMaxInscribed, 973, nullptr}, {kRemoveInscribed, 974, nullptr}, {kCardinalSpline, 999, nullptr},
    {kTheta, 685, nullptr}, {kDeleteDataPoints, 2423, nullptr}, {kBuildCadVectors, 2452, nullptr}, {kTargeting, 2529, nullptr},
    {kSupplementAngles, 2540, nullptr}, {kClipZ, 0, "Clip Z Data Points"}, {kCopyAndAppend, 2621, nullptr},
    {kMotionAdjust, 2624, nullptr}, {kMacroParameters, 0, "Macro Parameters"}, {2811, 2812, nullptr},
    {2816, 2831, nullptr}, {kCopyAndAppendMany, 2879, nullptr}, {kEditTranslate, 2425, nullptr},
    {kEditRotate, 0, "Edit Rotate Values"}, {40001, 40001, nullptr}, {40019, 40019, nullptr},
    {40040, 26, nullptr}, {40057, 40057, nullptr}, {40181, 125, nullptr}, {40182, 126, nullptr},
};

CString AppendedItemText(UINT command) {
    for (const AppendedText& t : kAppended)
        if (t.command == command) return t.fixed ? CString(t.fixed) : CString(AfxLoadString(t.textId));
    // A command without a row gives an empty string, so a command newly passed to Append needs its
    // row in kAppended.
    return CString();
}

// The popups of the menu resources.
const std::vector<MENUITEMDEF> kGeneralMenu = {
    {MF_STRING, 10178, "Feature Properties"}, {MF_STRING, 10080, "Recall Feature"},
    {MF_STRING, 2811, "Delete Permanently"},  {MF_STRING, 945, "Quick Info"},
    {MF_POPUP, 0, "Point Direction"},         {MF_STRING, 5406, "+ X"},
    {MF_STRING, 5407, "- X"},                 {MF_STRING, 5408, "+ Y"},
    {MF_STRING, 5409, "- Y"},                 {MF_STRING, 5410, "+ Z"},
    {MF_STRING, 5411, "-Z"},                  {MF_END, 0, nullptr},
};
const std::vector<MENUITEMDEF> kProfilerMenu = {{MF_STRING, 494, "Activate (Update) Profiler"},
                                                {MF_STRING, 495, "Deactivate Profiler"}};
// The popups nest: Decimal Precision lies inside Feature Properties. The first MF_END closes the
// inner one and the second the outer one, so each MF_POPUP row needs its own MF_END row.
const std::vector<MENUITEMDEF> kMultiMenu = {
    {MF_POPUP, 0, "Feature Properties"}, {MF_STRING, 40154, "Inch"}, {MF_STRING, 40155, "Metric"},
    {MF_SEPARATOR, 0, nullptr},          {MF_STRING, 40156, "Cartesian"}, {MF_STRING, 40157, "Polar"},
    {MF_SEPARATOR, 0, nullptr},          {MF_POPUP, 0, "Decimal Precision"}, {MF_STRING, 40173, "2"},
    {MF_STRING, 40174, "3"},             {MF_STRING, 40175, "4"}, {MF_STRING, 40176, "5"},
    {MF_STRING, 40177, "6"},             {MF_STRING, 40178, "#"}, {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},                {MF_STRING, 10080, "Recall Features"}, {MF_STRING, 432, "Print Selected Items"},
    {MF_STRING, 718, "Feature Selection Tool"},
};
const std::vector<MENUITEMDEF> kMacroMenu = {{MF_STRING, kMacroParameters, "Macro Parameters"},
                                             {MF_STRING, 945, "Quick Info"}};
const std::vector<MENUITEMDEF> kCommentMenu = {{MF_STRING, 10108, "Edit Text"}};
const std::vector<MENUITEMDEF> kPcsStepMenu = {{MF_STRING, 10178, "Feature Properties"},
                                               {MF_STRING, 2811, "Delete Permanently"},
                                               {MF_STRING, 945, "Quick Info"}};

// A value other than None takes precedence over ContextPlan::general, because ShowContextMenu
// tests the special menus first. A reportable ball bar step therefore still gets the PcsSteps
// menu.
enum class ContextMenu { None, General, Profiler, Comment, Macro, PcsSteps };

// What the classification of the context step decided.
struct ContextPlan {
    bool general = false;
    ContextMenu special = ContextMenu::None;
    // 0 means no direct command. Any other value is sent only when exactly one item is picked;
    // with several picks the menu for many steps appears instead.
    UINT sendNow = 0;
    // Cleared for the kinds whose right click must leave an open profiler as it is, such as
    // planes, clouds and planar profiles.
    bool closesProfiler = true;
    bool keepPointDirection = false;
    bool hitsEditable = false;
    // Commands this step qualifies for. The set only answers yes or no: the order of the items on
    // screen comes from the order of the calls in BuildGeneralMenu.
    std::set<UINT> added;
    bool Has(UINT id) const { return added.count(id) != 0; }
};

// These six characters are the same ones OnPointDirection writes into a point's plane when a
// direction is chosen from the popup.
bool IsPlaneCharacter(char c) { return IsOneOf(c, "124689"); }

// Works out the whole plan from the step alone and changes nothing, so it can run before the
// number of picks matters. The kind decides first; the two method rules after the switch then
// apply to whatever kind was found.
ContextPlan Classify(const ent_tp& step) {
    ContextPlan p;
    p.general = step.IsReportable();
    const int code = step.GetStepCode();
    switch (step.kind) {
    case kKindPoint:
        // This break leaves the switch early, so such a point gets neither targeting nor the 3D
        // recall, and keepPointDirection stays false, which removes the direction popup.
        if (step.method == 'E') {
            p.added.insert(kEditVpProfile);
            break;
        }
        p.added.insert(kTargeting);
        if (IsPlaneCharacter(step.plane)) {
            // The direction popup needs all three: one of the six plane characters, a step that
            // may be deleted and a probed point.
            p.keepPointDirection = ent_tp::IsDeletable(&step) && step.IsProbed();
            p.added.insert(kRecall3dPoint);
        }
        break;
    case kKindLine:
        p.hitsEditable = true;
        if (step.methodId == kDigitizedPoints) {
            p.added.insert({kConvertToCircle, kClipZ, kCardinalSpline, kDeleteDataPoints, kBuildCadVectors});
            if (step.subMethodId == kRadialScan) p.added.insert(kConvertToPlane);
        } else if (IsOneOf(step.axisCode, "124689") || (step.axisCode >= 0 && step.axisCode <= 2)) {
            // The axis code is accepted in two forms, as a digit character or as a plain number
            // from 0 to 2. The character '1' has the value 49, so the two forms cannot be
            // confused.
            p.added.insert({kSwitchPierceAxis, kSupplementAngles});
        }
        break;
    case kKindCircle:
        p.hitsEditable = true;
        p.added.insert({kSwitchDiaRad, kMinInscribed, kMaxInscribed, kCircularProfile});
        if (CDataArray::OrEmpty(step.attributes).GetAttribInt(kKeyBoltHoleRef, 0) > 0) p.added.insert(kMacroParameters);
        break;
    case kKindPlane:
        p.hitsEditable = true;
        p.closesProfiler = false;
        p.added.insert({kFeatureProfiler, kUpperBoundary, kLowerBoundary});
        break;
    case kKindCylinder:
    case kKindCone:
    case kKindSphere:
        p.hitsEditable = true;
        p.added.insert(kSwitchDiaRad);
        break;
    case kKindAngle:
    // These kinds get the general menu even when IsReportable answered false at the top.
    case 66:
    case kKindStylus: p.general = true; break;
    case kKindDistance:
        p.general = true;
        if (step.method == 'd') p.added.insert(kSwitchDiaRad);
        break;
    case kKindCloud:
        p.general = true;
        p.closesProfiler = false;
        p.added.insert({kCardinalSpline, kDeleteDataPoints, kBuildCadVectors});
        break;
    case kKindPlanarProfile:
        p.closesProfiler = false;
        // Overrides a true answer from IsReportable, so that the profiler menu is the only one
        // this kind can get.
        p.general = false;
        p.special = ContextMenu::Profiler;
        break;
    case kKindBallBar:
    case kKindSixPoint:
        p.closesProfiler = false;
        p.special = ContextMenu::PcsSteps;
        break;
    case kKindCadTransform:
        p.closesProfiler = false;
        p.sendNow = ID_VIEW_ATTRIBUTES;
        break;
    case kKindSlot:
        p.general = true;
        p.added.insert(kSwitchSlotLength);
        break;
    case kKindStep:
        if (code == 101) {
            p.general = true;
            p.added.insert(kEditTranslate);
        } else if (code == 102) {
            p.general = true;
            p.added.insert(kEditRotate);
        } else if (code == 104) {
            p.general = true;
            p.added.insert(kEditOffsetAlign);
        } else if (code == 110 || code == 120 || (code >= 131 && code <= 137)) {
            p.sendNow = ResultWin::ID_FEATURE_NAME;
        } else if (code == 139) {
            // No menu is chosen here because ShowContextMenu handles code 139 by itself, after the
            // case of several picks.
            p.special = ContextMenu::None;
        } else if (code == 145 || code == 146 || (code >= 1930 && code <= 1935)) {
            p.sendNow = ID_VIEW_ATTRIBUTES;
        } else if (code == 200 || (code >= 301 && code <= 305) || (code >= 323 && code <= 326) ||
                   (code >= 752 && code <= 754) || (code >= 920 && code <= 927) || code == 969) {
            p.general = true;
        } else if (code == 750 || code == 755 || code == 756) {
            p.special = ContextMenu::Comment;
        } else if (code == kStepCadImport) {
            p.sendNow = ID_CAD_IMPORT_STEP;
        } else if (code == 1017) {
            p.sendNow = ID_ORDERED_REPORT;
        } else if (code == kMacroParameters) {
            p.special = ContextMenu::Macro;
        }
        break;
    // Other kinds keep the answer of IsReportable and leave the profiler open.
    default: p.closesProfiler = false; break;
    }
    // Needs both conditions: a circle with method 'M' gets the item, but a slot with 'M' does not,
    // since its case never sets hitsEditable.
    if (p.hitsEditable && step.method == 'M') p.added.insert(kChangeReqdHits);
    if (step.method == 'F') p.added.insert(kEditFitFeature);
    return p;
}

// The popup of a resource table, its items greyed where the window has no handler yet.
class CContextMenuBuilder {
public:
    // Walks the flat table with a stack of menus whose top receives the next item. MF_POPUP pushes
    // a new menu and MF_END pops it and hangs it into its parent. MF_STRING is 0 and cannot be
    // tested as a bit, so plain items are what remains in the last branch.
    CContextMenuBuilder(const CCmdTarget& window, const std::vector<MENUITEMDEF>& table) : m_window(window) {
        m_menu.CreatePopupMenu();
        std::vector<CMenu*> stack{&m_menu};
        // Owns the wrappers of the popups still being filled. Holding them by pointer keeps the
        // addresses in the stack valid when this vector grows.
        std::vector<std::unique_ptr<CMenu>> open;
        for (const MENUITEMDEF& item : table) {
            if (item.flags & MF_POPUP) {
                open.push_back(std::make_unique<CMenu>());
                open.back()->CreatePopupMenu();
                m_popupTexts.push_back(item.text);
                stack.push_back(open.back().get());
            } else if (item.flags & MF_END) {
                CMenu* sub = stack.back();
                stack.pop_back();
                // The pop above has made the parent the top of the stack. Detach hands the popup's
                // handle over to the parent menu; without it, destroying the wrapper below would
                // destroy the popup as well.
                stack.back()->AppendMenu(MF_POPUP, UINT_PTR(sub->Detach()), m_popupTexts.back());
                m_popupTexts.pop_back();
                open.pop_back();
            } else if (item.flags & MF_SEPARATOR) {
                stack.back()->AppendMenu(MF_SEPARATOR);
            } else {
                AppendTo(*stack.back(), item.id, item.text);
            }
        }
    }
    // The temporary string lives until AppendTo returns, and AppendMenu keeps its own copy of the
    // text.
    void Append(UINT command) { AppendTo(m_menu, command, AppendedItemText(command).c_str()); }
    void AppendIf(bool condition, UINT command) {
        if (condition) Append(command);
    }
    void Separator() { m_menu.AppendMenu(MF_SEPARATOR); }
    // Counts top-level entries only: separators count, and a popup counts as one however many
    // items it holds.
    int Count() const { return m_menu.GetMenuItemCount(); }
    CMenu& Menu() { return m_menu; }

private:
    void AppendTo(CMenu& menu, UINT command, const char* text) {
        menu.AppendMenu(MF_STRING | (m_window.HasCommandHandler(command) ? MF_ENABLED : MF_GRAYED), command, text);
    }
    // Only a reference, so the builder must not outlive the window.
    const CCmdTarget& m_window;
    CMenu m_menu;
    std::vector<const char*> m_popupTexts;
};

bool InCurrentSlot(const CPcsTable& pcs, const ent_tp& step) { return step.pcsSlot == pcs.current; }

// Program steps other than the form and value steps have no tolerance sheet.
bool HasToleranceSheet(const ent_tp& step) {
    const int code = step.GetStepCode();
    // For example, a step of code 303 gets item 40001, while a translate step of code 101 does
    // not. Steps of any kind other than kKindStep pass at once.
    return step.kind != kKindStep || (code >= 301 && code <= 305) || (code >= 323 && code <= 326) || code == 969;
}

// The vectors of a data cloud are built towards a sewn CAD model only.
void BuildGeneralMenu(CContextMenuBuilder& m, const CPcsTable& pcs, const ent_tp& step, const ContextPlan& p,
                      bool sewnCadModel) {
    // Deleting by position also destroys the popup with its six directions.
    if (!p.keepPointDirection) m.Menu().DeleteMenu(kPointDirectionPosition, MF_BYPOSITION);
    m.AppendIf(p.Has(kRecall3dPoint), kRecall3dPoint);
    m.Separator();
    m.AppendIf(p.Has(kMacroParameters), kMacroParameters);
    m.AppendIf(HasToleranceSheet(step), 40001);
    m.AppendIf(step.IsTolerancable(true), 216);
    m.Append(40040);
    m.Separator();
    m.Append(40019);
    m.AppendIf(step.motionPath != nullptr, kMotionAdjust);
    m.AppendIf(step.kind == kKindLine, 333);
    m.AppendIf(step.kind == kKindCircle, 443);
    m.AppendIf(step.kind == kKindPlane, 2816);
    m.AppendIf(step.kind == kKindCylinder, 940);
    m.AppendIf(p.Has(kTargeting), kTargeting);
    m.Separator();
    // Taken after the separator above, so the comparison further down sees whether the conditional
    // items added anything. Without that test, an empty group would leave two separators next to
    // each other.
    const int before = m.Count();
    const bool circle = step.kind == kKindCircle;
    m.AppendIf(circle && p.Has(kCircularProfile), kCircularProfile);
    for (UINT id : {kSwitchSlotLength, kSwitchDiaRad}) m.AppendIf(p.Has(id), id);
    if (circle) {
        m.Append(kMinInscribed);
        m.Append(kMaxInscribed);
        m.AppendIf(CDataArray::OrEmpty(step.attributes).GetAttribInt(kKeySpecialCircle, 0) != 0, kRemoveInscribed);
        m.Append(kSwitchArc);
    }
    if (step.kind == kKindPlane) {
        m.Append(kFeatureProfiler);
        if (ent_tp::IsDeletable(&step)) {
            for (UINT id : {kUpperBoundary, kLowerBoundary}) {
                m.Append(id);
                // The boundary commands double as values of methodId, so at most one of the two
                // items carries the check mark.
                if (step.methodId == int(id)) m.Menu().CheckMenuItem(id, MF_CHECKED);
            }
        }
    }
    for (UINT id : {kSwitchPierceAxis, kSupplementAngles, kEditFitFeature, kConvertToPlane, kConvertToCircle, kClipZ,
                    kCardinalSpline, kDeleteDataPoints, kEditTranslate, kEditRotate, kEditOffsetAlign})
        m.AppendIf(p.Has(id), id);
    m.AppendIf(sewnCadModel && p.Has(kBuildCadVectors), kBuildCadVectors);
    if (step.kind == kKindCone) {
        const int mode = step.block.cone.coneMode;
        if (mode == 4 || mode == 5) {
            m.Append(kSwitchConeTop);
        } else {
            for (UINT id : {40181u, 40182u, kConeDropTest}) m.Append(id);
        }
    }
    // Offers the reading the angle does not have now: kTheta when it is set to projection angles,
    // otherwise kProjectionAngles.
    if (step.kind == kKindAngle) m.Append(step.subMethodId == int(kProjectionAngles) ? kTheta : kProjectionAngles);
    for (UINT id : {kChangeReqdHits, kEditVpProfile}) m.AppendIf(p.Has(id), id);
    m.AppendIf(AfxGetProfile().GetProfileInt("DCC Settings", "DCC", 0) != 0 && step.CheckSizeMotionPath(nullptr), 780);
    if (m.Count() > before) m.Separator();
    m.Append(432);
    m.Append(345);
    // Some steps reach this menu without being reportable, and steps may belong to another slot
    // than the current one; both go without this item.
    m.AppendIf(step.IsReportable() && InCurrentSlot(pcs, step), kCopyAndAppendMany);
}
}  // namespace

// Packs the click into a message so that PreTranslateMessage holds the one path for both mouse
// buttons. That method calls the CListBox handlers by their qualified names, so it does not come
// back here.
void ResultWin::OnLButtonDblClk(UINT nFlags, CPoint point) {
    MSG msg{this, WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y)};
    PreTranslateMessage(&msg);
}

void ResultWin::OnRButtonDown(UINT nFlags, CPoint point) {
    MSG msg{this, WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y)};
    PreTranslateMessage(&msg);
}

BOOL ResultWin::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) return PreTranslateKey(pMsg);
    // Keys are dealt with before this test and so work during a run too, but a click then gets
    // only the list box's own handling.
    if (m_pRunStatus->Active() || !m_pMainWnd) return CListBox::PreTranslateMessage(pMsg);
    // The casts to short keep the sign: an x of -5 is packed as 0xFFFB, and without the cast it
    // would come back as 65531.
    const CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    if (pMsg->message == WM_LBUTTONDBLCLK) {
        CListBox::OnLButtonDblClk(UINT(pMsg->wParam), point);
        const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
        // Picks hold a feature id plus kIdOffset, so a single pick equal to the offset stands for
        // id 0. That counts like having nothing picked.
        const int n = selection.GetCount();
        if (n == 0 || (n == 1 && selection.GetAt(0) == CGraphicSelection::kIdOffset))
            m_pMainWnd->SendMainCommand(ID_REPORT_HEADER);
    } else if (pMsg->message == WM_RBUTTONDOWN) {
        CListBox::OnRButtonDown(UINT(pMsg->wParam), point);
        ShowContextMenu(point);
    }
    return CListBox::PreTranslateMessage(pMsg);
}

void ResultWin::ShowContextMenu(CPoint point) {
    const ent_tp* step = TakeContextStep();
    if (!step) return;
    const int n = m_pMainWnd->GetGraphicSelection().GetCount();
    const ContextPlan plan = Classify(*step);
    // Done before any menu or direct command, and for several picks as well as for one.
    if (plan.closesProfiler) m_pMainWnd->CloseProfiler();
    if (plan.sendNow && n == 1) {
        SendMessage(WM_COMMAND, plan.sendNow, 0);
        return;
    }
    if (n > 1) {
        CContextMenuBuilder m(*this, kMultiMenu);
        const bool splineContext =
            step->kind == kKindCloud || (step->kind == kKindLine && step->methodId == kDigitizedPoints);
        // The sources are counted only when the context step is a cloud or a digitized line, and
        // the item is left out when there are none.
        if (splineContext && CountSplineSources() != 0) {
            m.Separator();
            m.Append(kCardinalSpline);
        }
        m.AppendIf(step->kind == kKindPoint && step->method == 'E', kEditVpProfile);
        if (step->IsReportable() && InCurrentSlot(*m_pPcs, *step)) {
            m.Separator();
            m.Append(kCopyAndAppendMany);
        }
        TrackContextMenu(m.Menu(), point);
        return;
    }
    // Set only on the way to a single step's menu or recall; the direct command and the menu for
    // several picks return above and leave the old value.
    m_nSelectionValue = step->featureNumber;
    const int code = step->GetStepCode();
    if (code == 139) {
        SendMessage(WM_COMMAND, ID_RECALL_FCS, 0);
        return;
    }
    if (plan.special == ContextMenu::Profiler) {
        CContextMenuBuilder m(*this, kProfilerMenu);
        TrackContextMenu(m.Menu(), point);
    } else if (plan.special == ContextMenu::Comment) {
        CContextMenuBuilder m(*this, kCommentMenu);
        m.AppendIf(ent_tp::IsDeletable(step), 2811);
        m.AppendIf(InCurrentSlot(*m_pPcs, *step), kCopyAndAppend);
        m.Separator();
        m.Append(40019);
        TrackContextMenu(m.Menu(), point);
    } else if (plan.special == ContextMenu::Macro) {
        CContextMenuBuilder m(*this, kMacroMenu);
        TrackContextMenu(m.Menu(), point);
    } else if (plan.special == ContextMenu::PcsSteps) {
        CContextMenuBuilder m(*this, kPcsStepMenu);
        if (step->motionPath) {
            m.Separator();
            m.Append(40019);
        }
        m.Separator();
        m.Append(432);
        m.AppendIf(step->IsReportable(), kCopyAndAppendMany);
        TrackContextMenu(m.Menu(), point);
    } else if (plan.general) {
        CContextMenuBuilder m(*this, kGeneralMenu);
        BuildGeneralMenu(m, *m_pPcs, *step, plan, m_pMainWnd->GetProfileModel() != nullptr);
        TrackContextMenu(m.Menu(), point);
    }
}

// The point arrives in the window's client coordinates but the menu needs screen coordinates. The
// call returns only once the menu has closed, so the caller's builder can own the menu on its
// stack. The chosen command reaches this window as WM_COMMAND.
void ResultWin::TrackContextMenu(CMenu& menu, CPoint point) {
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
