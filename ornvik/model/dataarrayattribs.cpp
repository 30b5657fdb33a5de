// The keyed attribute operations of the container.
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"

namespace {
constexpr UINT kParenthesisFormat = 769;  // "(%s)"

template <class T>
auto HasKey(int key) {
    return [key](const T& r) { return r.key == key; };
}

template <class T>
auto HasKeyIndex(int key, int index) {
    return [key, index](const T& r) { return r.key == key && r.index == index; };
}

void CopyVector(const double from[3], double to[3]) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void VectorOf(const CDataAttrib& a, double v[3]) {
    v[0] = a.x;
    v[1] = a.y;
    v[2] = a.z;
}
}  // namespace

bool CDataArray::HasAttrib(int key) const {
    for (int i = 0; i < GetSize(); ++i) {
        CObject* o = GetAt(i);
        if (auto* a = As<CDataAttrib>(o); a && a->key == key) return true;
        if (auto* b = As<CBasicDataAttrib>(o); b && b->key == key) return true;
        if (auto* d = As<CBasicDoubleDataAttrib>(o); d && d->key == key) return true;
        if (auto* s = As<CBasicCStringDataAttrib>(o); s && s->key == key) return true;
    }
    return false;
}

int CDataArray::GetAttribInt(int key, int def) const {
    for (int i = 0; i < GetSize(); ++i) {
        CObject* o = GetAt(i);
        if (auto* a = As<CDataAttrib>(o); a && a->key == key) return a->index;
        if (auto* b = As<CBasicDataAttrib>(o); b && b->key == key) return b->value;
        if (auto* n = As<CBasicIndexedDataAttrib>(o); n && n->key == key) return n->value;
    }
    return def;
}

double CDataArray::GetAttribValue(int key, double def) const { return GetNthAttribValue(key, 1, def); }

double CDataArray::GetNthAttribValue(int key, int n, double def) const {
    if (n < 1) return def;
    for (int i = 0; i < GetSize(); ++i) {
        CObject* o = GetAt(i);
        if (auto* a = As<CDataAttrib>(o); a && a->key == key && --n == 0) return a->x;
        if (auto* d = As<CBasicDoubleDataAttrib>(o); d && d->key == key && --n == 0) return d->value;
    }
    return def;
}

int CDataArray::CountAttribs(int key) const { return CountOf<CDataAttrib>(HasKey<CDataAttrib>(key)); }

int CDataArray::CountValueAttribs(int key) const {
    return CountOf<CDataAttrib>(HasKey<CDataAttrib>(key)) + CountOf<CBasicDataAttrib>(HasKey<CBasicDataAttrib>(key)) +
           CountOf<CBasicDoubleDataAttrib>(HasKey<CBasicDoubleDataAttrib>(key));
}

void CDataArray::GetAttribVector(int key, double v[3]) const {
    static constexpr double kZero[3] = {0.0, 0.0, 0.0};
    GetAttribVectorOr(key, kZero, v);
}

void CDataArray::GetAttribVectorOr(int key, const double def[3], double v[3]) const {
    if (const CDataAttrib* a = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(key)))
        VectorOf(*a, v);
    else
        CopyVector(def, v);
}

bool CDataArray::FindAttribVector(int key, int index, double v[3]) const {
    return GetAttribVectorUnits(key, index, false, true, v);
}

bool CDataArray::GetAttribVectorUnits(int key, int index, bool metric, bool raw, double v[3]) const {
    const CDataAttrib* a =
        FindFirstOf<CDataAttrib>(HasKeyIndex<CDataAttrib>(key, index));
    if (!a) {
        v[0] = v[1] = v[2] = 0.0;
        return false;
    }
    double factor = metric && !raw ? 25.4 : 1.0;
    // Zones of the diameter tolerance are stored as radii.
    if (index == kKeyAveragedDiameter) factor *= 2.0;
    v[0] = a->x * factor;
    v[1] = a->y * factor;
    v[2] = a->z * factor;
    return true;
}

