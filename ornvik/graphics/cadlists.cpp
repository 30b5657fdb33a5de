// The CAD model's display lists: one list per face and free curve, tagged with its pick name, and the model
// list that calls them; and the model drawn straight into a printed picture.
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include "framework/core/stringtable.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/ui/progress.h"
#include "platform/kernel/gfx/iwgfx.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwtess.h"

namespace {
// Attribute ids under which the model's entities carry their list number and their colour.
constexpr long kEntityTag = 10001;
constexpr long kColourAttribute = 100;

// A tag already on the entity wins over next, which is how an entity keeps its list number and
// pick name from one build to the next. Storing a new tag writes to the entity, hence the
// const_cast.
long TagOf(const IwObject& entity, long next) {
    long tag = 0;
    if (entity.GetLongAttribute(kEntityTag, tag)) return tag;
    const_cast<IwObject&>(entity).SetLongAttribute(kEntityTag, next);
    return next;
}

// Hands the status back unchanged, so that a return can report and pass on a failure in one
// expression.
IwStatus Report(IwStatus status) {
    if (status != IW_SUCCESS) iwos_ErrorMessage(status, "graphicwin", 0);
    return status;
}

// Zero for an empty box. The callers scale their chord tolerances from this length, so those
// become zero with it.
double Diagonal(const IwBrep& brep) {
    IwExtent3d box;
    brep.CalculateBoundingBox(box);
    return box.IsEmpty() ? 0.0 : box.GetDiagonalLength();
}

// The colour attribute of a B-rep, face or edge, when it has one.
bool Colour(const IwObject& entity, IwVector3d& colour) { return entity.GetVectorAttribute(kColourAttribute, colour); }
}  // namespace

// Joins the boxes of the whole of m_CadBreps, leaving out null entries, failed calculations and
// empty boxes. When nothing remains the result is false and both corners are left as they were.
bool CGraphicWin::GetCadExtents(double minCorner[3], double maxCorner[3]) const {
    IwExtent3d box;
    for (const IwBrep* brep : m_CadBreps) {
        IwExtent3d one;
        if (brep && brep->CalculateBoundingBox(one) == IW_SUCCESS && !one.IsEmpty()) box.Add(one);
    }
    if (box.IsEmpty()) return false;
    for (int i = 0; i < 3; ++i) {
        minCorner[i] = box.GetMin()[i];
        maxCorner[i] = box.GetMax()[i];
    }
    return true;
}

