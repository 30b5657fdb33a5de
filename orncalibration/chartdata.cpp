/*
 * Stores, loads and queries a calibration project's charts. CDataArray writes its charts through
 * the archive as objects, CDocData writes its fields and two point lists, and CChartDataArray
 * writes the measured points. What is read must follow the order in which it was written, and
 * CDocData also uses the stored schema to decide which fields are present. Once loaded, the
 * CDataArray methods reach a chart by looking up its number with Find, then hand the work to that
 * chart's lists. CChartFlags stands apart and maps a chart count to a layout word, and that word
 * to a name.
 */
#include "chartdata.h"
#include <algorithm>
#include "framework/core/archive.h"
#include "resource.h"

// A schema number is written with the objects. CDocData's 5 here must move together with kSchema,
// which the load compares it with.
IMPLEMENT_SERIAL(CCalDataPoint, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CChartDataArray, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CDocData, CObject, VERSIONABLE_SCHEMA | 5)
IMPLEMENT_SERIAL(CDataArray, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CChartFlags, CObject, VERSIONABLE_SCHEMA | 0)

void CCalDataPoint::Serialize(CArchive& ar) {
    // The stored order is DRO, then laser, while the constructor and AddPoint take laser first.
    // Both branches must keep the same order.
    if (ar.IsStoring()) ar << m_dDRO << m_dLaser << m_dDifference << m_dReserved << m_nPointFlag;
    else ar >> m_dDRO >> m_dLaser >> m_dDifference >> m_dReserved >> m_nPointFlag;
}

void CChartDataArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(m_Points.size());
        for (const CCalDataPoint& p : m_Points) ar.WriteObject(&p);
        return;
    }
    const std::uint64_t count = ar.ReadCount();
    m_Points.clear();
    m_Points.reserve(ar.ExpectObjects(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        CObject* obj = ar.ReadObject(nullptr);
        // Elements of another class are read past and left out.
        if (auto* point = dynamic_cast<CCalDataPoint*>(obj)) m_Points.push_back(*point);
        // The point has been copied into the list, so the object read is owned here and freed,
        // whatever its class.
        delete obj;
    }
}

void CChartDataArray::AddPoint(double laser, double dro, double difference, BYTE flag, double reserved) {
    CCalDataPoint& p = m_Points.emplace_back(laser, dro, difference);
    p.m_nPointFlag = flag;
    p.m_dReserved = reserved;
}

void CChartDataArray::CopyPlotRows(std::vector<CPlotRow>& rows) const {
    rows.clear();
    for (const CCalDataPoint& p : m_Points) rows.push_back({p.m_dLaser, p.m_dDifference, p.m_nPointFlag, p.m_dReserved});
}

// The bounds start reversed, so the first difference between -10000 and 10000 replaces both.
// Differences of 0.002 and -0.001 give 0.003.
double CChartDataArray::GetSpread() const {
    double lo = 10000.0, hi = -10000.0;
    for (const CCalDataPoint& p : m_Points) {
        lo = std::min(lo, p.m_dDifference);
        hi = std::max(hi, p.m_dDifference);
    }
    return hi - lo;
}

// The empty list returns early because the division below would otherwise be by zero. Signs are
// kept, so 0.002 and -0.002 average to 0.
double CChartDataArray::GetMeanDifference() const {
    if (m_Points.empty()) return 0.0;
    double sum = 0.0;
    for (const CCalDataPoint& p : m_Points) sum += p.m_dDifference;
    return sum / double(m_Points.size());
}

namespace {

void StoreList(CArchive& ar, const CChartDataArray& list) {
    if (list.empty()) ar.WriteObject(nullptr);
    else ar.WriteObject(&list);
}

// The counterpart of StoreList: a null reference becomes an empty list. Earlier points are
// replaced, not added to, and the carrier object is deleted once its points are moved out.
void LoadList(CArchive& ar, CChartDataArray& list) {
    CChartDataArray* loaded = nullptr;
    ar >> loaded;
    list.m_Points = loaded ? std::move(loaded->m_Points) : std::vector<CCalDataPoint>();
    delete loaded;
}

}  // namespace

