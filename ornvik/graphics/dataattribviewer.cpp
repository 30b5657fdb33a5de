/*
 * Fills a list box with one of four text reports: the attributes of a feature, coordinate systems,
 * the selected CAD entities, or the whole CAD model. The mode has to be set before the dialog is
 * initialised, because OnInitDialog runs FillReport, which picks the report from it. Rows go in
 * through AddRow, which stores a number beside the text; in the two CAD reports that number
 * carries the entity id, and a double click turns it back into a selection in the graphics window.
 * Both CAD reports read the first model only and share one table of entity kinds. The display
 * filter narrows the model report alone.
 */
#include "dataattribviewer.h"
#include <memory>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/menu.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadentitykinds.h"
#include "ornvik/graphics/cadpoints.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/dataarray.h"
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwbrep.h"

IMPLEMENT_DYNAMIC(CDataAttribViewer, CDialogDefault)

namespace {
using D = CDataAttribViewer;
constexpr const char* kPlacementKey = "Attrib Viewer";
// The attribute key under which an entity of the CAD model carries its id; EntityId is its only
// reader.
constexpr long kEntityTag = 10001;
constexpr UINT kSeparator = 1620;
constexpr int kPrecisionKey = 761;
constexpr int kUndefined = 1334;

// Ties a classification code to its filter bit and its texts. The code doubles as the string table
// id of the kind's name. A null face text makes the selection report print "Undefined Feature" for
// a face of that kind.
struct Kind {
    int code;
    unsigned bit;
    const char* count;  // the count row
    const char* defines;  // the face row of the selection report
};
// In the order of the count rows.
constexpr Kind kKinds[] = {
    {2570, 2, "Lines %d", nullptr},
    {2572, 4, "Circles/Arcs %d", nullptr},
    {915, 8, "Planes %d", "\tDefines as a Plane"},
    {916, 16, "Cylinders %d", "\tDefines as a Cylinder"},
    {918, 64, "Spheres %d", "\tDefines as a Sphere"},
    {917, 32, "Cones %d", "\tDefines as a Cone"},
    {2574, 128, "B-spline curves %d", nullptr},
    {2575, 512, "Surface of Revolution %d", "\tDefines as a Surface of Revolution"},
    {15, 256, "B-spline Surface %d", "\tDefines as a B-spline Curve"},
    {kUndefined, 1024, "Undefined %d", nullptr},
};

// Finds the table row of a classification code. A code that is not listed gets the last row, so
// the undefined kind must stay last. The result has to refer into the table itself, because
// ListModel subtracts the start of the table from its address to get the counter index.
const Kind& KindOf(int code) {
    for (const Kind& k : kKinds)
        if (k.code == code) return k;
    return kKinds[std::size(kKinds) - 1];
}

struct FilterCommand {
    UINT id;
    unsigned bit;
};
// One bit for each menu command, matching the bits of the kinds table; the reset command carries
// all of them. A kind added there needs a bit of its own here and in kAllKinds, or it can't be
// shown by itself.
constexpr FilterCommand kFilters[] = {
    {D::ID_SHOW_ARCS, 4},          {D::ID_SHOW_LINES, 2},     {D::ID_SHOW_PLANES, 8},
    {D::ID_SHOW_SPHERES, 64},      {D::ID_SHOW_CYLINDERS, 16}, {D::ID_SHOW_CONES, 32},
    {D::ID_SHOW_BSPLINE_CURVES, 128}, {D::ID_SHOW_BSPLINE_SURFACES, 256}, {D::ID_SHOW_REVOLUTIONS, 512},
    {D::ID_SHOW_UNDEFINED, 1024},  {D::ID_RESET_FILTERS, D::kAllKinds},
};

const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "View Tools"},
    {MF_STRING, D::ID_SHOW_ARCS, "Show Arc/Circles"},
    {MF_STRING, D::ID_SHOW_LINES, "Show Lines"},
    {MF_STRING, D::ID_SHOW_PLANES, "Show Planes"},
    {MF_STRING, D::ID_SHOW_SPHERES, "Show Spheres"},
    {MF_STRING, D::ID_SHOW_CYLINDERS, "Show Cylinders"},
    {MF_STRING, D::ID_SHOW_CONES, "Show Cones"},
    {MF_STRING, D::ID_SHOW_BSPLINE_CURVES, "Show B-Spline Curves"},
    {MF_STRING, D::ID_SHOW_BSPLINE_SURFACES, "Show B-Spline Surfaces"},
    {MF_STRING, D::ID_SHOW_REVOLUTIONS, "Show Surface of Revolutions"},
    {MF_STRING, D::ID_SHOW_UNDEFINED, "Show Undefined"},
    {MF_STRING, D::ID_RESET_FILTERS, "Reset Filters"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::ID_VIEW_ATTRIBUTES, "View Attributes"},
    {MF_END, 0, nullptr},
});