// Works on the first B-rep alone, in a fixed order: tags first, since they are the list numbers,
// then a list per face and per free curve, and last the model list that calls them. The OpenGL
// context must already be current, because lists are deleted and compiled here before
// RebuildCadModelList makes it so.
void CGraphicWin::BuildCadLists() {
    IwBrep* brep = m_CadBreps.empty() ? nullptr : m_CadBreps.front();
    if (!brep || m_CadModelList == 0) return;
    // Another operation's dialog is left to the operation that made it.
    const bool ownProgress = pCurrentProgress == nullptr;
    if (ownProgress) pCurrentProgress = new CProgressDialog(this);
    CProgressDialog& progress = *pCurrentProgress;
    progress.m_nLower = 1;

    const double diagonal = Diagonal(*brep);
    // The tolerance grows with the size of the model: a diagonal of 20 with a resolution of 5
    // gives 20 * 5 / 10000 = 0.01.
    m_ChordTol = diagonal * m_Resolution / 10000.0;

    // The tags stay with the entities through every rebuild; the list-id list is made again from them.
    for (long id : m_CadLists) glDeleteLists(GLuint(id), 1);
    m_CadLists.clear();
    IwTArray<IwFace*> faces;
    brep->GetFaces(faces);
    std::vector<long> faceTags;
    // A face without a tag is numbered by its position, the third one kCadFaceName + 2.
    // RebuildCadModelList takes a number from kCadCurveName up for a curve, so the face numbers
    // have to stay below that.
    for (size_t i = 0; i < faces.GetSize(); ++i) faceTags.push_back(TagOf(*faces[i], long(kCadFaceName + i)));
    IwTArray<IwEdge*> wires;
    brep->GetWireEdges(wires);
    std::vector<long> curveTags;
    for (size_t j = 0; j < wires.GetSize(); ++j) {
        curveTags.push_back(TagOf(*wires[j], long(kCadCurveName + j)));
        progress.StepIt();
    }

    CString note = AfxLoadString(287);
    if (m_RenderMode == 0) note += " Wireframe Mode";
    if (m_RenderMode == 1) note += " Solid Rendering Mode";
    progress.m_strTitle = note;
    progress.SetDlgItemText(CProgressDialog::IDC_TITLE, note.GetString());
    progress.m_nUpper = int(faces.GetSize());
    progress.ResetRange();
    progress.ShowWindow(SW_SHOW);
    progress.SetStatusText("Preparing Faces");

    // The curves' tessellation takes its turn limit in radians.
    const double angle = m_AngleTol * M_PI / 180.0;
    iwgfx_SetLineWidth(1.0);
    // Solid mode tessellates a copy of the B-rep and leaves the model itself alone. The tags come
    // from the original faces, so the loop relies on the copy listing its faces in the same order.
    if (m_RenderMode == 1) {
        IwTess tess(*brep->GetContext(), IwCurveTessDriver(0, m_ChordTol, 10.0 * m_AngleTol, 0, 0.00001, 0),
                    IwSurfaceTessDriver(m_ChordTol, 10.0 * m_AngleTol, 0, 0, 0.001, 0));
        IwBrep* copy = nullptr;
        if (brep->Copy(copy) == IW_SUCCESS && copy) {
            Report(tess.SetupBrep(*copy));
            IwTArray<IwFace*> copied;
            copy->GetFaces(copied);
            IwGfxPolygonOutput output;
            for (size_t i = 0; i < copied.GetSize() && i < faceTags.size(); ++i) {
                progress.StepIt();
                const GLuint list = GLuint(faceTags[i]);
                // The list is opened after the polygons exist, so a face that fails does not leave
                // an empty list under its number.
                if (tess.CreatePolygons(*copied[i]) == IW_SUCCESS) {
                    glDeleteLists(list, 1);
                    glNewList(list, GL_COMPILE);
                    tess.OutputPolygons(*copied[i], output);
                    glEndList();
                } else {
                    iwos_ErrorMessage(1024, "graphicwin", 0, "Face Failed to Tessellate");
                }
                // A face that failed keeps the list of an earlier build; the model list still calls its number.
                m_CadLists.push_back(long(list));
                // Frees the polygons once they are compiled into the list, rather than holding
                // those of the whole model until the end.
                tess.DeletePolygons(*copied[i]);
            }
            Report(output.FinishOutput());
            delete copy;
        }
    } else {
        for (size_t i = 0; i < faces.GetSize(); ++i) {
            progress.StepIt();
            const GLuint list = GLuint(faceTags[i]);
            glDeleteLists(list, 1);
            glNewList(list, GL_COMPILE);
            const IwFace& face = *faces[i];
            // Type 5 draws the face's edges and uses no more than the chord and the angle; the
            // shading, closed, hatch and width arguments have no effect on it.
            if (m_RenderMode == 3) {
                OutputFaceGraphics(5, m_bViewSolid != 0, face.IsClosed(), m_ChordTol, angle, m_CrossHatch,
                                   m_CrossHatch, 1.0, 1.0, face);
            } else {
                // The hatch is a separate pass under the edges and is drawn to a finer chord than
                // they are: with a diagonal of 20, 0.02 against 2.0.
                if (m_CrossHatch > 0)
                    OutputFaceGraphics(2, false, false, diagonal / 1000.0, angle, m_CrossHatch, m_CrossHatch,
                                       1.0, 1.0, face);
                OutputFaceGraphics(1, false, false, diagonal / 10.0, angle, 0, 0, 1.0, 1.0, face);
            }
            glEndList();
            m_CadLists.push_back(long(list));
        }
    }
    // Free curves get lists too, drawn as the print draws them, so that a model of curves alone shows and its
    // curves can be picked.
    progress.m_nLower = progress.m_nUpper = 0;
    progress.SetStatusText("Preparing Curves");
    for (size_t j = 0; j < wires.GetSize(); ++j) {
        const GLuint list = GLuint(curveTags[j]);
        glDeleteLists(list, 1);
        glNewList(list, GL_COMPILE);
        // A wire edge without a curve still gets its list, an empty one, so m_CadLists holds one
        // number for each wire edge.
        if (const IwCurve* curve = wires[j]->GetCurve())
            OutputCurveGraphics(wires[j]->GetInterval(), 2, nullptr, m_ChordTol, angle, *curve);
        glEndList();
        m_CadLists.push_back(long(list));
    }
    // The model list has to be made after m_CadLists is filled, since it is compiled from those
    // numbers.
    glDeleteLists(FeatureListId(m_CadModelList), 1);
    RebuildCadModelList();
    iwgfx_SetLineWidth(2.0);
    // The dialog is deleted and the pointer cleared here just when this call made it; otherwise
    // its owner goes on using it.
    if (ownProgress) {
        delete pCurrentProgress;
        pCurrentProgress = nullptr;
    }
}

