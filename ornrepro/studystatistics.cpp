/*
 * Sorts a study's readings into a fixed table by appraiser, trial and part and works out averages
 * and ranges from it on request. Collect gathers the study's records in one pass, Prepare takes
 * names and counts from the header, and Take then files the readings one at a time; Prepare must
 * come first because Take matches against those names and counts. The statistics build on each
 * other, from cell to part, appraiser and whole study, and nothing is cached, so each call
 * computes anew.
 */
#include "studystatistics.h"
#include "dataarray.h"

namespace ornrepro {

double Spread(const double* values, int count) {
    if (count <= 0) return 0.0;
    // From the first value, not from fixed start values, so that data of any size gives its spread.
    double lo = values[0], hi = values[0];
    // A single value never enters the loop and gives 0. For 1.1, 2.3, 3.2 the result is 3.2 - 1.1
    // = 2.1.
    for (int i = 1; i < count; ++i) {
        lo = std::min(lo, values[i]);
        hi = std::max(hi, values[i]);
    }
    return hi - lo;
}

namespace {
// What one pass over the database gives of a study: its first header, its readings in array order
// and the first feature header of each characteristic.
struct StudyRecords {
    const CHeaderAttrib* header = nullptr;
    std::vector<std::pair<int, const CDataAttrib*>> readings;
    std::map<std::pair<DWORD, DWORD>, const CFeatureAttrib*> featureHeaders;
};

// The result points into the database and owns nothing, so it may be used only while the database
// keeps these objects.
StudyRecords Collect(const CDataArray& db, DWORD studyKey) {
    StudyRecords out;
    for (int i = 0; i < db.GetSize(); ++i) {
        const CObject* obj = db.GetAt(i);
        const CRuntimeClass* cls = obj->GetRuntimeClass();
        // The class is compared exactly, so an object of a derived class is passed over; the match
        // is what makes the static_cast valid.
        if (cls == RUNTIME_CLASS(CDataAttrib)) {
            const auto* r = static_cast<const CDataAttrib*>(obj);
            if (r->m_nStudyKey == studyKey) out.readings.emplace_back(i, r);
        } else if (cls == RUNTIME_CLASS(CFeatureAttrib)) {
            const auto* f = static_cast<const CFeatureAttrib*>(obj);
            if (f->m_nStudyKey == studyKey) out.featureHeaders.try_emplace({f->m_nFeatureNumber, f->m_nAttributeCode}, f);
        } else if (cls == RUNTIME_CLASS(CHeaderAttrib) && !out.header) {
            const auto* h = static_cast<const CHeaderAttrib*>(obj);
            if (h->m_nStudyKey == studyKey) out.header = h;
        }
    }
    return out;
}
}  // namespace

CStudyStatistics::CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode)
    : CStudyStatistics(db, studyKey, featureNumber, attributeCode, nullptr) {}

CStudyStatistics::CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                   const CString& appraiser)
    : CStudyStatistics(db, studyKey, featureNumber, attributeCode, &appraiser) {}

CStudyStatistics::CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                   const CString* onlyAppraiser)
    : m_nFeature(featureNumber), m_nAttribute(attributeCode) {
    StudyRecords records = Collect(db, studyKey);
    Prepare(records.header, onlyAppraiser);
    // Looked up before the validity check, so the feature header is available even when the
    // study's counts are not supported.
    if (auto f = records.featureHeaders.find({featureNumber, attributeCode}); f != records.featureHeaders.end())
        m_pFeatureHeader = f->second;
    if (!m_bValid) return;
    for (auto [position, reading] : records.readings) Take(*reading, position);
}

std::map<std::pair<DWORD, DWORD>, CStudyStatistics> CStudyStatistics::ForStudy(const CDataArray& db, DWORD studyKey) {
    std::map<std::pair<DWORD, DWORD>, CStudyStatistics> result;
    StudyRecords records = Collect(db, studyKey);
    // The header is evaluated once and the prepared table copied for each characteristic. With no
    // usable header the entries still appear in the result, but with IsValid() false.
    CStudyStatistics blank;
    blank.Prepare(records.header, nullptr);
    for (auto [position, r] : records.readings) {
        auto [it, added] = result.try_emplace({r->m_nFeatureNumber, r->m_nAttributeCode}, blank);
        // The numbers must be set before the first Take, which rejects readings of any other
        // characteristic.
        if (added) {
            it->second.m_nFeature = r->m_nFeatureNumber;
            it->second.m_nAttribute = r->m_nAttributeCode;
            if (auto f = records.featureHeaders.find(it->first); f != records.featureHeaders.end())
                it->second.m_pFeatureHeader = f->second;
        }
        it->second.Take(*r, position);
    }
    return result;
}

void CStudyStatistics::Prepare(const CHeaderAttrib* header, const CString* onlyAppraiser) {
    if (!header) return;
    m_nAppraisers = header->m_nAppraisers;
    m_nParts = header->m_nParts;
    m_nTrials = header->m_nTrials;
    // The divisions by the counts and the local arrays of kMaxTrials, kMaxParts and kMaxAppraisers
    // elements rely on this check; without a header m_bValid stays false.
    m_bValid = IsSupportedStudy(m_nAppraisers, m_nParts, m_nTrials);
    m_bSingle = onlyAppraiser != nullptr;
    if (m_bSingle) {
        m_names[0] = *onlyAppraiser;
        return;
    }
    for (int a = 0; a < kMaxAppraisers; ++a) m_names[a] = header->GetAppraiserName(a + 1);
}

