// One step of a part program: a measured, constructed or recalled feature, or a program command, with
// its hits, tolerances, flag words, keyed attributes and taught motion path.
#pragma once
#include <cstdint>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/featoutput.h"
#include "ornvik/model/kindblock.h"
#include "ornvik/model/rowflags.h"
#include "ornvik/model/stepcodes.h"

class CDataArray;
class CFeatureHost;
class CInspectionDocument;
class CMeasureSession;
class CPcsTable;
class CPmacArray;
class CFeatPoint;
class CFeatCircle;
class CFeatAction;
struct CProfileModel;
class IwBSplineCurve;
class IwContext;
class IwCylinder;
class IwPlane;
class IwSurface;
class IwVector3d;
using IwStatus = long;

// A cone reported as this mode exports its apex as a point; any other cone its circle, and with a mode of
// 0 or less its surface as well.
constexpr int kConeApexPoint = 3;

enum FeatureKind : std::int16_t {
    kKindPoint = 1,
    kKindLine = 2,
    kKindCircle = 4,
    kKindPlane = 8,
    kKindCylinder = 16,
    kKindCone = 32,
    kKindSphere = 64,
    kKindAngle = 65,
    kKindDistance = 68,
    kKindCloud = 83,
    kKindThread = 84,
    kKindPlanarProfile = 494,
    kKindCircleProfile = 930,
    kKindBallBar = 1000,
    kKindStep = 1024,
    kKindStylus = 2048,
    kKindSixPoint = 2888,
    kKindSlot = 4096,
    kKindPcsState = 8192,
    kKindHeader = 16384,
};

constexpr int kTolTableRows = 26;
constexpr int kTolTableColumns = 5;  // nominal, plus, minus, flag, letter
constexpr int kTolTableSize = kTolTableRows * kTolTableColumns;

// The record owns its four lists (each null or an owning CObList), attribute array and motion path.
class ent_tp : public CObject {
    DECLARE_SERIAL(ent_tp)
public:
    static constexpr int kSchema = 5;

    ent_tp();
    ent_tp(const ent_tp& source);
    ent_tp& operator=(const ent_tp&) = delete;
    ~ent_tp() override;
    // Schemas 0 to 5; any other is refused with CArchiveException::badSchema.
    void Serialize(CArchive& ar) override;

    // Bytes of the block a kind saves and copies.
    static int SavedBlockLength(int kind);
    // Kinds 1, 4, 8, 16, 32, 64, 84 and 4096, and lines not made with method 'P'.
    bool IsCountedKind() const;

    std::int32_t GetUniqueId() const { return uniqueId; }
    void SetUniqueId(std::int32_t id) { uniqueId = id; }
    // During a run (running) the id of the step replayed; else a new id unless the record has one.
    std::int32_t AssignUniqueId(bool running);
    static void AddReference(ent_tp* record);
    static void ReleaseReference(ent_tp* record);
    static bool IsDeletable(const ent_tp* record);
    bool IsProbed() const;
    // The record's hits become copies of the list's; a null or empty list leaves them alone.
    void CopyHits(const CObList* source);
    // The same, with the session's hits moved in: the session keeps none.
    void TakeHits(CMeasureSession& session);
    void CopyReportOffsets(const ent_tp* source);
    // 25.4 for a metric feature, else 1.
    double GetUnitFactor() const { return flags.TestBits(Bitflags::Metric) ? 25.4 : 1.0; }
    int HitCount() const { return hits ? hits->GetCount() : 0; }
    // The step code of a program step; 0 for other kinds.
    int GetStepCode() const { return kind == kKindStep ? block.step.stepCode : 0; }
    // The listing text of a program step, cut to fit its block.
    void SetStepText(const CString& text);
    CString GetStepText() const;
    // A file a step names: its text as far as it holds the path, the whole path beside it where it does not.
    void SetStepFilePath(const CString& path);
    CString GetStepFilePath() const;