// Compiles just the colours, names and calls, not the geometry, so a change of selection can be
// shown without tessellating again. The entity lists are called by number, and OpenGL looks a
// number up when the model list runs.
void CGraphicWin::RebuildCadModelList() {
    if (m_CadModelList == 0 || !MakeCurrent()) return;
    glNewList(FeatureListId(m_CadModelList), GL_COMPILE);
    glInitNames();
    glLoadName(GLuint(m_CadModelList));
    // Gives the name stack the entry that glLoadName replaces for each entity in the loop.
    glPushName(0);
    for (long id : m_CadLists) {
        // Solid mode leaves the free curves out unless m_bWire is set. Their lists stay compiled,
        // so switching them on needs no more than this list made again.
        if (m_RenderMode == 1 && id >= long(kCadCurveName) && !m_bWire) continue;
        // The last selection entry decides an entity's colour; an empty selection leaves the model's own.
        for (int i = 0; i < m_Selection.GetCount(); ++i)
            glColor3fv(m_Selection.GetAt(i) == id ? m_HighlightColor : m_FeatureColor);
        glLoadName(GLuint(id));
        // OpenGL ignores a call to a number that has no list, so a face that was not compiled
        // draws nothing and does no harm to the rest.
        glCallList(GLuint(id));
    }
    glEndList();
}

// Draws one face in the manner that type selects: 1 and 5 its edges, 2 its isoparametric lines, 3
// its polygons, 4 the kernel's own face output. Another type draws nothing and counts as success.
// The first failure ends the drawing of the face.
IwStatus CGraphicWin::OutputFaceGraphics(long type, bool shaded, bool closed, double chord, double angle, long uCount,
                                         long vCount, double width1, double width2, const IwFace& face) {
    switch (type) {
    case 1:
    case 5: {
        IwTArray<IwEdge*> edges;
        face.GetEdges(edges);
        for (const IwEdge* edge : edges)
            if (const IwStatus status = edge->OutputGraphics(type == 1 ? 1 : 2, chord, angle); status != IW_SUCCESS)
                return Report(status);
        return IW_SUCCESS;
    }
    case 2: {
        const IwSurface* surface = face.GetSurface();
        if (!surface) return Report(IW_ERR_GEOMETRY);
        // The lines are placed by the face's own domain but run across the surface's full knot
        // range. OutputIsoLine then keeps the parts that lie inside the face.
        const IwExtent2d knots = surface->GetKnotRange();
        const IwExtent2d domain = face.GetUVDomain();
        // Lines of constant v across the u knot range, then of constant u across the v knot range: the two
        // domain ends in the second width, then the interior lines.
        const auto draw = [&](bool constantV, long count) -> IwStatus {
            const IwExtent1d& ends = constantV ? domain.v : domain.u;
            const IwExtent1d& across = constantV ? knots.u : knots.v;
            const auto line = [&](double value) {
                const IwPoint2d uv0 = constantV ? IwPoint2d{across.GetMin(), value} : IwPoint2d{value, across.GetMin()};
                const IwPoint2d uv1 = constantV ? IwPoint2d{across.GetMax(), value} : IwPoint2d{value, across.GetMax()};
                return OutputIsoLine(1, face, *surface, uv0, uv1, chord, angle);
            };
            for (double value : {ends.GetMin(), ends.GetMax()}) {
                // The second width is set for the end lines when there is a hatch, and the first
                // is put back before the status is looked at, so a failure does not leave the
                // wrong width behind.
                if (count != 0) iwgfx_SetLineWidth(width2);
                const IwStatus status = line(value);
                iwgfx_SetLineWidth(width1);
                if (status != IW_SUCCESS) return status;
            }
            // Divides by count + 1 so that the interior lines do not fall on the ends: three lines
            // lie at 1/4, 2/4 and 3/4 of the domain.
            for (long k = 1; k <= count; ++k)
                if (const IwStatus status = line(ends.Evaluate(double(k) / double(count + 1))); status != IW_SUCCESS)
                    return status;
            return IW_SUCCESS;
        };
        const IwStatus status = draw(true, vCount);
        // OutputIsoLine has already reported a failure, so the status is passed on without a
        // second message.
        return status == IW_SUCCESS ? draw(false, uCount) : status;
    }
    case 3: {
        IwGfxPolygonOutput output;
        return Report(face.OutputPolygons(chord, chord / 10.0, closed, output));
    }
    case 4:
        return Report(face.OutputGraphics(4, shaded, closed, chord, angle, uCount, vCount, width1, width2));
    default:
        return IW_SUCCESS;
    }
}