// Slot does no checking of its own: part kMaxParts + 1 of trial 1 would land on part 1 of trial 2.
// Access to the table therefore passes through here first.
bool CStudyStatistics::InTable(int a, int trial, int part) const {
    return m_bValid && a >= 0 && a < Columns() && trial >= 1 && trial <= m_nTrials && part >= 1 && part <= m_nParts;
}

// The loop does not stop at the first match, so a reading is filed under each column that bears
// its appraiser's name.
void CStudyStatistics::Take(const CDataAttrib& reading, int position) {
    if (reading.m_nFeatureNumber != m_nFeature || reading.m_nAttributeCode != m_nAttribute) return;
    for (int a = 0; a < Columns(); ++a) {
        if (reading.m_strAppraiserName != m_names[a] || !InTable(a, reading.m_nTrial, reading.m_nPart)) continue;
        int slot = Slot(a, reading.m_nTrial, reading.m_nPart);
        // The first reading in array order wins.
        if (m_positions[size_t(slot)] >= 0) continue;
        // The position marks the slot as taken. The value cannot do that, since 0.0 may be a real
        // reading.
        m_positions[size_t(slot)] = position;
        m_values[size_t(slot)] = reading.m_dValue;
    }
}

double CStudyStatistics::Reading(int a, int trial, int part) const {
    return InTable(a, trial, part) ? m_values[size_t(Slot(a, trial, part))] : 0.0;
}

int CStudyStatistics::Position(int a, int trial, int part) const {
    return InTable(a, trial, part) ? m_positions[size_t(Slot(a, trial, part))] : -1;
}

// Divides by the study's part count, not by the readings present: 1.2, 2.1, 3.0 give 2.1, but with
// the 3.0 missing the result is 1.1.
double CStudyStatistics::TrialAverage(int a, int trial) const {
    if (!m_bValid) return 0.0;
    double sum = 0.0;
    for (int p = 1; p <= m_nParts; ++p) sum += Reading(a, trial, p);
    return sum / m_nParts;
}

double CStudyStatistics::PartAverage(int a, int part) const {
    if (!m_bValid) return 0.0;
    double sum = 0.0;
    for (int t = 1; t <= m_nTrials; ++t) sum += Reading(a, t, part);
    return sum / m_nTrials;
}

// A missing trial enters as 0 and widens the range: 2.0 beside a missing reading gives 2.0.
double CStudyStatistics::PartRange(int a, int part) const {
    if (!m_bValid) return 0.0;
    double values[kMaxTrials];
    for (int t = 1; t <= m_nTrials; ++t) values[t - 1] = Reading(a, t, part);
    return Spread(values, m_nTrials);
}

double CStudyStatistics::AppraiserAverage(int a) const {
    if (!m_bValid) return 0.0;
    double sum = 0.0;
    for (int p = 1; p <= m_nParts; ++p) sum += PartAverage(a, p);
    return sum / m_nParts;
}

double CStudyStatistics::AppraiserAverageRange(int a) const {
    if (!m_bValid) return 0.0;
    double sum = 0.0;
    for (int p = 1; p <= m_nParts; ++p) sum += PartRange(a, p);
    return sum / m_nParts;
}

// With a single named appraiser only column 0 is filled while m_nAppraisers keeps the header's
// count, so statistics across appraisers return 0. The control limits and equipment variation,
// being multiples of this one, are then 0 too.
double CStudyStatistics::RangeBarBar() const {
    if (!m_bValid || m_bSingle) return 0.0;
    double sum = 0.0;
    for (int a = 0; a < m_nAppraisers; ++a) sum += AppraiserAverageRange(a);
    return sum / m_nAppraisers;
}

double CStudyStatistics::AverageDifference() const {
    if (!m_bValid || m_bSingle) return 0.0;
    double averages[kMaxAppraisers];
    for (int a = 0; a < m_nAppraisers; ++a) averages[a] = AppraiserAverage(a);
    return Spread(averages, m_nAppraisers);
}

double CStudyStatistics::PartGrandAverage(int part) const {
    if (!m_bValid || m_bSingle) return 0.0;
    double sum = 0.0;
    for (int a = 0; a < m_nAppraisers; ++a) sum += PartAverage(a, part);
    return sum / m_nAppraisers;
}

// Part averages over all appraisers of 1.10, 2.15 and 3.15 give 3.15 - 1.10 = 2.05.
double CStudyStatistics::PartAverageRange() const {
    if (!m_bValid || m_bSingle) return 0.0;
    double averages[kMaxParts];
    for (int p = 1; p <= m_nParts; ++p) averages[p - 1] = PartGrandAverage(p);
    return Spread(averages, m_nParts);
}

double CStudyStatistics::GrandAverage() const {
    if (!m_bValid || m_bSingle) return 0.0;
    double sum = 0.0;
    for (int p = 1; p <= m_nParts; ++p) sum += PartGrandAverage(p);
    return sum / m_nParts;
}

double CStudyStatistics::PartRangeSpread(int part) const {
    if (!m_bValid || m_bSingle) return 0.0;
    double ranges[kMaxAppraisers];
    for (int a = 0; a < m_nAppraisers; ++a) ranges[a] = PartRange(a, part);
    return Spread(ranges, m_nAppraisers);
}

double CStudyStatistics::RangeSpreadTotal() const {
    if (!m_bValid || m_bSingle) return 0.0;
    // The spread of the running totals of the part cells, in part order.
    double totals[kMaxParts];
    double running = 0.0;
    // No spread is negative, so the totals never fall and the result is the last total minus the
    // first, that is, the sum of the spreads from part 2 onward.
    for (int p = 1; p <= m_nParts; ++p) totals[p - 1] = running += PartRangeSpread(p);
    return Spread(totals, m_nParts);
}

}  // namespace ornrepro
