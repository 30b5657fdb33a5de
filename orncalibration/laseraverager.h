// The averaging window of laser readings: the last few samples, the oldest dropped when it is full.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/object.h"

class CArchive;

// One laser sample.
class CBasicLaserData : public CObject {
    DECLARE_SERIAL(CBasicLaserData)
public:
    CBasicLaserData() = default;
    explicit CBasicLaserData(double value) : m_dValue(value) {}
    void Serialize(CArchive& ar) override;
    double m_dValue = 0.0;
};

class CLaserAverager {
public:
    // Values below 1 become 1; the window is emptied.
    void SetMaxCount(int count);
    int GetMaxCount() const { return m_nMaxCount; }
    // The new sample's index; when the window is full the oldest sample goes first.
    int Add(double value);
    // 0 while empty.
    double Average() const;
    int GetCount() const { return int(m_data.size()); }
    void RemoveAll() { m_data.clear(); }
    void Clear() { RemoveAll(); }

private:
    std::vector<std::unique_ptr<CBasicLaserData>> m_data;
    int m_nMaxCount = 0;
};
