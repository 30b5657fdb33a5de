// The 3-D graphics window of the main program: the features of the part program in display lists, the
// coordinate-system axes and the overlays of selected features, drawn with OpenGL 1.x and GLU. Nothing
// draws on paint: a refresh renders one frame into the window's buffer and an expose shows the last one.
#pragma once
#include <QCursor>
#include <functional>
#include <vector>
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/graphics/listbounds.h"
#include "ornvik/model/inspectiondocument.h"
#include "platform/kernel/iwbase.h"

class CCadForGraphics;
class CFeatureHost;
class CGraphicHost;
class CMeasureForGraphics;
class CPcsTable;
class CSettingsForGraphics;
class IwBrep;
class IwCurve;
class IwFace;
class IwGfxNurbsRenderer;
class IwSurface;
class CGraphicView;
class CStatusBar;
class MainObject;
class ent_tp;
class QImage;
class QOpenGLWidget;
struct GLUquadric;

class CGraphicWin : public CWnd, public CDocumentListener {
    DECLARE_DYNAMIC(CGraphicWin)
    friend class CGraphicView;

public:
    // Pick names.
    static constexpr unsigned kFeatureName = 1000000;  // + unique id
    static constexpr unsigned kCadFaceName = 4000;     // + face index
    static constexpr unsigned kCadCurveName = 10000;   // + curve index
    static constexpr unsigned kAxisNameX = 60002, kAxisNameY = 60003, kAxisNameZ = 60004;
    static constexpr unsigned kCadAxisNameX = 64004, kCadAxisNameY = 64005, kCadAxisNameZ = 64006;
    // Display lists of their own; feature lists lie above all of them (FeatureListId).
    static constexpr unsigned kApproachList = 60006;
    static constexpr unsigned kAxisList = 64000;
    static constexpr unsigned kCadAxisList = 64001;
    static constexpr unsigned kMarkerList = 64003;
    static constexpr unsigned kHitSphereList = 64007;
    static constexpr unsigned kProbeMarkerList = 64008;
    static constexpr unsigned kCadPickListFirst = 64009, kCadPickListLast = 64014;
    static constexpr unsigned kFeatureListBase = 1000000;
    static constexpr int kBuildWithCad = 1049;
    static constexpr UINT kRefreshCommand = 2599;
    static constexpr int kHardGageMode = 2590;
    static constexpr int kInspectCadMode = 2605;

    CGraphicWin();
    ~CGraphicWin() override;

    void SetHost(CGraphicHost* host) { m_pHost = host; }
    // The parts a pick on the CAD model goes to.
    void SetCad(CCadForGraphics& cad) { m_pCad = &cad; }
    void SetMeasure(CMeasureForGraphics& measure) { m_pMeasure = &measure; }
    void SetSettings(const CSettingsForGraphics& settings) { m_pSettings = &settings; }
    // A run draws its master program and no hits.
    void SetRunStatus(const CRunStatus& run) { m_pRunStatus = &run; }
    // The coordinate systems the scene is drawn in.
    void SetPcs(const CPcsTable& pcs) { m_pPcs = &pcs; }
    // The document whose CAD model the extents take; without one they take none.
    void SetDocument(const CFeatureHost& document) { m_pDocument = &document; }
    const CPcsTable& Pcs() const { return *m_pPcs; }
    const CRunStatus& RunStatus() const { return *m_pRunStatus; }
    // The list of a feature: a range of its own, so that no unique id overwrites a CAD or fixed list.
    static unsigned FeatureListId(int uniqueId) { return kFeatureListBase + unsigned(uniqueId); }
    // A rendering context exists; without one every list and frame operation does nothing.
    bool HasContext() const;

    // Frames and lists.
    void OnRedraw();
    void OnRefresh();
    // One repaint once the events in hand are handled, however many ask for it before.
    void RequestRefresh();
    // The feature's new list drawn onto the frame shown, once the events in hand are handled, where nothing
    // else of the frame changed; the whole frame otherwise.
    void RequestAppendedDrawing(int uniqueId);
    void RenderScene();
    void BuildFeatureLists(int mode);
    void DrawFeature(int uniqueId);
    // The list of a point cloud or a line built again once its profile band was edited: with "Display
    // Analysis" a scanned line shows its whiskers against the CAD model and a cloud its cloud drawing.
    void RebuildProfileBandList(const ent_tp& step);
    // The list of a feature removed from the program goes, and the scene is drawn without it.
    void DeleteDisplayList(int uniqueId);
    // A feature removed from the program takes its list with it.
    void OnDocumentChange(const CDocumentEvent& event) override;
    void ResetGraphics();
    void InitGLState();
    void ApplyRenderMode();
    void SetupProjection();
    void ResizeViewport(int width, int height);
    void MultPcsMatrix(int slot);