    // The tolerance list, one record per letter.
    void SetTolerance(char letter, double nominal, double plus, double minus, BYTE active, bool convert);
    void RemoveTolerance(char letter);
    void CopyTolerances(const ent_tp* source);
    // 26 rows of nominal (with the reporting offset), plus, minus, flag, letter.
    void GetToleranceTable(double table[kTolTableSize]) const;
    // The row of a letter, -1 for a letter without one.
    static int ToleranceRow(char letter);
    // The reporting offset that the table adds to the nominal of the row (0 for a row without a tolerance).
    double GetTolRowOffset(int row) const;
    // The "Feature Tolerance" sheet or the profile band dialog (tolsheet.cpp), unless forced shown only with
    // tolerancing on and outside a run (running); 1 in every case.
    int ShowFeatureToleranceSheet(bool force, bool running);

    // Output values 0 to 51 (outputvalues.cpp): display units unless raw (inches and degrees); any other
    // index gives 0.
    double GetOutputValue(int index, bool withOffset, bool raw) const;
    CString FormatOutputValue(int index, int precision, bool sign, bool dmsAllowed, bool withOffset) const;
    // Inches: the raw output less the radius (plus it with add); unchanged without withRadius.
    double GetEdgeValue(int index, bool withRadius, bool add) const;
    // '2' ID, '4' IR, '6' OD, '8' OR of the kinds with a size; 0 for the others.
    char GetSizeMode() const;
    // The radius-type size; 0 for kinds without one.
    double GetSize(bool raw) const;
    // The size doubled for the diameter modes '2' and '6'.
    double GetDisplaySize(bool raw) const;
    // precision 0 or less: the program's display precision.
    CString FormatSize(int precision) const;
    int GetSizeOutputIndex() const;
    CString GetSizeModeText() const;
    CString GetSizeCodeText() const;
    // A circle with a solved special (inscribed) circle reports that circle's centre and radius.
    bool UsesSpecialCircle() const;
    // In the feature's coordinate system, inches.
    void GetCentre(double out[3]) const;
    // A plane's crossing of an axis of the slot; axis -1 takes the axis nearest its normal.
    double GetPlaneIntercept(std::int16_t slot, bool withOffset, bool displayUnits, std::int16_t axis) const;

    // Plane codes, reference points and probe direction (planecodes.cpp).
    char GetShapePlaneCode() const;
    bool GetPointPlaneCode(char& code) const;
    bool Is3D() const;
    bool HasDigitPlaneCode() const;
    bool IsSpatial() const;
    char GetLineAxisCode() const;
    bool IsOnPcsPlane() const;
    // Machine coordinates; kinds without a reference point leave out untouched.
    void GetReferencePoint(double out[3], std::int16_t slot) const;
    // A vector point also becomes the host's current approach vector.
    char GetProbeDirectionCode(CInspectionDocument& document) const;

