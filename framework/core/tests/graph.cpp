/*
 * Builds, saves and prints a small object graph whose parts refer to each other through pointers.
 * MakeTestGraph creates the tree, the Serialize methods carry it through an archive, and Describe
 * turns it into text, so the graphs before and after a round trip can be compared as two strings.
 * The alive counters drop in the destructors and show what was freed.
 */
#include "graph.h"

IMPLEMENT_SERIAL(TestLeaf, CObject, 2)
IMPLEMENT_SERIAL(TestNode, CObject, 1)
IMPLEMENT_SERIAL(TestVersioned, CObject, VERSIONABLE_SCHEMA | 3)

void TestLeaf::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) ar << value; else ar >> value;
}

TestNode::~TestNode() {
    delete children;
    delete leaf;
    --alive;
}

void TestNode::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The loading branch must read these four in the same order.
        ar << name << weight << children << leaf;
    } else {
        ar >> name >> weight >> children >> leaf;
    }
}

void TestVersioned::Serialize(CArchive& ar) {
    // The stored schema only shows in the class tag, so a test can write any of them.
    if (!ar.IsStoring()) schemaSeen = ar.GetObjectSchema();
}

TestNode* MakeTestGraph() {
    auto* root = new TestNode;
    root->name = "root";
    root->weight = 1.5;
    root->children = new CObList;
    for (int i = 0; i < 3; ++i) {
        auto* child = new TestNode;
        // The names are "aaa", "bbb" and 300 times "c", a length that does not fit in one byte.
        child->name = std::string(i == 2 ? 300 : 3, char('a' + i));
        child->weight = i;
        child->leaf = new TestLeaf(i * 10);
        root->children->AddTail(child);
    }
    root->leaf = new TestLeaf(99);
    return root;
}

// Recurses depth first; a null leaf or list adds nothing. The first child of the test graph gives
// "aaa:0.000000(0)", and a comma follows each child, the last one too.
std::string Describe(const TestNode& n) {
    std::string s = n.name + ":" + std::to_string(n.weight);
    if (n.leaf) s += "(" + std::to_string(n.leaf->value) + ")";
    if (n.children) {
        s += "[";
        for (POSITION p = n.children->GetHeadPosition(); p;)
            s += Describe(*static_cast<TestNode*>(n.children->GetNext(p))) + ",";
        s += "]";
    }
    return s;
}