IwStatus CGraphicWin::OutputIsoLine(long mode, const IwFace& face, const IwSurface& surface, const IwPoint2d& uv0,
                                    const IwPoint2d& uv1, double chord, double angle) {
    // The tolerance follows the size of u, and the added 1.0 keeps it above zero at u = 0: at u =
    // 5 the ends may differ by less than 6e-12. A line that is not constant in u is taken as
    // constant in v without a check.
    const bool constantU = std::fabs(uv0.u - uv1.u) < (std::fabs(uv0.u) + 1.0) * 1e-12;
    IwContext context;
    IwCurve* iso = nullptr;
    IwStatus status = surface.CreateIsoCurve(context, constantU ? 0 : 1, constantU ? uv0.u : uv0.v, 0.01, iso);
    if (status != IW_SUCCESS || !iso) return Report(status != IW_SUCCESS ? status : IW_ERR_GEOMETRY);
    // Declared after context, so the curve is deleted before the context it was created in.
    const std::unique_ptr<IwCurve> owned(iso);
    const IwExtent1d natural = iso->GetNaturalInterval();
    if (face.IsNaturallyTrimmed()) return Report(iso->OutputGraphics(natural, mode, nullptr, chord, angle));
    // An isoline can shrink to a point, as at the pole of a sphere. There is nothing to draw then,
    // and that is no failure.
    if (iso->IsDegenerate(natural, 1e-12)) return IW_SUCCESS;
    std::vector<IwClassifiedInterval> pieces;
    status = face.CurveOnClassify(uv0, uv1, 0.0001, 10, pieces);
    if (status != IW_SUCCESS) return Report(status);
    for (const IwClassifiedInterval& piece : pieces) {
        // The pieces are given as fractions of the way from uv0 to uv1, and the curve has its own
        // parameters: the piece 0.25 to 0.5 on a natural interval of 0 to 8 becomes 2 to 4. This
        // holds because the two points span the same knot range as the curve.
        const IwExtent1d mapped(natural.Evaluate(piece.interval.GetMin()), natural.Evaluate(piece.interval.GetMax()));
        if (mapped.GetLength() > 1e-6 && piece.pointClass == IW_PC_INSIDE)
            if ((status = iso->OutputGraphics(mapped, mode, nullptr, chord, angle)) != IW_SUCCESS) return Report(status);
    }
    return IW_SUCCESS;
}

IwStatus CGraphicWin::OutputCurveGraphics(const IwExtent1d& interval, long type, IwGfxNurbsRenderer* renderer,
                                          double chord, double angle, const IwCurve& curve) {
    // An interval of zero length stands for the whole curve.
    const IwExtent1d range = interval.GetLength() == 0 ? curve.GetNaturalInterval() : interval;
    const bool spline = curve.IsKindOf(IwBSplineCurve_TYPE);
    if (type == 1 || (type == 2 && !spline)) return Report(curve.OutputGraphics(range, 1, nullptr, chord, angle));
    // A type 2 curve that is not a B-spline has returned on the line before, which is what makes
    // the cast valid. The renderer may be null, and both callers here pass null.
    if (type == 2) return Report(iwgfx_OutputNurbsCurve(static_cast<const IwBSplineCurve&>(curve), renderer));
    return IW_SUCCESS;
}