    // Geometry queries and refits (featgeometry.cpp, slotgeometry.cpp, featrefits.cpp).
    char GetPlaneLetter() const;
    void GetLineIntercept(double out[3], std::int16_t& axis, double& angle) const;
    void GetPlaneAxes(int& x, int& y, int& z) const;
    // False, storing nothing, with fewer than four hits or without closest points of the two lines.
    bool ComputeFourPointIntersect();
    // Degrees 0 to 180; 0 with fewer than four hits.
    double GetIntersectAngle() const;
    // False, storing nothing, with fewer than two hits. The hits are compensated in pcs's current system.
    bool ClassifySlotWeb(const CPcsTable& pcs);
    bool RefitBoundaryPlane();
    // 1 solved, -6 rejected, -1 without three points.
    int FitCircleToExtremePoints(double centre[3], double& radius, int mode) const;
    // mode 273 the distance from the nominal line, 274 the deviation along the nominal direction; -1
    // without hits.
    double GetVectorPointDeviation(int mode) const;
    CObList* GetPointList() const;
    void RemoveHitsBelowZ(double z);
    int IsOutsideSize() const;
    // The deviation histogram of the hits against the model (profilehistogram.cpp): counts of the cells,
    // bands (below the lower band, below the lower control limit, above the upper control limit, above the
    // upper band, left out by the filter), the cell edges in inches and the hits of the smallest and largest
    // deviation. The points counted; -1 without a model, without a profile band or with a band that is
    // not wider than nothing.
    int EvaluateProfileHistogram(const CProfileModel* model, double lowest[3], double highest[3], int cells,
                                 int* counts, int* bands, double* edges) const;
    // The same analysis against the host's CAD model for the whisker plot: counts cleared before a feature
    // without a profile band gives -1, every nearest model point of a hit counted, and a band not wider
    // than nothing reports "Outside Array limit" for each deviation, which goes into no bin. -1, nothing
    // changed, without a model.
    int AnalyseCadDeviations(const CFeatureHost& host, double nearest[3], double farthest[3], int binCount,
                             int* binCounts, int counters[5], double* edges) const;
    // Replaying the CAD import step (code 950): the faces of the loaded model listed under key 100 get their
    // U and V swapped again, as the operator left them.
    void ApplyCadFaceUVSwaps(const CFeatureHost& host) const;
    // The kernel surface of a cylinder or plane feature from its stored machine-coordinate values, made in
    // the host's kernel context (cadlinks.cpp); the caller owns it. Null without a context or when the
    // kernel fails (a zero axis or normal).
    IwCylinder* MakeKernelCylinder(const CFeatureHost& host) const;
    IwPlane* MakeKernelPlane(const CFeatureHost& host) const;
    // The kernel geometry an IGES export takes (cadexport.cpp), in machine coordinates (a negative slot) or
    // moved into a coordinate system: the feature's own one, or the given slot. The caller owns what comes
    // back. The point of a point feature, a cone's apex, the mid point of a slot or web; any other kind fails,
    // leaving the vector as it was.
    IwStatus BuildExportPoint(IwVector3d& point, bool ownSystem, std::int16_t slot) const;
    // A line's segment, a circle's full circle, a cone's circle of its reporting mode; IW_SUCCESS and no curve
    // for kinds without one.
    IwStatus BuildExportCurve(IwContext& context, IwBSplineCurve*& curve, bool ownSystem, std::int16_t slot) const;
    // A plane's 1-inch square on its hits, a cylinder's or a cone's patch along its axis, a sphere; IW_SUCCESS
    // and no surface for kinds without one.
    IwStatus BuildExportSurface(IwContext& context, IwSurface*& surface, bool ownSystem, std::int16_t slot) const;
    // A point or direction moved by the coordinate-system choice.
    IwVector3d ExportPosition(const double machine[3], bool isPoint, bool ownSystem, std::int16_t slot) const;
    void CreateDataArray();
    // Features from imported definition records (importfeatures.cpp): true when the feature took the
    // record. Points and circles become measured steps, the output statements change the current
    // program's output selections; lines, spheres, cones and cylinders are refused after taking a feature
    // number, planes and any other record before. The feature is made in pcs's current system.
    bool LoadFromImportRecord(CFeatureHost& host, const CObject& record);
    int InitImportedStep(CFeatureHost& host);
    int LoadImportPoint(CFeatureHost& host, const CFeatPoint& record);
    int LoadImportCircle(CFeatureHost& host, const CFeatCircle& record);
    int LoadImportAction(CFeatureHost& host, const CFeatAction& record);
    // The output selection, and the print-exception and SPC rows from the second and third selection.
    void SetImportFlags(DWORD outputs, DWORD printOutputs, DWORD spcOutputs);
    int GetEvaluationState() const { return 1; }

    // Tolerance queries (tolqueries.cpp): rows unscaled, inches and degrees.
    double GetTolNominal(int row) const;
    double GetTolPlus(int row) const;
    double GetTolMinus(int row) const;
    bool IsTolRowFlagged(int row) const;
    bool IsTolActive(int row) const;
    double GetSizeTolPlus() const { return GetTolPlus(3); }
    double GetSizeTolMinus() const { return GetTolMinus(3); }
    double GetTolNominalG() const { return GetTolNominal(9); }
    CString FormatTolNominal(int row) const;
    CString FormatTolPlus(int row) const;
    CString FormatTolMinus(int row) const;
    // Display units.
    double GetTruePosition() const;
    CString FormatTruePosition() const;
    // Degrees: the direction from the nominal position to the actual one; 180 for no deviation.
    double GetPositionDeviationAngle() const;
    CString FormatPositionDeviationAngle() const;
    // Inches.
    double GetBonusTolerance(bool addStated, bool withDatumBonus) const;
    bool IsReportable() const;
    bool IsTolerancable(bool includeUserSteps) const;
    bool IsGdtCandidate(bool includeExtra) const;