    // The CAD model: every face and free curve in a list of its own under its tag, and the model list.
    void BuildCadLists();
    void RebuildCadModelList();
    // The CAD model's entities into the open list: a face as its edges (types 1, 5), its iso lines (2), its
    // polygons (3) or shaded (4); one iso line clipped to the face; a curve as a polyline (1) or a NURBS
    // curve (2). Each returns the kernel's status, reported when it fails.
    IwStatus OutputFaceGraphics(long type, bool shaded, bool closed, double chord, double angle, long uCount,
                                long vCount, double width1, double width2, const IwFace& face);
    IwStatus OutputIsoLine(long mode, const IwFace& face, const IwSurface& surface, const IwPoint2d& uv0,
                           const IwPoint2d& uv1, double chord, double angle);
    IwStatus OutputCurveGraphics(const IwExtent1d& interval, long type, IwGfxNurbsRenderer* renderer, double chord,
                                 double angle, const IwCurve& curve);
    // A whole B-rep into a new list, whose id it gives back.
    virtual IwStatus OutputBrepGraphics(long type, bool shaded, double chord, double angle, long uCount, long vCount,
                                        double width1, double width2, unsigned& listId, const IwBrep& brep);
    // The model drawn straight into the current frame, without lists, as a printed picture takes it.
    void DrawCadModelForPrint();
    // The iso lines each way across a wireframe face, 0 to 16; the CAD lists take it at their next full build.
    void SetCrossHatch(int count);
    // The box of the CAD model; false without one.
    bool GetCadExtents(double minCorner[3], double maxCorner[3]) const;

    // View.
    void ComputeViewExtents(bool fit);
    void OnZoomFit();
    void ZoomIn();
    void ZoomOut();
    void OnRenderSolid();
    void OnRenderWireframe();
    void OnRenderTransparent();
    void SaveAndApplyRenderMode();
    void LoadCursorSetting();
    void LoadDisplayOptions();

    // The preset's rotations; the last view holds the view before a view command.
    void SetViewPreset(int preset);
    // With save the current view becomes the last view; without it the two change places, the axis
    // scale staying current.
    void SaveOrSwapLastView(bool save);
    // The probe marker at a machine position and, against the CAD model, the approach line from the
    // nearest model point, the gap shown in mode 2590 (with the simulated hit when takeHit is set) and
    // the nominal of mode 2605.
    void DrawProbeMarker(const double position[3], bool takeHit);
    // Rebuilt after the hits of the feature being measured were cleared.
    void ResetHitDisplay();

    // Selection.
    bool IsFeatureSelected(int uniqueId) const;
    void AddPickedName(unsigned name);
    void ClearSelection();
    // Pane 2 of the main window's status bar: how many entities are picked.
    void ShowSelectionStatus(CStatusBar& bar) const;
    void ShowSelectionStatus();
    // The names under a box of pixels centred on (x, y), front-most first, from a frame rendered into the
    // selection buffer; the CAD axes and name 0 are left out.
    std::vector<unsigned> PickNamesAt(int x, int y, int width, int height);

    // Drawing into the list being compiled.
    static void DrawCross(const double point[3], double halfLength);
    static void DrawOriginCross(double halfLength);
    void DrawPointFeature(const ent_tp& feature);
    void DrawLineFeature(const ent_tp& feature);
    void DrawCloudFeature(const ent_tp& feature);
    // The cardinal splines its settings ask for through the hits, and the hits too when they ask for them.
    void DrawSplineFeature(const ent_tp& feature);
    void DrawCircleFeature(const ent_tp& feature);
    void DrawPlaneFeature(const ent_tp& feature);
    void DrawCylinderFeature(const ent_tp& feature);
    void DrawConeSection(const ent_tp& feature, int mode);
    void DrawSphereFeature(const ent_tp& feature);
    void DrawSlotFeature(const ent_tp& feature);
    void DrawFourPointIntersect(const ent_tp& feature);
    void DrawHitSpheres(const ent_tp& feature);
    void DrawMotionPath(const ent_tp& feature, const MainObject& program);