void CDocData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // An axis outside 0 to 2 is set to 0 in the record itself, not just in the file, so
        // storing can change the chart in memory.
        if (m_nAxis < 0 || m_nAxis > 2) m_nAxis = 0;
        ar << m_nAxis;
        StoreDate(ar, m_Date);
        ar << m_dLowerDistance << m_dUpperDistance << m_dLowerError << m_dUpperError << m_dEnd[0] << m_dEnd[1]
           << m_dEnd[2] << m_dStart[0] << m_dStart[1] << m_dStart[2] << m_dStep << m_dPosTol << m_dAirPressure
           << m_dAirTemp << m_dMaterialTemp;
        for (std::int32_t v : m_nReservedRect) ar << v;
        ar << m_bAutoFitY << m_bAutoFitX << m_nChartNumber << m_strName;
        StoreList(ar, m_CalList);
        StoreList(ar, m_ValList);
        ar << m_bReserved << std::int32_t(m_bAxisFixed) << std::int32_t(m_bStartSet) << std::int32_t(m_bEndSet)
           << m_strNotes;
        return;
    }
    // A later program's layout is not guessed at: its fields would be read from the wrong bytes.
    const UINT schema = ar.GetObjectSchema();
    // This check comes before the first field is read, so a refused record keeps its members
    // unchanged.
    if (schema > kSchema) throw CArchiveException(CArchiveException::badSchema);
    ar >> m_nAxis;
    LoadDate(ar, m_Date);
    ar >> m_dLowerDistance >> m_dUpperDistance >> m_dLowerError >> m_dUpperError >> m_dEnd[0] >> m_dEnd[1] >>
        m_dEnd[2] >> m_dStart[0] >> m_dStart[1] >> m_dStart[2] >> m_dStep >> m_dPosTol >> m_dAirPressure >>
        m_dAirTemp >> m_dMaterialTemp;
    for (std::int32_t& v : m_nReservedRect) ar >> v;
    ar >> m_bAutoFitY;
    // Schema 0 holds a single auto-fit byte, which then serves both directions.
    if (schema >= 1) ar >> m_bAutoFitX;
    else m_bAutoFitX = m_bAutoFitY;
    ar >> m_nChartNumber >> m_strName;
    LoadList(ar, m_CalList);
    // Fields a schema lacks are not touched and keep the defaults of a newly made record. A schema
    // 3 record, for example, brings both lists and the axis-fixed flag, but leaves the start and
    // end flags FALSE and the notes empty.
    if (schema >= 3) LoadList(ar, m_ValList);
    ar >> m_bReserved;
    std::int32_t flag = 0;
    if (schema >= 2) {
        ar >> flag;
        m_bAxisFixed = flag;
    }
    if (schema >= 4) {
        ar >> flag;
        m_bStartSet = flag;
        ar >> flag;
        m_bEndSet = flag;
    }
    if (schema >= 5) ar >> m_strNotes;
}

CString CDocData::GetAxisName() const {
    static const UINT ids[] = {IDS_X_AXIS, IDS_Y_AXIS, IDS_Z_AXIS};
    return m_nAxis >= 0 && m_nAxis <= 2 ? OcLoadString(ids[m_nAxis]) : CString();
}

void CDataArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(m_Charts.size());
        for (const CDocData& c : m_Charts) ar.WriteObject(&c);
        return;
    }
    const std::uint64_t count = ar.ReadCount();
    m_Charts.clear();
    m_Charts.reserve(ar.ExpectObjects(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        CObject* obj = ar.ReadObject(nullptr);
        if (auto* chart = dynamic_cast<CDocData*>(obj)) m_Charts.push_back(std::move(*chart));
        delete obj;
    }
}

// Searches in list order, so the first chart wins if a number occurs twice. The pointer refers
// into m_Charts, and adding or removing charts can invalidate it.
CDocData* CDataArray::Find(int chart) {
    for (CDocData& c : m_Charts)
        if (c.m_nChartNumber == chart) return &c;
    return nullptr;
}

// The search itself changes nothing, so the const form borrows it and returns the result as const
// again.
const CDocData* CDataArray::Find(int chart) const { return const_cast<CDataArray*>(this)->Find(chart); }

