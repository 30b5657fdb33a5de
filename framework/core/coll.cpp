/*
 * Holds object pointers in a doubly linked list and in a vector, and stores and loads both through
 * the archive. In the list, insertions end in NewNode and removals in FreeNode, which alone keep
 * the links, both ends and the count in step; a POSITION is simply a node's address, valid until
 * that node is freed. Removing an element hands its object back to the caller, while DeleteAll,
 * which both destructors run, deletes the objects if the container owns them.
 */
#include "coll.h"
#include <stdexcept>
#include "archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CObArray, CObject, 0)

// Every list's nodes come from one allocator: a loaded list of hits makes a node beside each hit.
constinit CFixedAlloc CObList::s_nodeAlloc(sizeof(Node), alignof(Node), 256);
// Each thread takes and returns nodes through its own cache in front of the shared allocator; a
// node goes back to the cache of the thread that frees it.
constinit thread_local CFixedAlloc::Cache CObList::s_nodeCache(CObList::s_nodeAlloc);

CObList::~CObList() { DeleteAll(); }

// Links a node between two neighbours; a null neighbour means that end of the list, so m_head or
// m_tail moves instead. Both are null for the first element, which becomes head and tail.
CObList::Node* CObList::NewNode(CObject* obj, Node* prev, Node* next) {
    Node* n = new (s_nodeCache.Alloc()) Node{prev, next, obj};
    if (prev) prev->next = n; else m_head = n;
    if (next) next->prev = n; else m_tail = n;
    ++m_count;
    return n;
}

void CObList::FreeNode(Node* n) {
    if (n->prev) n->prev->next = n->next; else m_head = n->next;
    if (n->next) n->next->prev = n->prev; else m_tail = n->prev;
    --m_count;
    s_nodeCache.Free(n);
}

void CObList::RemoveAll() {
    while (m_head) FreeNode(m_head);
}

void CObList::DeleteAll() {
    while (m_head) {
        // The pointer is saved and the node unlinked first, so the list is already consistent
        // while the object's destructor runs.
        CObject* obj = m_head->data;
        FreeNode(m_head);
        if (m_owns) delete obj;
    }
}

CObject*& CObList::GetHead() {
    if (!m_head) throw std::out_of_range("CObList::GetHead on an empty list");
    return m_head->data;
}

CObject*& CObList::GetTail() {
    if (!m_tail) throw std::out_of_range("CObList::GetTail on an empty list");
    return m_tail->data;
}

CObject* CObList::RemoveHead() {
    // On an empty list GetHead throws before anything has changed.
    CObject* obj = GetHead();
    FreeNode(m_head);
    return obj;
}

CObject* CObList::RemoveTail() {
    CObject* obj = GetTail();
    FreeNode(m_tail);
    return obj;
}

POSITION CObList::AddHead(CObject* obj) { return PosOf(NewNode(obj, nullptr, m_head)); }
POSITION CObList::AddTail(CObject* obj) { return PosOf(NewNode(obj, m_tail, nullptr)); }

void CObList::AddTail(CObList* other) {
    while (!other->IsEmpty()) AddTail(other->RemoveHead());
}

POSITION CObList::GetHeadPosition() const { return PosOf(m_head); }
POSITION CObList::GetTailPosition() const { return PosOf(m_tail); }

// pos moves on before the element is returned, so the caller may remove that element and still
// continue the walk. pos must not be null on entry; it becomes null after the last element.
CObject*& CObList::GetNext(POSITION& pos) {
    Node* n = NodeOf(pos);
    pos = PosOf(n->next);
    return n->data;
}

CObject* CObList::GetNext(POSITION& pos) const {
    Node* n = NodeOf(pos);
    pos = PosOf(n->next);
    return n->data;
}

CObject*& CObList::GetPrev(POSITION& pos) {
    Node* n = NodeOf(pos);
    pos = PosOf(n->prev);
    return n->data;
}

CObject*& CObList::GetAt(POSITION pos) { return NodeOf(pos)->data; }
CObject* CObList::GetAt(POSITION pos) const { return NodeOf(pos)->data; }
void CObList::SetAt(POSITION pos, CObject* obj) { NodeOf(pos)->data = obj; }
void CObList::RemoveAt(POSITION pos) { FreeNode(NodeOf(pos)); }

POSITION CObList::InsertBefore(POSITION pos, CObject* obj) {
    if (!pos) return AddHead(obj);
    Node* n = NodeOf(pos);
    return PosOf(NewNode(obj, n->prev, n));
}

POSITION CObList::InsertAfter(POSITION pos, CObject* obj) {
    if (!pos) return AddTail(obj);
    Node* n = NodeOf(pos);
    return PosOf(NewNode(obj, n, n->next));
}

// Compares addresses, not contents. The search begins behind startAfter, so passing the last
// result back finds the next occurrence of the same pointer.
POSITION CObList::Find(const CObject* obj, POSITION startAfter) const {
    Node* n = startAfter ? NodeOf(startAfter)->next : m_head;
    for (; n; n = n->next)
        if (n->data == obj) return PosOf(n);
    return nullptr;
}

POSITION CObList::FindIndex(int index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return PosOf(n);
}

void CObList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(std::uint64_t(m_count));
        ar.ExpectObjects(std::uint64_t(m_count));
        for (Node* n = m_head; n; n = n->next) ar << n->data;
        return;
    }
    std::uint64_t count = ar.ReadCount();
    ar.ExpectObjects(count);
    while (count-- > 0) {
        CObject* obj = nullptr;
        ar >> obj;
        // Added as soon as it is loaded, so if a later read throws, the list already holds this
        // one. A stored null comes back as a null element and keeps its place.
        AddTail(obj);
    }
}

CObArray::~CObArray() { DeleteAll(); }

void CObArray::SetSize(int size) {
    if (size < 0) size = 0;
    if (m_owns)
        for (size_t i = size_t(size); i < m_data.size(); ++i) delete m_data[i];
    m_data.resize(size_t(size), nullptr);
}

void CObArray::InsertAt(int i, CObject* obj, int count) {
    if (i < 0 || count <= 0) return;
    // An index past the end first fills the gap: with 2 elements and i = 4, slots 2 and 3 become
    // null and the object lands in slot 4.
    if (size_t(i) > m_data.size()) m_data.resize(size_t(i), nullptr);
    m_data.insert(m_data.begin() + i, size_t(count), obj);
}

void CObArray::RemoveAt(int i, int count) {
    if (i < 0 || count <= 0 || size_t(i) >= m_data.size()) return;
    // Cuts the range at the end, adding as size_t so that a large count cannot overflow an int:
    // with 5 elements, i = 3 and count = 10, slots 3 and 4 go.
    size_t last = std::min(m_data.size(), size_t(i) + size_t(count));
    m_data.erase(m_data.begin() + i, m_data.begin() + std::ptrdiff_t(last));
}

void CObArray::DeleteAll() {
    if (m_owns)
        for (CObject* obj : m_data) delete obj;
    m_data.clear();
}

void CObArray::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_data.size());
        ar.ExpectObjects(m_data.size());
        ar.WriteObjects(m_data);
        return;
    }
    DeleteAll();
    std::uint64_t count = ar.ReadCount();
    // Reserves what ExpectObjects allows and not the count read, which a damaged file could make
    // huge; ReadObjects then appends straight into m_data.
    m_data.reserve(ar.ExpectObjects(count));
    ar.ReadObjects(count, m_data);
}
