// The records of a calibration project as its file holds them: the measured pairs, a chart's two lists,
// the chart and the project's chart list keyed by chart number, and the layout word of a combined view.
// OrnCalibration's own classes, whatever the main program calls its own.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"
#include "framework/core/object.h"

class CArchive;

// One measured pair in inches: where the laser found the machine, what its read-out said, and laser - DRO.
class CCalDataPoint : public CObject {
    DECLARE_SERIAL(CCalDataPoint)
public:
    CCalDataPoint() = default;
    CCalDataPoint(double laser, double dro, double difference) : m_dDifference(difference), m_dLaser(laser), m_dDRO(dro) {}
    void Serialize(CArchive& ar) override;

    double m_dDifference = 0.0;
    double m_dLaser = 0.0;
    double m_dDRO = 0.0;
    // Unused here; kept so a file read and written again keeps its bytes.
    double m_dReserved = 0.0;
    std::int32_t m_nPointFlag = 0;
};

// A row of the chart: where along the axis, and the error there.
struct CPlotRow {
    double m_dLaser;
    double m_dDifference;
    std::int32_t m_nPointFlag;
    double m_dReserved;
};

// One list of pairs in the order they were taken. An empty list is an absent one: the file stores it as
// the null reference.
class CChartDataArray : public CObject {
    DECLARE_SERIAL(CChartDataArray)
public:
    void Serialize(CArchive& ar) override;

    int CountPoints() const { return int(m_Points.size()); }
    void AddPoint(double laser, double dro, double difference, BYTE flag = 0, double reserved = 0.0);
    void CopyPointRows(std::vector<CCalDataPoint>& rows) const { rows = m_Points; }
    void CopyPlotRows(std::vector<CPlotRow>& rows) const;
    void DeleteAllPoints() { m_Points.clear(); }
    // Largest minus smallest difference; -20000.0 without points.
    double GetSpread() const;
    // 0 without points.
    double GetMeanDifference() const;

    bool empty() const { return m_Points.empty(); }
    size_t size() const { return m_Points.size(); }
    void clear() { m_Points.clear(); }
    const CCalDataPoint& operator[](size_t i) const { return m_Points[i]; }
    std::vector<CCalDataPoint>::const_iterator begin() const { return m_Points.begin(); }
    std::vector<CCalDataPoint>::const_iterator end() const { return m_Points.end(); }

    std::vector<CCalDataPoint> m_Points;
};

// One chart: the calibration of one axis against the laser.
class CDocData : public CObject {
    DECLARE_SERIAL(CDocData)
public:
    // The last layout this program writes; a later one is refused.
    static constexpr UINT kSchema = 5;
    void Serialize(CArchive& ar) override;
    // "X-Axis", "Y-Axis" or "Z-Axis".
    CString GetAxisName() const;

    BYTE m_bAutoFitY = 0;
    BYTE m_bAutoFitX = 0;
    BYTE m_bReserved = 0;
    CChartDataArray m_CalList;
    CChartDataArray m_ValList;
    COleDateTime m_Date;
    CString m_strName;
    std::int32_t m_nReservedRect[4] = {0, 0, 0, 0};
    double m_dAirPressure = 0.0;
    double m_dAirTemp = 0.0;
    double m_dMaterialTemp = 0.0;
    double m_dEnd[3] = {0, 0, 0};
    double m_dStart[3] = {0, 0, 0};
    double m_dPosTol = 0.25;
    double m_dStep = 1.0;
    double m_dLowerDistance = 0.0;
    double m_dLowerError = 0.0;
    double m_dUpperError = 0.0;
    double m_dUpperDistance = 0.0;
    std::int32_t m_nAxis = 0;
    std::int32_t m_nChartNumber = 0;
    BOOL m_bAxisFixed = FALSE;
    BOOL m_bStartSet = FALSE;
    BOOL m_bEndSet = FALSE;
    CString m_strNotes;
};

// The project's charts in the order they were made, keyed by chart number. A number no chart has finds
// nothing: queries give their neutral value and changes do nothing.
class CDataArray : public CObject {
    DECLARE_SERIAL(CDataArray)
public:
    void Serialize(CArchive& ar) override;

    CDocData* Find(int chart);
    const CDocData* Find(int chart) const;
    // Overwrites all but the lists and the notes of the chart of the record's number, or appends a copy.
    int AddOrReplaceChart(const CDocData& record);
    int GetNextChartNumber() const;
    int RemoveChart(int chart);
    BOOL ChartExists(int chart) const { return Find(chart) != nullptr; }
    int GetFirstChartNumber() const { return m_Charts.empty() ? -1 : m_Charts.front().m_nChartNumber; }
    int GetChartIndex(int chart) const;
    int GetNextChart(int chart) const;
    int GetPreviousChart(int chart) const;
    int RenumberCharts();
    int CountAxisCharts(int axis) const;
    // Keeps the first count charts of the axis, in list order.
    void TrimAxisCharts(int axis, int count);
    BOOL IsAxisFixed(int chart) const;
    void FixAllAxes();
    int CountCalibrationPoints(int chart) const;
    int CountValidationPoints(int chart) const;
    void AddCalibrationPoint(double laser, double dro, double difference, int chart);
    void AddValidationPoint(double laser, double dro, double difference, int chart);
    void ClearCalibrationList(int chart);
    void ClearValidationList(int chart);
    double GetCalibrationSpread(int chart) const;
    double GetValidationSpread(int chart) const;
    double GetMeanCalibrationDifference(int chart) const;
    // Over both lists; the chart's own limit of the same sense while it has no calibration point.
    double GetMinLaser(int chart) const;
    double GetMaxLaser(int chart) const;
    double GetMinDifference(int chart) const;
    double GetMaxDifference(int chart) const;
    void DeleteAllCharts() { m_Charts.clear(); }

    bool empty() const { return m_Charts.empty(); }
    size_t size() const { return m_Charts.size(); }
    void clear() { m_Charts.clear(); }
    void push_back(const CDocData& chart) { m_Charts.push_back(chart); }
    CDocData& operator[](size_t i) { return m_Charts[i]; }
    std::vector<CDocData>::iterator begin() { return m_Charts.begin(); }
    std::vector<CDocData>::iterator end() { return m_Charts.end(); }

    std::vector<CDocData> m_Charts;
};

// The layout of a combined view, one word of bits; nothing of it is stored.
class CChartFlags : public CObject {
    DECLARE_SERIAL(CChartFlags)
public:
    enum Layout : std::int32_t {
        TwoUp = 3,
        ThreeDown = 37,
        ThreeOnGrid = 11,
        FourDown = 165,
        FourOnGrid = 23,
        Five = 107,
        Six = 119,
    };
    void SetFlags(std::int32_t flags) { m_nFlags = flags; }
    std::int32_t GetFlags() const { return m_nFlags; }
    BOOL Is(Layout layout) const { return m_nFlags == layout; }
    BOOL IsSet() const { return m_nFlags != 0; }
    // The usual layout for a number of charts; 0 for a count without one.
    void SetDefault(int chartCount);
    // Empty for a word no layout has.
    CString GetName() const;

private:
    std::int32_t m_nFlags = 0;
};