    // Graphics dialogs, commands, point delete and print.
    CGraphicHost* GetHost() const { return m_pHost; }
    // Every list again, the CAD lists included, and one frame.
    void RebuildAndRender();
    // The commands of the graphics window's own menu; false for an id it does not handle.
    BOOL OnGraphicCommand(UINT id);
    void OnSetCadCrossHatch();
    void OnSetWireCrossHatch();
    // Solid polygons drawn as their outlines.
    void OnWireFramePolygons();
    // The main window's commands 857 (the saved views) and 40278 (the coordinate-system filter).
    void OnGraphicLayers();
    void OnPcsLayers();
    // Command 5310: the picture printed at twice the window's size; "Printing Failed" when no printer.
    void OnPrint();
    // The scene rendered off-screen into an image of that size; null without a context.
    QImage RenderForPrint(int width, int height);
    // The command menu under the right button.
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    void DrawCadAxisLines(double length);
    // The single hits of a digitised line or point cloud become pickable lists 1 to n.
    void StartPointDeleteMode(const ent_tp& feature);
    bool IsPointDeleteMode() const;
    void OnProcessPointDelete();
    // Command 2612: the picked hits deleted and the feature lists back.
    void OnPointDeleteDone();
    void PickPointsAt(int x, int y, int width, int height);
    void DrawPointPickLists();
    void TogglePointPick(int list);
    bool IsPointPicked(int list) const {
        return list > 0 && list < int(m_PointPickState.size()) && m_PointPickState[size_t(list)] > 0;
    }
    // By list number; entry 0 unused.
    std::vector<int> m_PointPickState;
    int m_PointListCount = 0;
    int m_pPointFeature = 0;  // unique id of the feature being edited

    // The last frame as shown; a null image without a context.
    QImage GrabFrame();
    QOpenGLWidget* GetView() const;

    // View transform.
    double m_RotX = 0.0, m_RotY = 0.0, m_RotZ = 0.0;
    double m_ModelCentre[3] = {0.0, 0.0, 0.0};
    double m_HalfSize[3] = {10.0, 10.0, 1000.0};
    double m_Pan[3] = {0.0, 0.0, 0.0};
    double m_ExtentMin[3] = {-0.25, -0.25, -0.25};
    double m_ExtentMax[3] = {1.25, 1.25, 1.25};
    // What the extents were last taken of in full: a long scan appends a line every 50 ms.
    const MainObject* m_pExtentsProgram = nullptr;
    int m_nExtentsSteps = -1;
    bool m_bRefreshPosted = false;
    // The lists appended since the last whole frame, to be drawn onto it.
    std::vector<int> m_AppendedLists;
    void DrawAppendedLists();
    double m_AxisScale = 1.0;
    double m_MarkerSize = 1.0;
    double m_InitialDepth = 1.0;

    struct SavedView {
        double rot[3] = {0.0, 0.0, 0.0};
        double centre[3] = {0.0, 0.0, 0.0};
        double axisScale = 1.0;
        double pan[3] = {0.0, 0.0, 0.0};
        double halfSize[3] = {10.0, 10.0, 1000.0};
    };
    SavedView m_SavedView;
    int m_SavedPreset = 0;
    int m_ViewPreset = 0;

    // Display state and options.
    int m_RenderMode = 0;  // 0 wireframe, 1 solid, 2 transparent
    int m_QuadricStyle;
    float m_BackColor[3] = {0.0f, 0.0f, 0.0f};
    float m_FeatureColor[3] = {0.352f, 0.352f, 0.352f};
    float m_WireColor[3] = {0.372549f, 0.372549f, 0.372549f};
    float m_HighlightColor[3] = {0.572549f, 0.47451f, 0.188235f};
    float m_AutoHighlightColor[3] = {0.572549f, 0.47451f, 0.188235f};
    float m_Light_specular = 1.0f, m_Light_shininess = 25.0f;
    float m_Light_PositionOne = 90.0f, m_Light_PositionTwo = 90.0f, m_Light_PositionThree = 150.0f;
    float m_Light_ambient = 0.1f, m_Light_diffuse = 1.0f, m_Light_Model_ambient = 1.0f;
    float m_Material_shininess = 50.0f, m_Material_specular = 0.2f;
    float m_Material_diffuseOne = 0.5f, m_Material_diffuseTwo = 0.5f, m_Material_diffuseThree = 0.28f;
    float m_Material_Back_shininess = 50.0f, m_Material_Back_specular = 0.2f, m_Material_ambient = 1.0f;
    bool m_bShowAxis = true;
    bool m_bShowPath = false;
    bool m_bDataCloud = false;
    int m_bWire = 0;
    int m_bViewSolid = 1;
    int m_bAutoZoom = 0;
    int m_PointSize = -1;
    int m_Slices = 24;
    int m_Stacks = 2;
    double m_SnapAngle = 15.0;
    int m_PcsFilter = -1;
    bool m_bShowFeatures = true;
    bool m_bSelectPass = false;
    bool m_bZoomOnCad = true;
    bool m_bCadChanged = false;
    int m_bDccMode = 0;
    double m_Resolution = 10.0;
    double m_ChordTol = 25.0;
    double m_AngleTol = 24.0;
    int m_CrossHatch = 4;
    std::vector<IwBrep*> m_CadBreps;  // the main window's CAD model, not owned
    // The unique id of the program step that loaded the CAD model; 0 while none.
    int m_nCadStepId = 0;
    int m_CadModelList = 0;
    int m_CadListCount = 0;
    std::vector<long> m_CadLists;