int CDataArray::FindAttribIndex(int key, int index) const {
    bool found = FindFirstOf<CDataAttrib>(HasKeyIndex<CDataAttrib>(key, index));
    return found ? index : 0;
}

bool CDataArray::HasAttribValue(int key, double value) const {
    return FindFirstOf<CDataAttrib>([&](const CDataAttrib& r) { return r.key == key && r.x == value; }) != nullptr;
}

CString CDataArray::GetAttribString(int key, CString def) const {
    for (int i = 0; i < GetSize(); ++i) {
        CObject* o = GetAt(i);
        if (auto* a = As<CDataAttrib>(o); a && a->key == key) return a->text;
        if (auto* s = As<CBasicCStringDataAttrib>(o); s && s->key == key) return s->value;
    }
    return def;
}

CString CDataArray::GetAttribText(int key, UINT defId) const {
    return GetAttribString(key, defId ? AfxLoadString(defId) : CString());
}

int CDataArray::GetIndexedInt(int key, int index, int def) const {
    const CBasicIndexedDataAttrib* r = FindFirstOf<CBasicIndexedDataAttrib>(HasKeyIndex<CBasicIndexedDataAttrib>(key, index));
    return r ? r->value : def;
}

bool CDataArray::HasBasicInt(int key, int value) const {
    return FindFirstOf<CBasicDataAttrib>([&](const CBasicDataAttrib& b) { return b.key == key && b.value == value; });
}

int CDataArray::GetPrecision(int def) const {
    const CDataAttrib* a = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(kKeyPrecision));
    return a && a->index != 0 ? a->index : def;
}

CString CDataArray::FormatFeatureRefs(UINT labelId, int key, int most, bool parenthesise,
                                      const std::function<int(int)>& numberOfId) const {
    CString label = labelId ? AfxLoadString(labelId) : CString();
    CString result;
    int counted = 0;
    for (int i = 0; i < GetSize(); ++i) {
        auto* a = As<CDataAttrib>(GetAt(i));
        if (!a || a->key != key) continue;
        int number = numberOfId ? numberOfId(int(std::trunc(a->x))) : 0;
        // A feature that no longer exists still counts, but shows nothing.
        CString item;
        if (number > 0) item.Format(counted == 0 ? "%d" : ",%d", number);
        if (++counted > most) {
            result += "...";
            break;
        }
        result += item;
    }
    if (!label.IsEmpty()) result = result.IsEmpty() ? label : FormatString("%s %s", label.c_str(), result.c_str());
    if (!result.IsEmpty() && parenthesise) result = AfxFormatStringId(kParenthesisFormat, result.c_str());
    return result;
}

int CDataArray::GetThreeLevelFlag() const {
    const CDataAttrib* a = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(kKeyThreeLevel));
    if (!a) return -1;
    return a->index == kKeyZoneB ? 1 : 0;
}

void CDataArray::GetVectorTriple(double a[3], double b[3], double c[3]) const {
    a[0] = a[1] = a[2] = 0.0;
    c[0] = c[1] = c[2] = 0.0;
    if (const CDataAttrib* r = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(kKeyVector1))) VectorOf(*r, a);
    if (const CDataAttrib* r = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(kKeyVector2))) VectorOf(*r, b);
    if (const CDataAttrib* r = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(kKeyVector3))) VectorOf(*r, c);
}

CDataAttrib& CDataArray::FindOrAddAttrib(int key) {
    if (CDataAttrib* a = FindFirstOf<CDataAttrib>(HasKey<CDataAttrib>(key))) return *a;
    auto* a = new CDataAttrib(key, 0);
    Add(a);
    return *a;
}

CDataAttrib& CDataArray::FindOrAddAttrib(int key, int index) {
    if (CDataAttrib* a =
            FindFirstOf<CDataAttrib>(HasKeyIndex<CDataAttrib>(key, index)))
        return *a;
    auto* a = new CDataAttrib(key, index);
    Add(a);
    return *a;
}

void CDataArray::SetAttribValue(int key, double value) { FindOrAddAttrib(key).x = value; }

