// Owning object lists and arrays, stored as "CObList" and "CObArray".
#pragma once
#include <vector>
#include "object.h"

// Deletes its elements when it is destroyed or DeleteAll'ed, unless told it does not own them.
class CObList : public CObject {
    DECLARE_SERIAL(CObList)
public:
    CObList() = default;
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    void SetOwnsElements(bool owns) { m_owns = owns; }
    bool OwnsElements() const { return m_owns; }

    int GetCount() const { return m_count; }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_count == 0; }

    CObject*& GetHead();
    CObject*& GetTail();
    CObject* RemoveHead();
    CObject* RemoveTail();
    POSITION AddHead(CObject* obj);
    POSITION AddTail(CObject* obj);
    void AddTail(CObList* other);  // moves the other list's elements here
    // Forgets the elements without deleting them.
    void RemoveAll();
    // Deletes every element (when owning) and empties the list.
    void DeleteAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    CObject*& GetNext(POSITION& pos);
    CObject* GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos);
    CObject*& GetAt(POSITION pos);
    CObject* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, CObject* obj);
    void RemoveAt(POSITION pos);  // does not delete the element
    POSITION InsertBefore(POSITION pos, CObject* obj);
    POSITION InsertAfter(POSITION pos, CObject* obj);
    POSITION Find(const CObject* obj, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int index) const;

    void Serialize(CArchive& ar) override;

private:
    struct Node {
        Node* prev;
        Node* next;
        CObject* data;
    };
    static Node* NodeOf(POSITION pos) { return reinterpret_cast<Node*>(pos); }
    static POSITION PosOf(Node* n) { return reinterpret_cast<POSITION>(n); }
    static CFixedAlloc s_nodeAlloc;
    static thread_local CFixedAlloc::Cache s_nodeCache;
    Node* NewNode(CObject* obj, Node* prev, Node* next);
    void FreeNode(Node* n);

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
    bool m_owns = true;
};

class CObArray : public CObject {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;
    ~CObArray() override;
    CObArray(const CObArray&) = delete;
    CObArray& operator=(const CObArray&) = delete;

    void SetOwnsElements(bool owns) { m_owns = owns; }
    bool OwnsElements() const { return m_owns; }

    int GetSize() const { return int(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }
    void SetSize(int size);  // new slots are nullptr; cut-off elements are deleted when owning

    CObject* GetAt(int i) const { return m_data.at(size_t(i)); }
    void SetAt(int i, CObject* obj) { m_data.at(size_t(i)) = obj; }
    CObject*& ElementAt(int i) { return m_data.at(size_t(i)); }
    CObject* operator[](int i) const { return m_data.at(size_t(i)); }
    CObject*& operator[](int i) { return m_data.at(size_t(i)); }
    int Add(CObject* obj) { m_data.push_back(obj); return GetSize() - 1; }
    void InsertAt(int i, CObject* obj, int count = 1);
    void RemoveAt(int i, int count = 1);  // does not delete
    void RemoveAll() { m_data.clear(); }
    void DeleteAll();

    void Serialize(CArchive& ar) override;

private:
    std::vector<CObject*> m_data;
    bool m_owns = true;
};
