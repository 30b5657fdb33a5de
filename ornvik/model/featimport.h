// The records of an imported feature definition file: one per feature block or action statement, with
// the nominal geometry, the output selections in force and the motion path of its measurement. The
// import reads them from the file; the program turns them into steps.
#pragma once
#include <cstdint>
#include "framework/core/archive.h"
#include "framework/core/cstring.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/featoutput.h"

class CPmacArray;
class CStringArrayStorage;

constexpr std::int32_t kImportPolar = 720, kImportCartesian = 721;
constexpr std::int32_t kImportInner = 21004, kImportOuter = 21005;
constexpr std::int32_t kImportBounded = 21006, kImportUnbounded = 21007;
constexpr std::uint32_t kImportOutput = 20018, kImportOutputPe = 20019, kImportOutputEx = 20020;

// Owns its motion path. A copy gets its own copy of the path and starts unparsed, without a store.
class CFeatImportBase : public CObject {
    DECLARE_SERIAL(CFeatImportBase)
public:
    // The results of Parse: 1 success; the two failures.
    enum ParseResult { kParsed = 1, kBlockMismatch = -2, kColumnMiscount = -6 };

    CFeatImportBase() = default;
    CFeatImportBase(const CFeatImportBase& source);
    CFeatImportBase& operator=(const CFeatImportBase&) = delete;
    ~CFeatImportBase() override;
    void Serialize(CArchive& ar) override;
    void SetStore(CStringArrayStorage* store) { this->store = store; }
    // The block's ENDMEAS after the statement at the read position; its index, or -2 when a FEAT/
    // statement or the end of the file comes first.
    int FindEndMeas();
    // The block's first MEAS/ statement, which must be of the given keyword; its index, or -2.
    int FindMeasStatement(int measKeyword);
    // The path of the block from its MEAS statement to its ENDMEAS, on the store's motion settings.
    void BuildMotionMap();


    std::int32_t status = 0;
    CPmacArray* motionPath = nullptr;
    std::int32_t endIndex = 0;
    std::int32_t startIndex = 0;
    CStringArrayStorage* store = nullptr;
};

class CFeatCommon : public CFeatImportBase {
    DECLARE_SERIAL(CFeatCommon)
public:
    CFeatCommon() = default;
    CFeatCommon(const CFeatCommon&) = default;
    void Serialize(CArchive& ar) override;
    // The block after the FEAT statement: its end, its MEAS statement with name and hits, its path.
    int ParseBlock(int measKeyword);
    void SetName(const CString& text) { name = text; }
    // With the placeholder, an empty name reads as "--- Not Assigned ---".
    CString GetName(bool placeholder) const;
    void SetHits(std::int32_t n) { hits = n; }
    std::int32_t GetHits() const { return hits; }

    CFeatOutput output;       // of the OUTPUT statement in force
    CFeatOutput printOutput;  // OUTPUTPE
    CFeatOutput exportOutput; // OUTPUTEX
    CString name;
    std::int32_t hits = 0;
};

class CFeatAction : public CFeatCommon {
    DECLARE_SERIAL(CFeatAction)
public:
    CFeatAction() = default;
    CFeatAction(const CFeatAction&) = default;
    void Serialize(CArchive& ar) override;
    // Always succeeds; VALUE and FLY change the store's motion settings.
    int Parse();

    std::uint32_t keyword = 0;
    std::uint32_t value = 0;
    CDblArrayStorage motionValues;
};

// The point and the plane share their fields: the vector is the plane's normal or the point's direction.
struct CFeatPositionFields {
    void SerializeFields(CArchive& ar);
    std::int32_t GetCoordMode() const { return coordMode; }

    double a = 0.0, h = 0.0, r = 0.0;  // polar input, degrees; 0 for cartesian
    std::int32_t coordMode = 0;
    double direction[3] = {0.0, 0.0, 0.0};
    double position[3] = {0.0, 0.0, 0.0};
};

class CFeatPoint : public CFeatCommon, public CFeatPositionFields {
    DECLARE_SERIAL(CFeatPoint)
public:
    CFeatPoint() = default;
    CFeatPoint(const CFeatPoint&) = default;
    void Serialize(CArchive& ar) override;
    int Parse();
};

