/*
 * Keeps laser samples in arrival order and averages those held.
 */
#include "laseraverager.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CBasicLaserData, CObject, VERSIONABLE_SCHEMA | 0)

void CBasicLaserData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) ar << m_dValue;
    else ar >> m_dValue;
}

void CLaserAverager::SetMaxCount(int count) {
    m_nMaxCount = count < 1 ? 1 : count;
    RemoveAll();
}

int CLaserAverager::Add(double value) {
    // While the limit is still 0, nothing is dropped and the window grows. With a limit of 3, the
    // fourth sample pushes out the first and gets index 2 again.
    if (m_nMaxCount > 0 && int(m_data.size()) >= m_nMaxCount) m_data.erase(m_data.begin());
    m_data.push_back(std::make_unique<CBasicLaserData>(value));
    return int(m_data.size()) - 1;
}

double CLaserAverager::Average() const {
    if (m_data.empty()) return 0.0;
    double sum = 0.0;
    for (const auto& d : m_data) sum += d->m_dValue;
    return sum / double(m_data.size());
}