int CDataArray::AddOrReplaceChart(const CDocData& record) {
    CDocData* chart = Find(record.m_nChartNumber);
    if (!chart) {
        m_Charts.push_back(record);
        return 1;
    }
    // The lists and notes are taken out first because the assignment below overwrites the whole
    // record. A chart with ten points keeps them even when the incoming record's lists are empty.
    CChartDataArray cal = std::move(chart->m_CalList), val = std::move(chart->m_ValList);
    CString notes = chart->m_strNotes;
    *chart = record;
    chart->m_CalList = std::move(cal);
    chart->m_ValList = std::move(val);
    chart->m_strNotes = notes;
    return 1;
}

// One past the highest number, so gaps are not filled: charts 0, 1 and 5 give 6, and an empty list
// gives 0.
int CDataArray::GetNextChartNumber() const {
    int next = 0;
    for (const CDocData& c : m_Charts) next = std::max(next, c.m_nChartNumber + 1);
    return next;
}

int CDataArray::RemoveChart(int chart) {
    const CDocData* c = Find(chart);
    if (!c) return 0;
    // Charts lie contiguously in the vector, so the pointer's distance from the start is the index
    // to erase. The remaining charts keep their numbers.
    m_Charts.erase(m_Charts.begin() + (c - m_Charts.data()));
    return 1;
}

// An unknown number gives 0, the same as the first chart; ChartExists tells the two apart.
int CDataArray::GetChartIndex(int chart) const {
    const CDocData* c = Find(chart);
    return c ? int(c - m_Charts.data()) : 0;
}

// Next means the next position, not the next higher number: with charts 0, 5 and 2 in the list, 5
// is followed by 2. The last chart and an unknown number return the number passed in.
int CDataArray::GetNextChart(int chart) const {
    const CDocData* c = Find(chart);
    return c && c + 1 < m_Charts.data() + m_Charts.size() ? c[1].m_nChartNumber : chart;
}

int CDataArray::GetPreviousChart(int chart) const {
    const CDocData* c = Find(chart);
    return c && c > m_Charts.data() ? c[-1].m_nChartNumber : chart;
}

// Numbers follow list position and the names are overwritten too, including names typed by the
// operator. Chart numbers held elsewhere must be looked up again afterwards. The result is the
// chart count.
int CDataArray::RenumberCharts() {
    int number = 0;
    for (CDocData& c : m_Charts) {
        c.m_nChartNumber = number;
        c.m_strName.Format("Chart Number %d", number);
        ++number;
    }
    return number;
}

int CDataArray::CountAxisCharts(int axis) const {
    return int(std::count_if(m_Charts.begin(), m_Charts.end(), [axis](const CDocData& c) { return c.m_nAxis == axis; }));
}

void CDataArray::TrimAxisCharts(int axis, int count) {
    int seen = 0;
    // The axis test comes first, so seen counts just the charts of that axis. It is captured by
    // reference so that copies of the predicate share one counter. With count 2 the axis's third
    // chart goes, and with count 0 all of them go.
    std::erase_if(m_Charts, [&](const CDocData& c) { return c.m_nAxis == axis && ++seen > count; });
}

BOOL CDataArray::IsAxisFixed(int chart) const {
    const CDocData* c = Find(chart);
    return c && c->m_bAxisFixed;
}

void CDataArray::FixAllAxes() {
    for (CDocData& c : m_Charts) c.m_bAxisFixed = TRUE;
}

int CDataArray::CountCalibrationPoints(int chart) const {
    const CDocData* c = Find(chart);
    return c ? c->m_CalList.CountPoints() : 0;
}

int CDataArray::CountValidationPoints(int chart) const {
    const CDocData* c = Find(chart);
    return c ? c->m_ValList.CountPoints() : 0;
}

void CDataArray::AddCalibrationPoint(double laser, double dro, double difference, int chart) {
    if (CDocData* c = Find(chart)) c->m_CalList.AddPoint(laser, dro, difference);
}

void CDataArray::AddValidationPoint(double laser, double dro, double difference, int chart) {
    if (CDocData* c = Find(chart)) c->m_ValList.AddPoint(laser, dro, difference);
}