// Records a B-rep into a new list and gives its number back in listId, on failure too. Types 1, 2
// and 5 to 7 draw edges, types 2, 3, 4, 6 and 7 draw faces, and the faces are left out when an
// edge has failed.
IwStatus CGraphicWin::OutputBrepGraphics(long type, bool shaded, double chord, double angle, long uCount, long vCount,
                                         double width1, double width2, unsigned& listId, const IwBrep& brep) {
    listId = iwgfx_NewList();
    IwVector3d colour;
    // A colour shorter than 0.001, which is practically black, counts as none, so a shaded model
    // then gets the grey default.
    const bool coloured = Colour(brep, colour) && colour.Length() >= 0.001;
    if (coloured)
        iwgfx_SetColor(colour.x(), colour.y(), colour.z());
    else if (shaded)
        iwgfx_SetColor(0.7, 0.7, 0.7);
    else
        iwgfx_SetColor(0.0, 0.0, 0.0);
    iwgfx_SetLineWidth(2.0);
    iwgfx_SetPointSize(4.0);
    IwStatus status = IW_SUCCESS;
    if (type == 1 || type == 2 || (type >= 5 && type <= 7)) {
        IwTArray<IwEdge*> edges;
        brep.GetEdges(edges);
        for (const IwEdge* edge : edges) {
            IwVector3d own;
            if (type == 7) {
                // By how many faces meet at the edge.
                const size_t count = edge->GetFaceCount();
                // Two faces are the ordinary join, one is an open border, none a free edge, and
                // more than two a non-manifold edge.
                if (count == 2) iwgfx_SetColor(0, 0, 0);
                else if (count == 1) iwgfx_SetColor(1, 0, 0);
                else if (count == 0) iwgfx_SetColor(0, 1, 1);
                else iwgfx_SetColor(0, 0, 1);
            } else if (Colour(*edge, own)) {
                iwgfx_SetColor(own.x(), own.y(), own.z());
            }
            if ((status = edge->OutputGraphics(1, chord, angle)) != IW_SUCCESS) break;
        }
    }
    if (status == IW_SUCCESS && (type == 2 || type == 3 || type == 4 || type == 6 || type == 7)) {
        IwTArray<IwFace*> faces;
        brep.GetFaces(faces);
        for (const IwFace* face : faces) {
            IwVector3d own;
            if (Colour(*face, own)) iwgfx_SetColor(own.x(), own.y(), own.z());
            const bool closed = (type == 3 || type == 4) && face->IsClosed();
            if ((status = face->OutputGraphics(type, shaded, closed, chord, angle, uCount, vCount, width1, width2)) !=
                IW_SUCCESS)
                break;
        }
    }
    // Failures above break out of their loops instead of returning, so the list is closed on each
    // path.
    iwgfx_EndList();
    return status == IW_SUCCESS ? IW_SUCCESS : Report(status);
}

// Draws the first B-rep directly, with no display lists and no pick names. The status of a face is
// not looked at here: OutputFaceGraphics has reported it, and the remaining faces are still
// printed.
void CGraphicWin::DrawCadModelForPrint() {
    IwBrep* brep = m_CadBreps.empty() ? nullptr : m_CadBreps.front();
    if (!brep) return;
    const double diagonal = Diagonal(*brep);
    m_ChordTol = diagonal / m_Resolution / 100.0;
    const double angle = m_AngleTol * M_PI / 180.0;
    IwTArray<IwFace*> faces;
    brep->GetFaces(faces);
    for (const IwFace* face : faces) {
        iwgfx_SetLineWidth(1.0);
        const bool closed = face->IsClosed();
        if (m_RenderMode == 1) {
            OutputFaceGraphics(4, m_bViewSolid != 0, closed, m_ChordTol, angle, 0, 0, 1.0, 1.0, *face);
        } else if (m_RenderMode == 3) {
            OutputFaceGraphics(3, m_bViewSolid != 0, closed, m_ChordTol, angle, 0, 0, 1.0, 1.0, *face);
        } else {
            if (m_CrossHatch > 0)
                OutputFaceGraphics(2, false, closed, diagonal / 100.0, angle, m_CrossHatch, m_CrossHatch, 1.0, 1.0,
                                   *face);
            OutputFaceGraphics(1, false, closed, diagonal / 10.0, angle, 0, 0, 1.0, 1.0, *face);
        }
    }
    // The free curves are printed in each render mode; the m_bWire test of RebuildCadModelList has
    // no part here.
    IwTArray<IwEdge*> wires;
    brep->GetWireEdges(wires);
    for (const IwEdge* wire : wires)
        if (const IwCurve* curve = wire->GetCurve()) OutputCurveGraphics(IwExtent1d(), 2, nullptr, m_ChordTol, angle, *curve);
    iwgfx_SetLineWidth(2.0);
}
