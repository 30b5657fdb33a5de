/*
 * Stores and loads number arrays as a count followed by the elements, with one template serving
 * both classes. The vector is the real size; count is brought in line with it when the array is
 * stored or loaded, not by Add or SetSize.
 */
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_SERIAL(CDblArrayStorage, CObject, 0)
IMPLEMENT_SERIAL(CUintArrayStorage, CObject, 0)

namespace {
// The stored count, refused when negative or larger than the bytes left can hold.
int ReadStoredCount(CArchive& ar, std::size_t elementSize) {
    int count;
    ar >> count;
    if (count < 0) throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    // The 64-bit product cannot wrap for large counts. Three doubles need 24 bytes left in the
    // archive.
    if (std::uint64_t(count) * elementSize > ar.Remaining())
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    return count;
}

template <class T>
void SerializeValues(CArchive& ar, std::vector<T>& values, int& count) {
    if (ar.IsStoring()) {
        count = int(values.size());
        ar << count;
        for (T v : values) ar << v;
        return;
    }
    int n = ReadStoredCount(ar, sizeof(T));
    std::vector<T> loaded(static_cast<std::size_t>(n));
    for (T& v : loaded) ar >> v;
    // Replaced only after each element has been read, so an exception on the way leaves the old
    // values and count in place.
    values = std::move(loaded);
    count = n;
}
}  // namespace

int CDblArrayStorage::Add(double value) {
    values.push_back(value);
    return int(values.size()) - 1;
}

// A negative size empties the array, and added elements are 0.0.
void CDblArrayStorage::SetSize(int size) { values.resize(std::size_t(size < 0 ? 0 : size), 0.0); }

double CDblArrayStorage::GetTraverseSpeed() const {
    return values.size() == MotionSetSize ? values[TraverseSpeed] : traverseSpeed;
}

double CDblArrayStorage::GetProbingSpeed() const {
    return values.size() == MotionSetSize ? values[ProbingSpeed] : probingSpeed;
}

void CDblArrayStorage::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    SerializeValues(ar, values, count);
}

void CUintArrayStorage::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    SerializeValues(ar, values, count);
}
