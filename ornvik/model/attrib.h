// The keyed attribute records: small values a step or program carries beside its fixed fields.
#pragma once
#include "framework/core/archive.h"

// The general record: a text, an index (a second key or an integer value) and one number or vector.
class CDataAttrib : public CObject {
    DECLARE_SERIAL(CDataAttrib)
public:
    CDataAttrib() = default;
    // Sets the two integers only; the text stays empty and the vector zero until the caller fills
    // them.
    CDataAttrib(int key, int index) : index(index), key(key) {}
    CDataAttrib(const CDataAttrib&) = default;
    CDataAttrib& operator=(const CDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    CString text;
    int index = 0;
    int key = 0;
    // A single number goes in x alone, as for kKeyTangentRadius; kKeyColour uses all three.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One integer under a key, such as kKeySlotKind with kSlotSlot. The archive holds the key first,
// the reverse of the member order here.
class CBasicDataAttrib : public CObject {
    DECLARE_SERIAL(CBasicDataAttrib)
public:
    CBasicDataAttrib() = default;
    // Both arguments are integers, so the compiler accepts them swapped; the key comes first.
    CBasicDataAttrib(int key, int value) : value(value), key(key) {}
    CBasicDataAttrib(const CBasicDataAttrib&) = default;
    CBasicDataAttrib& operator=(const CBasicDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    int value = 0;
    int key = 0;
};

// One double under a key, such as kKeyStartAngle with 30.0 for 30 degrees.
class CBasicDoubleDataAttrib : public CObject {
    DECLARE_SERIAL(CBasicDoubleDataAttrib)
public:
    CBasicDoubleDataAttrib() = default;
    CBasicDoubleDataAttrib(int key, double value) : value(value), key(key) {}
    CBasicDoubleDataAttrib(const CBasicDoubleDataAttrib&) = default;
    CBasicDoubleDataAttrib& operator=(const CBasicDoubleDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    double value = 0.0;
    int key = 0;
};

// One integer per (key, index) pair: a small integer table.
class CBasicIndexedDataAttrib : public CObject {
    DECLARE_SERIAL(CBasicIndexedDataAttrib)
public:
    CBasicIndexedDataAttrib() = default;
    // The arguments run key, index, value, as in the archive: (998, 2, 5) puts 5 at index 2 of key
    // 998.
    CBasicIndexedDataAttrib(int key, int index, int value) : value(value), index(index), key(key) {}
    CBasicIndexedDataAttrib(const CBasicIndexedDataAttrib&) = default;
    CBasicIndexedDataAttrib& operator=(const CBasicIndexedDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    int value = 0;
    int index = 0;
    int key = 0;
};

// One string under a key. The key alone need not identify a record: kKeyResultTextFile has a
// folder here and an on/off value in a CBasicDataAttrib.
class CBasicCStringDataAttrib : public CObject {
    DECLARE_SERIAL(CBasicCStringDataAttrib)
public:
    CBasicCStringDataAttrib() = default;
    CBasicCStringDataAttrib(int key, const CString& value) : value(value), key(key) {}
    CBasicCStringDataAttrib(const CBasicCStringDataAttrib&) = default;
    CBasicCStringDataAttrib& operator=(const CBasicCStringDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    CString value;
    int key = 0;
};
