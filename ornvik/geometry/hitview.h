// Read-only view of the probe hits a fit works on: the X, Y, Z of each hit, in machine coordinates, in list
// order. A default view stands for "no hit list".
#pragma once

class HitView {
public:
    HitView() = default;
    // count hits, the first at xyz, each stride doubles after the one before.
    HitView(const double* xyz, int count, int stride = 3)
        : m_xyz(xyz), m_count(count > 0 ? count : 0), m_stride(stride), m_exists(true) {}

    bool Exists() const { return m_exists; }
    int GetCount() const { return m_count; }
    const double* At(int i) const { return m_xyz + long(i) * m_stride; }

private:
    const double* m_xyz = nullptr;
    int m_count = 0;
    int m_stride = 3;
    bool m_exists = false;
};