void CDataArray::ClearCalibrationList(int chart) {
    if (CDocData* c = Find(chart)) c->m_CalList.DeleteAllPoints();
}

void CDataArray::ClearValidationList(int chart) {
    if (CDocData* c = Find(chart)) c->m_ValList.DeleteAllPoints();
}

// An unknown chart gives 0.0, but a chart with an empty list gives the list's -20000.0, so check
// the point count before using the spread.
double CDataArray::GetCalibrationSpread(int chart) const {
    const CDocData* c = Find(chart);
    return c ? c->m_CalList.GetSpread() : 0.0;
}

double CDataArray::GetValidationSpread(int chart) const {
    const CDocData* c = Find(chart);
    return c ? c->m_ValList.GetSpread() : 0.0;
}

double CDataArray::GetMeanCalibrationDifference(int chart) const {
    const CDocData* c = Find(chart);
    return c ? c->m_CalList.GetMeanDifference() : 0.0;
}

namespace {

// The extreme of one sense over both lists, starting from +-10000 as the stored limits always did.
template <class Pick, class Better>
double Extreme(const CDocData* c, double start, double limit, Pick pick, Better better) {
    if (!c) return 0.0;
    // The calibration list alone decides: without calibration points the limit is returned even if
    // validation points exist. Otherwise both lists compete, so calibration lasers from 0 to 10
    // and a validation laser at -0.5 give a minimum of -0.5.
    if (c->m_CalList.empty()) return limit;
    double value = start;
    for (const CChartDataArray* list : {&c->m_CalList, &c->m_ValList})
        for (const CCalDataPoint& p : *list)
            if (better(pick(p), value)) value = pick(p);
    return value;
}

double Laser(const CCalDataPoint& p) { return p.m_dLaser; }
double Difference(const CCalDataPoint& p) { return p.m_dDifference; }

}  // namespace

double CDataArray::GetMinLaser(int chart) const {
    const CDocData* c = Find(chart);
    // The limit is evaluated before Extreme can test the pointer, so the missing chart has to be
    // handled here as well.
    return Extreme(c, 10000.0, c ? c->m_dLowerDistance : 0.0, Laser, std::less<double>());
}

double CDataArray::GetMaxLaser(int chart) const {
    const CDocData* c = Find(chart);
    return Extreme(c, -10000.0, c ? c->m_dUpperDistance : 0.0, Laser, std::greater<double>());
}

double CDataArray::GetMinDifference(int chart) const {
    const CDocData* c = Find(chart);
    return Extreme(c, 10000.0, c ? c->m_dLowerError : 0.0, Difference, std::less<double>());
}

double CDataArray::GetMaxDifference(int chart) const {
    const CDocData* c = Find(chart);
    return Extreme(c, -10000.0, c ? c->m_dUpperError : 0.0, Difference, std::greater<double>());
}

// Three and four charts get the stacked layouts; their grid layouts have to be chosen through
// SetFlags. The 0 for other counts makes IsSet false.
void CChartFlags::SetDefault(int chartCount) {
    switch (chartCount) {
    case 2: m_nFlags = TwoUp; break;
    case 3: m_nFlags = ThreeDown; break;
    case 4: m_nFlags = FourDown; break;
    case 5: m_nFlags = Five; break;
    case 6: m_nFlags = Six; break;
    default: m_nFlags = 0;
    }
}

CString CChartFlags::GetName() const {
    // The word is compared as a whole, not bit by bit, so a partial combination has no name.
    switch (m_nFlags) {
    case TwoUp: return OcLoadString(IDS_TWO_UP_VIEW);
    case ThreeDown: return OcLoadString(IDS_THREE_DOWN_VIEW);
    case ThreeOnGrid: return OcLoadString(IDS_THREE_GRID_VIEW);
    case FourDown: return OcLoadString(IDS_FOUR_DOWN_VIEW);
    case FourOnGrid: return OcLoadString(IDS_FOUR_GRID_VIEW);
    case Five: return OcLoadString(IDS_FIVE_VIEW);
    case Six: return OcLoadString(IDS_SIX_VIEW);
    default: return CString();
    }
}