    // Report helpers (reporthelpers.cpp).
    CString GetNumberText() const;
    int GetReportLineCount(int command) const;
    int GetDisplayPrecision() const;
    // "", "*" or "**"; zone holds nominal, upper and lower limit offsets (or plus and minus). The zone
    // reached goes to the host's results window.
    CString GetToleranceZoneMarker(CFeatureHost& host, double value, int attribIndex, int row, double zone[3]) const;
    int CheckPlaneZone(double value, double zone[3]) const;
    CString GetPlaneName(bool angleForm) const;
    UINT GetPlaneNameId() const;
    UINT GetFormTolNameId() const;
    bool CheckSizeMotionPath(const void* context) const;

    // The one-line description (featdescription.cpp, stepdescription.cpp).
    CString GetDescription(bool useLabel, bool withRecall, bool withReferences, int maxLength, bool withPointCount,
                           bool withNumber) const;
    CString GetAxisLabel() const;
    CString GetDirectionLabel() const;

    CObList* hits = nullptr;        // hit_tp
    CObList* tolerances = nullptr;  // tol_tp
    CObList* offsets = nullptr;     // offset_tp
    CObList* spcTags = nullptr;     // spctag_tp
    CDataArray* attributes = nullptr;
    CPmacArray* motionPath = nullptr;
    std::int16_t kind = 0;
    char method = 0;
    std::int32_t methodId = 0;
    CString description;
    char approachDirection = 0;
    std::int32_t featureNumber = 0;
    std::int32_t reference = 0;  // unique id of the step referred to
    std::int32_t pcsSlot;
    double location[3] = {0.0, 0.0, 0.0};  // in pcsSlot, inches
    char plane = 0;
    char axisCode = 0;
    std::int16_t stylusId = -1;
    std::int32_t pointCount = 0;
    double reportOffset[3] = {0.0, 0.0, 0.0};
    double reportOffsetIJK[3] = {0.0, 0.0, 0.0};
    double reportOffsetPlane[3] = {0.0, 0.0, 0.0};  // XY, YZ, ZX
    double reportOffsetPolar = 0.0;
    BYTE locked = 0;
    Bitflags flags;
    SPCflags spcFlags;
    PEflags printFlags;
    Offflags offsetFlags;
    CFeatOutput outputs;
    std::int32_t tolFormat = 0;  // datum-bonus switch; only its low byte is stored
    std::int32_t auxInt1 = 0;    // stylus steps: the qualification type
    std::int32_t subMethodId = 0;
    std::int32_t auxInt3 = 0;
    std::int32_t auxInt4 = 0;               // not stored
    double auxVector[3] = {0.0, 0.0, 0.0};  // not stored
    KindBlock block;
    std::int32_t useCount = 0;
    std::int32_t uniqueId = 0;

private:
    void FreeOwned();
};

// The material-condition bonus of a size s between the limits, of an outside (shaft) or inside (hole) feature,
// at least (lmc) or maximum material; it may come out negative for crossed limits.
double MaterialBonus(bool outside, bool lmc, double s, double lower, double upper);
// A zero-terminated text field of a kind block; a longer text is cut to size - 1 characters.
void SetBlockText(char* field, int size, const CString& text);
CString GetBlockText(const char* field, int size);
// The report label of a probe direction or plane code ("-Y", "IR", "XY" ...); "3D" for any other.
CString DirectionLabel(char code);

// Deletes the list with its records and clears the pointer; the tag ('H', 'T', 'O', 'S') is not used.
void DeleteObList(CObList** list, char tag);
// Frees the record with everything it owns and clears the pointer; with a list and a position the
// entry is removed from the list too.
void DeleteFeatureRecord(CObList* owner, ent_tp** record, POSITION position);
