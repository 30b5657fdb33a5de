// Arrays of numbers kept in an attribute array: doubles (a motion-parameter set in its five-value form)
// and unsigned integers.
#pragma once
#include <vector>
#include "framework/core/archive.h"

class CDblArrayStorage : public CObject {
    DECLARE_SERIAL(CDblArrayStorage)
public:
    // The five values of a motion-parameter set, in order.
    enum { OverTravel, StandOff, TraverseSpeed, ProbingSpeed, Blending, MotionSetSize };

    CDblArrayStorage() = default;
    CDblArrayStorage(const CDblArrayStorage&) = default;
    CDblArrayStorage& operator=(const CDblArrayStorage&) = default;

    int Add(double value);
    void SetSize(int size);
    // Element 2 or 3 of a motion-parameter set; the program-wide default for any other size.
    double GetTraverseSpeed() const;
    double GetProbingSpeed() const;
    // Storing sets count to the size first; a count the bytes left cannot hold is refused.
    void Serialize(CArchive& ar) override;

    std::vector<double> values;
    int count = -1;
};

class CUintArrayStorage : public CObject {
    DECLARE_SERIAL(CUintArrayStorage)
public:
    CUintArrayStorage() = default;
    CUintArrayStorage(const CUintArrayStorage&) = default;
    CUintArrayStorage& operator=(const CUintArrayStorage&) = default;

    void UpdateCount() { count = int(values.size()); }
    void Serialize(CArchive& ar) override;

    std::vector<DWORD> values;
    int count = 0;
};