class CFeatPlane : public CFeatCommon, public CFeatPositionFields {
    DECLARE_SERIAL(CFeatPlane)
public:
    CFeatPlane() = default;
    CFeatPlane(const CFeatPlane&) = default;
    void Serialize(CArchive& ar) override;
    int Parse();
};

class CFeatLine : public CFeatCommon {
    DECLARE_SERIAL(CFeatLine)
public:
    CFeatLine() = default;
    CFeatLine(const CFeatLine&) = default;
    // The second point's polar input is not stored: it loads as 0.
    void Serialize(CArchive& ar) override;
    int Parse();
    std::int32_t GetCoordMode() const { return coordMode; }
    std::int32_t GetExtent() const { return extent; }

    double a1 = 0.0, a2 = 0.0, h1 = 0.0, h2 = 0.0, r1 = 0.0, r2 = 0.0;
    std::int32_t coordMode = 0;
    std::int32_t extent = kImportBounded;
    double direction[3] = {0.0, 0.0, 0.0};
    double point1[3] = {0.0, 0.0, 0.0};
    double point2[3] = {0.0, 0.0, 0.0};
};

class CFeatCircle : public CFeatCommon {
    DECLARE_SERIAL(CFeatCircle)
public:
    CFeatCircle() = default;
    CFeatCircle(const CFeatCircle&) = default;
    void Serialize(CArchive& ar) override;
    int Parse();
    std::int32_t GetCoordMode() const { return coordMode; }
    std::int32_t GetSide() const { return side; }
    // From the largest axis component, the first on ties: X '6' ('B'), Y '4' ('C'), Z '2' ('A').
    char GetPlaneCode(bool letters) const;
    // '2' ID, '4' IR, '6' OD, '8' OR.
    char GetSizeReportCode(bool radiusReporting) const;
    double GetFirstValue() const { return a; }
    // The size of the circle as a radius; a diameter report doubles it.
    double GetSizeValue() const { return diameter / 2.0; }
    double GetRadiusValue() const { return diameter / 2.0; }

    double a = 0.0, h = 0.0, r = 0.0;
    double diameter = 0.0;
    std::int32_t coordMode = 0;
    std::int32_t side = 0;
    double axis[3] = {0.0, 0.0, 0.0};
    double centre[3] = {0.0, 0.0, 0.0};
};

class CFeatSphere : public CFeatCommon {
    DECLARE_SERIAL(CFeatSphere)
public:
    CFeatSphere() = default;
    CFeatSphere(const CFeatSphere&) = default;
    void Serialize(CArchive& ar) override;
    int Parse();
    std::int32_t GetCoordMode() const { return coordMode; }
    std::int32_t GetSide() const { return side; }

    double a = 0.0, h = 0.0, r = 0.0;
    double diameter = 0.0;
    std::int32_t coordMode = 0;
    std::int32_t side = 0;
    double centre[3] = {0.0, 0.0, 0.0};
};

class CFeatCone : public CFeatCommon {
    DECLARE_SERIAL(CFeatCone)
public:
    CFeatCone() = default;
    CFeatCone(const CFeatCone&) = default;
    void Serialize(CArchive& ar) override;
    // Only while the own-parse flag is set; a cylinder parses itself.
    int Parse();
    std::int32_t GetCoordMode() const { return coordMode; }
    std::int32_t GetSide() const { return side; }

    std::int32_t ownParse = 1;  // a cylinder parses its statement itself
    double a1 = 0.0, a2 = 0.0, h1 = 0.0, h2 = 0.0, r1 = 0.0, r2 = 0.0;
    double includedAngle = 0.0;  // degrees
    std::int32_t coordMode = 0;
    std::int32_t side = 0;
    double axis[3] = {0.0, 0.0, 0.0};
    double point1[3] = {0.0, 0.0, 0.0};
};

class CFeatCylinder : public CFeatCone {
    DECLARE_SERIAL(CFeatCylinder)
public:
    CFeatCylinder() { ownParse = 0; }
    CFeatCylinder(const CFeatCylinder&) = default;
    void Serialize(CArchive& ar) override;
    int Parse();

    double referenceLength = 0.0;
    double bottomDiameter = 0.0, topDiameter = 0.0;
    double point2[3] = {0.0, 0.0, 0.0};
};