    // Selection and mouse.
    CGraphicSelection m_Selection;
    // The picks of the CAD origin commands: [0] the origin, [1] the third point, [2] the +X point, each a
    // machine point with the pick name of its entity and the kind of node picked.
    struct CadPick {
        double point[3] = {0.0, 0.0, 0.0};
        int name = 0;
        int nodeKind = 0;
    };
    CadPick m_CadPicks[3];
    DWORD m_PickFlags = 0;  // 0x4 add to the selection, 0x8 hide the CAD model, 0x10 point-delete mode
    int m_PickBox = 8;
    QCursor m_hDefaultCursor;
    QCursor m_hCursor;

    // Mouse navigation, picking and the CAD picks.
    static constexpr unsigned kCadHighlightFirst = 64009, kCadHighlightLast = 64013;
    static constexpr UINT kAutoRotateTimer = 1;
    // Picks under a box of pixels centred on (x, y) into the selection, by the render mode's rules.
    void PickAt(int x, int y, int width, int height);
    // 202, 659, 1084, 2609, 2610 and 2611; true when handled.
    BOOL OnViewCommand(UINT id);
    CString SelectionStatusText() const;
    // The middle button fits the view.
    void OnMButtonDown(UINT nFlags, CPoint point);
    // The zoom window (40271) and the window selection (732) wait for their first corner.
    void StartWindowMode(UINT command);
    int m_MouseMode = 0;     // 1, 2 zoom window; 3, 4 window selection; 1029 custom view armed
    int m_MouseSubMode = 0;  // 1024 zoom window, 1025 window selection, 1029 rotating
    CPoint m_LastPoint, m_Delta;
    CRect m_DragRect, m_DragRectLast;
    double m_DragRotX = 0.0, m_DragRotZ = 0.0;
    double m_DragCentreX = 0.0, m_DragCentreY = 0.0;
    double m_InvWidth = 1.0, m_InvHeight = 1.0;
    bool m_bSurfaceSelect = true;
    bool m_bCurveSelect = true;
    bool m_bSelectionPreview = false;
    bool m_bAutoRotate = false;
    QCursor m_hZoomCursor;  // loaded at creation
    QCursor m_hPanCursor;
    // The CAD pick points 0 to 4 of the one selected CAD entity, model coordinates; the entity number
    // (attribute 10001) they belong to; the pick command waiting for its pick (289, 290, 291, 292, 2444, 0
    // for none); the highlight picked last.
    double m_CadPickPoints[5][3] = {};
    int m_PickedCadList = 0;
    int m_PendingCadPick = 0;
    unsigned m_PickedCadHighlight = 0;
    // List 64003: the key points of the one selected feature, by its kind.
    void DrawSelectedFeatureMarker(unsigned entry);
    // The pick points of the selected CAD entity and their highlight crosses; during an automatic run the
    // recorded entity's point of the slot goes into the pick result of the command, and nothing is drawn.
    void DrawCadSelection(double entity, double slot, int command);
    void ClearCadPicks();
    // Pick point 0 to 4 for the highlights 64009 to 64013, else a zero vector.
    void GetCadPickPoint(unsigned list, double point[3]) const;
    // 1 when the one selected name is a highlight and its point was stored for the command, else 2.
    int ProcessCadPick(int command);
    bool IsCadFaceInSelection(unsigned name) const;
    int GetSelectedAt(int index) const { return m_Selection.GetAt(index); }
    void OnTranslateOrigin();
    void OnPickOrigin();
    void OnEstablish3PointPcs();
    void OnSelectOriginPoint();
    void OnSelectXDirection();
    void OnSelectThirdPoint();
    void OnReverseSurfaceNormal();
    void OnSelectionPreview();
    // The CAD model offset the view draws the model with (machine coordinates), which the conversions
    // between machine and CAD model coordinates take.
    void GetViewCentre(double centre[3]) const;