// The list covers the whole client area from the start, and the frame can be resized, so OnSize
// has to stretch the list along with it.
const CDialogTemplateRegistration kTemplate({D::IDD, "Feature Attributes", 260, 200,
                                             {{DlgItemKind::ListBox, D::IDC_LIST, "", 0, 0, 260, 200, WS_VSCROLL}},
                                             WS_THICKFRAME});

// Gives 0 for an entity without an id. ListSelection takes 0 as "cannot be selected" and skips the
// entity, while ListModel still lists and counts it.
long EntityId(const IwObject& entity) {
    long tag = 0;
    return entity.GetLongAttribute(kEntityTag, tag) ? tag : 0;
}

CString Number(double value, int decimals) { return FormatString("%.*lf", decimals, value); }

// Three tab-separated columns with eight decimals, so 1.5 reads 1.50000000. The temporary strings
// live until the full expression ends, which keeps their buffers valid during formatting.
CString PointRow(const double p[3]) {
    return FormatString("\t%s\t\t%s\t\t%s", Number(p[0], 8).GetString(), Number(p[1], 8).GetString(),
                        Number(p[2], 8).GetString());
}

// The first value under the key as a whole number; 0 when there is none.
int FirstValue(const CDataArray& a, int key) { return int(a.GetNthAttribValue(key, 1, 0.0)); }

// Whether the attributes hold the code under the key, as an index or as a value.
bool Holds(const CDataArray& a, int key, int code) { return a.FindAttribIndex(key, code) != 0 || a.HasAttribValue(key, code); }
}  // namespace

// The range entries need the filter ids to be consecutive, from ID_SHOW_ARCS up to
// ID_RESET_FILTERS. The update range leaves the reset command out, so OnUpdateFilter doesn't grey
// it.
BEGIN_MESSAGE_MAP(CDataAttribViewer, CDialogDefault)
    ON_LBN_DBLCLK(IDC_LIST, OnRowDoubleClick)
    ON_COMMAND(ID_VIEW_ATTRIBUTES, OnViewAttributes)
    ON_COMMAND_RANGE(ID_SHOW_ARCS, ID_RESET_FILTERS, OnFilter)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHOW_ARCS, ID_SHOW_UNDEFINED, OnUpdateFilter)
END_MESSAGE_MAP()

CDataAttribViewer::CDataAttribViewer(CGraphicWin& graphics, CWnd* parent) : CDialogDefault(IDD, parent), m_graphics(graphics) {}

// The dialog owns both objects. After OnDestroy the attributes pointer is already null and its
// delete does nothing; the delete here covers a dialog whose window was never made.
CDataAttribViewer::~CDataAttribViewer() {
    delete m_pAttributes;
    delete m_pMenu;
}

// Null when the control is missing or is no list box, so callers test the result before using it.
CListBox* CDataAttribViewer::List() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

int CDataAttribViewer::GetRowCount() const { return List() ? List()->GetCount() : 0; }

CString CDataAttribViewer::GetRow(int index) const {
    CString text;
    if (CListBox* list = List(); list && index >= 0 && index < list->GetCount()) list->GetText(index, text);
    return text;
}

// Gives 0 for an index out of range. A first row added without a value also stores 0, so 0 alone
// doesn't tell the two apart.
int CDataAttribViewer::GetRowValue(int index) const {
    CListBox* list = List();
    return list && index >= 0 && index < list->GetCount() ? int(list->GetItemData(index)) : 0;
}

