// The 3-D graphics window of the main program: the features of the part program in display lists, the
// coordinate-system axes and the overlays of selected features, drawn with OpenGL 1.x and GLU. Nothing
// draws on paint: a refresh renders one frame into the window's buffer and an expose shows the last one.
#pragma once
#include <QCursor>
#include <vector>
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"
#include "platform/kernel/iwbase.h"

class CGraphicHost;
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

class CGraphicWin : public CWnd {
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
    // The list of a feature: a range of its own, so that no unique id overwrites a CAD or fixed list.
    static unsigned FeatureListId(int uniqueId) { return kFeatureListBase + unsigned(uniqueId); }
    // A rendering context exists; without one every list and frame operation does nothing.
    bool HasContext() const;

    // Frames and lists.
    void OnRedraw();
    void OnRefresh();
    void RenderScene();
    void BuildFeatureLists(int mode);
    void DrawFeature(int uniqueId);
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
    // The names under a box of pixels centred on (x, y), front-most first, from a frame rendered into the
    // selection buffer; the CAD axes and name 0 are left out.
    std::vector<unsigned> PickNamesAt(int x, int y, int width, int height);

    // Drawing into the list being compiled.
    static void DrawCross(const double point[3], double halfLength);
    static void DrawOriginCross(double halfLength);
    void DrawPointFeature(const ent_tp& feature);
    void DrawLineFeature(const ent_tp& feature);
    void DrawCloudFeature(const ent_tp& feature);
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

protected:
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
    void CompileFeature(const ent_tp& feature, bool withCad);
    GLUquadric* Quadric(int style);

    CGraphicHost* m_pHost = nullptr;
    CGraphicView* m_pView = nullptr;
    GLUquadric* m_pQuadric = nullptr;
    bool m_bContextChecked = false;
    int m_HighestFeatureList = 0;  // unique id of the highest feature list compiled
};