    // Deviation whiskers against the CAD model.
    struct CWhisker {
        double model[3];  // nearest model point, machine coordinates
        double end[3];
        float colour[3];
        double deviation;  // signed by the side of the surface the ball centre lies on
        bool inBand;
    };
    struct CEvaluatorWhisker {
        unsigned name;  // the point's pick name
        double model[3];
        double end[3];
        float colour[3];
        double deviation;
    };
    // The colour of a deviation in the profile band (each channel 0 to 192/255) and whether it lies inside.
    static void WhiskerColour(double deviation, double upper, double lower, double control, float rgb[3],
                              bool& inBand);
    // One hit's whiskers as drawn (none without a model or with a scale of 0), by the filter and the
    // out-of-band option.
    std::vector<CWhisker> ComputeHitWhiskers(const double hit[3], double upper, double lower, double scale,
                                             double radius, double control, double filter) const;
    std::vector<CEvaluatorWhisker> ComputeEvaluatorWhiskers(const MainObject& program) const;
    // Into the open list: the whiskers of a feature's hits by the profile band in its attributes.
    void DrawProfileBandWhiskers(const ent_tp& feature);
    void DrawHitWhisker(const double hit[3], double upper, double lower, double scale, int stylus, double control,
                        double filter, bool disk, bool whisker, bool filtering);
    void DrawWhiskerArrow(const double model[3], const double end[3], double size);
    // List 60006: the 3-D points of the program against the model, one name per point.
    void DrawProfileEvaluatorWhiskers();
    void ShowProfileEvaluation();
    // The evaluator's whisker plot taken off the view.
    void ClearProfileEvaluation();
    double m_WhiskerLength = 100.0;
    double m_ProfilePlusTol = 0.002;
    double m_ProfileMinusTol = -0.002;
    double m_ProfileProbeOffset = 0.0;
    bool m_bManualProbeOffset = false;
    bool m_bWhiskerOption = false;
    bool m_bWhiskerActive = false;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnPaint() override;
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
    void SaveSettings();
    void LoadLightSettings();
    bool MakeCurrent();
    void DoneCurrent();
    // The context was made or remade: the fixed state and every list again.
    void OnContextReady();
    MainObject* ShownProgram() const;
    void DrawAxisTriad(double size);
    bool SetSelectionColor(int uniqueId, int featureNumber);
    void SetFeatureColor(int uniqueId, const ent_tp& feature);
    bool SetMasterFeatureColor(int featureNumber);
    void ApplyFeatureColor(const float color[3]);
    void DrawAxesScaled(int slot);
    // List 64007 with the feature's hit spheres, drawn, while "Display Hits" is on.
    void DrawHitSphereList(const ent_tp& feature);
    void DrawSelectionOverlays(const ent_tp& feature, const MainObject& program);
    void DeleteFeatureLists();
    // The program's extents, with the CAD model's box when it counts.
    void UpdateExtents(const MainObject& program);
    // The extents grown by a step just appended to the program they were taken of; false when they must be
    // taken again.
    bool GrowExtents(const MainObject& program, ent_tp& appended);
    void CompileFeature(const ent_tp& feature, bool withCad);
    void CompileList(const ent_tp& step, const std::function<void()>& draw);
    GLUquadric* Quadric(int style);
    // Mouse navigation and picking.
    struct PickRecord {
        unsigned minDepth;
        std::vector<unsigned> names;
    };
    // The hit records of a frame rendered into the selection buffer; none when the buffer overflowed.
    std::vector<PickRecord> SelectRecords(int x, int y, int width, int height);
    void RememberRotation();
    void TakeClientScale();
    void ShowCursorNow();
    void ShowStatus(const CString& text);
    // The rubber band inverted over the frame while a window is dragged.
    void DrawRubberBand();
    // The framework's windows hear only the left and right buttons: the middle one is caught here.
    void WatchMiddleButton();

    CGraphicHost* m_pHost = nullptr;
    CCadForGraphics* m_pCad = nullptr;
    CMeasureForGraphics* m_pMeasure = nullptr;
    const CSettingsForGraphics* m_pSettings = nullptr;
    const CRunStatus* m_pRunStatus = nullptr;
    const CPcsTable* m_pPcs = nullptr;
    const CFeatureHost* m_pDocument = nullptr;
    CGraphicView* m_pView = nullptr;
    GLUquadric* m_pQuadric = nullptr;
    bool m_bContextChecked = false;
    int m_HighestFeatureList = 0;  // unique id of the highest feature list compiled
    CListBounds m_ListBounds;
    // Notes a sphere given in the axes of a coordinate-system slot, as MultPcsMatrix places it.
    void NotePcsBound(int slot, const double centre[3], double radius);
};