BOOL CDataAttribViewer::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_pMenu = new CMenu;
    if (m_pMenu->LoadMenu(IDR_MENU)) SetMenu(m_pMenu);
    // Has to come before FillReport, because ListModel reads the filter to decide which rows it
    // adds.
    if (m_nMode == kModelReport) m_DisplayFilter = kAllKinds;
    FillReport();
    WINDOWPLACEMENT wp;
    // Without a stored placement the window keeps the size of its template.
    if (AfxReadWindowPlacement("Settings", kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

void CDataAttribViewer::OnSize(UINT nType, int cx, int cy) {
    CDialogDefault::OnSize(nType, cx, cy);
    // A size message can arrive while the window is still being created, before the list exists;
    // hence the test.
    if (CListBox* list = List()) list->MoveWindow(0, 0, cx, cy);
}

void CDataAttribViewer::OnDestroy() {
    delete m_pAttributes;
    // Cleared because the destructor deletes the same pointer again.
    m_pAttributes = nullptr;
    // Saved before the base class handles the message, while the window can still report its
    // placement.
    SaveWindowPlacement("Settings", kPlacementKey);
    CDialogDefault::OnDestroy();
}

// Swaps the rows without changing the mode, so the filters and the double click go on behaving as
// the mode says. Without attributes the list is left empty.
void CDataAttribViewer::OnViewAttributes() {
    if (CListBox* list = List()) list->ResetContent();
    ListAttributes();
}

void CDataAttribViewer::OnFilter(UINT nID) {
    if (m_nMode != kModelReport && nID != ID_RESET_FILTERS) return;
    for (const FilterCommand& f : kFilters) {
        if (f.id != nID) continue;
        // The chosen bit replaces the filter and isn't added to it: planes (8) followed by cones
        // (32) leaves 32, not 40.
        m_DisplayFilter = f.bit;
        if (CListBox* list = List()) list->ResetContent();
        ListModel();
    }
}

// The kinds filter the CAD model's report only.
void CDataAttribViewer::OnUpdateFilter(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nMode == kModelReport); }

// Adds a row with its number. A row given no value, or 0, stores its own index instead, so a blank
// fourth row holds 3. When the list refuses the string, no number is set.
void CDataAttribViewer::AddRow(const CString& text, int itemValue) {
    CListBox* list = List();
    if (!list) return;
    const int index = list->AddString(text.GetString());
    if (index >= 0) list->SetItemData(index, DWORD_PTR(itemValue ? itemValue : index));
}

void CDataAttribViewer::AddStringRow(int code) { AddRow("\t" + AfxLoadString(UINT(code))); }

void CDataAttribViewer::AddSeparatorRow() { AddRow(AfxLoadString(kSeparator)); }

void CDataAttribViewer::AddIdRow(int id) {
    if (id != 0) AddRow(FormatString("Feature ID # %d", id));
}

// A mode that has no case of its own shows the attributes.
void CDataAttribViewer::FillReport() {
    switch (m_nMode) {
    case kPcsReport:
        ListCoordinateSystems();
        break;
    case kSelectionReport:
        ListSelection();
        break;
    case kModelReport:
        ListModel();
        break;
    default:
        ListAttributes();
        break;
    }
}

void CDataAttribViewer::ListAttributes() {
    if (!m_pAttributes) return;
    const CDataArray& a = *m_pAttributes;
    if (a.HasAttrib(kPrecisionKey)) AddRow(FormatString("Decimal Precision %d", a.GetPrecision(0)));
    // The feature id under 942 gates the whole block: without a positive id the choices under 939
    // aren't listed even if they are present.
    if (FirstValue(a, 942) > 0) {
        AddIdRow(FirstValue(a, 942));
        // The origin step records its choices as 131, 132 and 134; older steps as the text codes.
        const int choices[3][2] = {{1162, 131}, {1163, 132}, {1164, 134}};
        // Either form of a choice gives the same row: 132 or 1163 under 939 both print string
        // 1163, and holding both still prints it once.
        for (const auto& c : choices)
            if (Holds(a, 939, c[0]) || Holds(a, 939, c[1])) AddStringRow(c[0]);
    }
    if (FirstValue(a, 920) > 0) AddIdRow(FirstValue(a, 920));
    if (FirstValue(a, 1049) > 0) {
        AddIdRow(FirstValue(a, 1049));
        // The order of this list, not that of the attributes, sets the order of the rows.
        for (int code : {918, 917, 916, 915, 2572, 2570})
            if (Holds(a, 940, code)) AddStringRow(code);
    }
    if (m_graphics.m_CadBreps.empty() || !a.HasAttrib(100)) return;
    bool first = true;
    for (int i = 0; i < a.GetSize(); ++i) {
        const auto* r = dynamic_cast<const CDataAttrib*>(a.GetAt(i));
        if (!r || r->key != 100) continue;
        // The heading waits for the first matching entry, so it never stands above an empty
        // section.
        if (first) {
            AddSeparatorRow();
            AddRow("Reverse Normals");
            AddSeparatorRow();
            first = false;
        }
        // The stored index counts from the first face name, so index 3 prints kCadFaceName + 3.
        AddRow(FormatString("\tEntity #%d", CGraphicWin::kCadFaceName + r->index));
    }
}

void CDataAttribViewer::ListCoordinateSystems() {
    // Prints the origin and three axes of a system, one axis to a row. With a second system given,
    // it prints the difference component by component: origins (5, 2, 0) and (1, 2, 0) give (4, 0,
    // 0), and two equal systems give zeros throughout.
    auto block = [&](const CString& title, const view_tp& cs, const view_tp* minus) {
        AddRow(title);
        AddSeparatorRow();
        AddRow("Origin:");
        AddRow("");
        double origin[3];
        for (int i = 0; i < 3; ++i) origin[i] = cs.origin[i] - (minus ? minus->origin[i] : 0.0);
        AddRow(PointRow(origin));
        AddRow("");
        AddRow("Vectors:");
        AddRow("");
        for (int axis = 0; axis < 3; ++axis) {
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = cs.axes[axis][i] - (minus ? minus->axes[axis][i] : 0.0);
            AddRow(PointRow(v));
        }
    };
    auto parting = [&] {
        AddRow("");
        AddSeparatorRow();
    };
    const view_tp& pcs = m_graphics.Pcs().Record(std::int16_t(m_nPcsSlot));
    const view_tp& cad = m_graphics.Pcs().Record(kCadPcsSlot);
    block(FormatString("Feature Part Coordinate System %d", int(pcs.number)), pcs, nullptr);
    parting();
    block("Current CAD Coordinate System", cad, nullptr);
    parting();
    AddRow("Coordinate System Differences");
    block("PCS - CAD CS", pcs, &cad);
    // The stored system is optional; the section is left out when there are no attributes or they
    // hold no view record.
    if (const view_tp* stored = m_pAttributes ? m_pAttributes->GetFirstViewRecord() : nullptr) {
        parting();
        block("Stored UNDO CAD Coordinate System", *stored, nullptr);
    }
}

// Reports the faces and then the curves whose id is in the selection, in model order rather than
// in the order of picking. The title, detail and blank rows of an entity all carry its id, so a
// double click on any of them picks that entity.
void CDataAttribViewer::ListSelection() {
    CGraphicHost* host = m_graphics.GetHost();
    if (m_graphics.m_CadBreps.empty() || !host) return;
    const IwBrep& model = *m_graphics.m_CadBreps.front();
    const CCadEntityKinds& kinds = host->CadEntityKinds();
    auto selected = [&](long id) {
        for (int i = 0; i < m_graphics.m_Selection.GetCount(); ++i)
            if (m_graphics.m_Selection.GetAt(i) == id) return true;
        return false;
    };
    auto title = [&](long id, int kind) { AddRow(FormatString("%d - %s", int(id), AfxLoadString(UINT(kind)).GetString()), int(id)); };
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    for (std::size_t i = 0; i < faces.GetSize(); ++i) {
        const long id = EntityId(*faces[i]);
        if (!id || !selected(id)) continue;
        const int kind = kinds.ClassifySurface(faces[i]->GetSurface());
        title(id, kind);
        const char* defines = KindOf(kind).defines;
        AddRow(defines && KindOf(kind).code == kind ? defines : "\tUndefined Feature", int(id));
        AddRow("", int(id));
    }
    IwTArray<IwCurve*> curves;
    model.GetCurves(curves);
    for (std::size_t i = 0; i < curves.GetSize(); ++i) {
        const long id = EntityId(*curves[i]);
        if (!id || !selected(id)) continue;
        const int kind = kinds.ClassifyCurve(curves[i]);
        title(id, kind);
        auto xyz = [](const double p[3]) {
            return FormatString("X :%.*lf", 4, p[0]) + FormatString("  Y :%.*lf", 4, p[1]) +
                   FormatString("  Z:%.*lf", 4, p[2]);
        };
        if (kind == 2570) {
            IwLine* line = kinds.CurveAsLine(curves[i]);
            // The conversion may hand back the model's own curve or a separate line. Only a
            // separate one is taken over for deletion; owning the other would delete a curve the
            // model still uses. The circle branch follows the same rule.
            std::unique_ptr<IwLine> made(line && static_cast<IwCurve*>(line) != curves[i] ? line : nullptr);
            IwTArray<IwPoint3d> points;
            IwTArray<long> flags;
            points.ReSet(5);
            flags.ReSet(5);
            IwVector3d direction;
            if (line && CadLineFeaturePoints(*line, kCadPcsSlot, points, flags, direction, true) == 1) {
                const char* labels[2] = {"\tOrigin :\t", "\tEnd Pt :\t"};
                for (int k = 0; k < 2; ++k) {
                    double machine[3], p[3];
                    points[std::size_t(k)].Get(machine);
                    const CPcsTable& table = m_graphics.Pcs();
                    // Both end points are turned from machine coordinates into the current PCS
                    // before they are printed.
                    table.McsToPcs(p, machine, table.current, 1);
                    AddRow(labels[k] + xyz(p), int(id));
                }
            }
        } else if (kind == 2572) {
            IwCircle* circle = kinds.CurveAsCircle(curves[i]);
            std::unique_ptr<IwCircle> made(circle && static_cast<IwCurve*>(circle) != curves[i] ? circle : nullptr);
            IwPoint3d centre;
            IwVector3d axis;
            double radius = 0.0;
            if (circle && CadCircleCentre(*circle, kCadPcsSlot, centre, axis, radius, true) == 1) {
                double c[3];
                centre.Get(c);
                AddRow(FormatString("\tRadius :%.*lf", 5, radius) + "\t" + xyz(c), int(id));
            }
        } else if (kind == 2574) {
            AddRow("\tDefines as a B-spline curve", int(id));
        } else {
            AddRow("\tUndefined Feature", int(id));
        }
        AddRow("", int(id));
    }
}

// Lists the entities that pass the filter, then the totals, then the unit from the IGES header if
// a path is set. With 6 planes, 12 lines and filter 8, it lists the 6 planes, then "Total Entities
// 18" and "Planes 6".
void CDataAttribViewer::ListModel() {
    CGraphicHost* host = m_graphics.GetHost();
    if (m_graphics.m_CadBreps.empty() || !host) return;
    const IwBrep& model = *m_graphics.m_CadBreps.front();
    const CCadEntityKinds& kinds = host->CadEntityKinds();
    int counts[std::size(kKinds)] = {};
    auto entity = [&](const IwObject& object, int code) {
        const Kind& kind = KindOf(code);
        // Counted before the filter test, so the counts describe the model and not just the rows
        // shown.
        ++counts[&kind - kKinds];
        if (!(m_DisplayFilter & kind.bit)) return;
        const long id = EntityId(object);
        AddRow(FormatString("%d - %s", int(id), AfxLoadString(UINT(code)).GetString()), int(id));
    };
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    for (std::size_t i = 0; i < faces.GetSize(); ++i) entity(*faces[i], kinds.ClassifySurface(faces[i]->GetSurface()));
    IwTArray<IwCurve*> curves;
    model.GetCurves(curves);
    for (std::size_t i = 0; i < curves.GetSize(); ++i) entity(*curves[i], kinds.ClassifyCurve(curves[i]));
    AddRow("");
    AddRow(FormatString("Total Entities %d", int(faces.GetSize() + curves.GetSize())));
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
        if (m_DisplayFilter & kKinds[k].bit) AddRow(FormatString(kKinds[k].count, counts[k]));
    if (m_strIgesPath.IsEmpty()) return;
    HwIgesGlobalSection global;
    HwIgesReadGlobal(m_strIgesPath.GetString(), global);
    AddRow("");
    AddRow("Header Information from Iges File");
    const int unit = global.GetUnits();
    const bool metric = unit == 1 || unit == 4 || unit == 5 || unit == 7 || unit == 8;
    AddRow(metric ? "\tUnit:\t\tMetric" : "\tUnits:\t\tInch");
}

// Works only in the two reports whose rows carry entity ids. The old selection is emptied first,
// so the pick replaces it, and the model list is rebuilt before the refresh so that the redraw
// shows the new selection.
void CDataAttribViewer::OnRowDoubleClick() {
    if (m_nMode != kSelectionReport && m_nMode != kModelReport) return;
    CListBox* list = List();
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0) return;
    m_graphics.m_Selection.RemoveAll();
    m_graphics.AddPickedName(unsigned(list->GetItemData(row)));
    m_graphics.RebuildCadModelList();
    if (CGraphicHost* host = m_graphics.GetHost()) host->ShowSelectionStatus();
    m_graphics.OnRefresh();
}
