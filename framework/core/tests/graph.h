// A small graph of registered classes for the archive tests and the fuzz target.
#pragma once
#include <string>
#include "framework/core/archive.h"
#include "framework/core/coll.h"

class TestLeaf : public CObject {
    DECLARE_SERIAL(TestLeaf)
public:
    explicit TestLeaf(int v = 0) : value(v) { ++alive; }
    ~TestLeaf() override { --alive; }
    void Serialize(CArchive& ar) override;
    LONG value;
    // Constructions less destructions, over the whole process; compare it with an earlier reading
    // to find leaf objects that were not freed.
    static inline int alive = 0;
};

class TestNode : public CObject {
    DECLARE_SERIAL(TestNode)
public:
    TestNode() { ++alive; }
    ~TestNode() override;
    void Serialize(CArchive& ar) override;
    CString name;
    double weight = 0;
    // Owned together with leaf: the destructor deletes both, and either may be null.
    CObList* children = nullptr;
    TestLeaf* leaf = nullptr;
    static inline int alive = 0;
};

class TestVersioned : public CObject {
    DECLARE_SERIAL(TestVersioned)
public:
    void Serialize(CArchive& ar) override;
    // Stays 0 until the object is loaded from an archive.
    UINT schemaSeen = 0;
};

// The caller owns the returned root.
TestNode* MakeTestGraph();
std::string Describe(const TestNode& n);