void CDataArray::SetAttribXYZ(int key, double x, double y, double z) {
    CDataAttrib& a = FindOrAddAttrib(key);
    a.x = x;
    a.y = y;
    a.z = z;
}

void CDataArray::SetAttribIndex(int key, int value) { FindOrAddAttrib(key).index = value; }

void CDataArray::SetAttribText(int key, CString text) { FindOrAddAttrib(key).text = std::move(text); }

int CDataArray::SetAttribVector(int key, int index, const double v[3]) {
    CDataAttrib& a = FindOrAddAttrib(key, index);
    a.x = v[0];
    a.y = v[1];
    a.z = v[2];
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) == &a) return i;
    return -1;
}

void CDataArray::SetPrecision(int decimals) {
    FindOrAddAttrib(kKeyPrecision).index = decimals > 8 ? 8 : decimals < 0 ? 2 : decimals;
}

void CDataArray::SetBasicInt(int key, int value) {
    if (auto* b = FindFirstOf<CBasicDataAttrib>(HasKey<CBasicDataAttrib>(key)))
        b->value = value;
    else
        Add(new CBasicDataAttrib(key, value));
}

void CDataArray::SetBasicDouble(int key, double value) {
    if (auto* d = FindFirstOf<CBasicDoubleDataAttrib>(HasKey<CBasicDoubleDataAttrib>(key)))
        d->value = value;
    else
        Add(new CBasicDoubleDataAttrib(key, value));
}

void CDataArray::SetBasicString(int key, CString value) {
    if (auto* s = FindFirstOf<CBasicCStringDataAttrib>(HasKey<CBasicCStringDataAttrib>(key)))
        s->value = std::move(value);
    else
        Add(new CBasicCStringDataAttrib(key, value));
}

void CDataArray::SetIndexedInt(int key, int index, int value) {
    if (auto* n = FindFirstOf<CBasicIndexedDataAttrib>(HasKeyIndex<CBasicIndexedDataAttrib>(key, index)))
        n->value = value;
    else
        Add(new CBasicIndexedDataAttrib(key, index, value));
}

void CDataArray::AddAttribValue(int key, double value) {
    auto* a = new CDataAttrib(key, 0);
    a->x = value;
    Add(a);
}

void CDataArray::AddAttribIndexOnce(int key, int index) {
    if (!FindFirstOf<CDataAttrib>(HasKeyIndex<CDataAttrib>(key, index)))
        Add(new CDataAttrib(key, index));
}

void CDataArray::AddBasicInt(int key, int value, bool onlyOnce) {
    if (onlyOnce && HasBasicInt(key, value)) return;
    Add(new CBasicDataAttrib(key, value));
}

int CDataArray::RemoveAttribs(int key) {
    int removed = 0;
    for (int i = 0; i < GetSize();) {
        CObject* o = GetAt(i);
        bool match = false;
        if (auto* a = As<CDataAttrib>(o)) match = a->key == key;
        else if (auto* b = As<CBasicDataAttrib>(o)) match = b->key == key;
        else if (auto* d = As<CBasicDoubleDataAttrib>(o)) match = d->key == key;
        else if (auto* s = As<CBasicCStringDataAttrib>(o)) match = s->key == key;
        if (!match) {
            ++i;
            continue;
        }
        RemoveAt(i);
        delete o;
        ++removed;
    }
    return removed;
}

void CDataArray::RemoveAttribVector(int key, int index) {
    RemoveFirstOf<CDataAttrib>(HasKeyIndex<CDataAttrib>(key, index));
}

void CDataArray::RemoveAttribValue(int key, double value) {
    RemoveFirstOf<CDataAttrib>([&](const CDataAttrib& r) { return r.key == key && r.x == value; });
}

void CDataArray::ShiftRefFeatureNumbers(int offset) {
    ForEachOf<CDataAttrib>([offset](CDataAttrib& a) {
        if (a.key == kKeySourceFeature) a.x += offset;
    });
}

void CDataArray::SetThreeLevelFlag(int value) { FindOrAddAttrib(kKeyThreeLevel).index = value; }
