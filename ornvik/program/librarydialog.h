// The part-program library: its tabs and entries read from and written to the index file, and the check of a
// program's linked blocks against it, which needs no window.
#pragma once
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/program/libraryindex.h"

class CFeatureHost;
class CLibraryHost;
class ent_tp;

class CLibraryDialog {
public:
    explicit CLibraryDialog(CFeatureHost* host) : m_host(host) {}

    void LoadIndex() { m_index.LoadIndex(); }
    bool SaveIndex() { return m_index.SaveIndex(); }
    void AddDefaultTab() { m_index.AddDefaultTab(); }
    int FindLinkedEntry(const ent_tp& step) const { return CLibraryIndex::FindLinkedEntry(step); }
    // Asks first; on OK the block of the label (the one starting with linkStart when given) is replaced by
    // the entry, and later references to its records follow their new copies. Always 0.
    int UpdateLinkedEntry(const CString& label, const ent_tp* linkStart = nullptr);
    // What inserting an entry goes through; without it an entry cannot be inserted.
    void SetInsertHost(CLibraryHost* host) { m_insertHost = host; }
    void LoadEntryByLabel(CObList& list, const CString& label) const { CLibraryIndex::LoadEntryByLabel(list, label); }

    CLibraryIndex& GetIndex() { return m_index; }

private:
    CFeatureHost* m_host;
    CLibraryIndex m_index;
    CLibraryHost* m_insertHost = nullptr;
};

// Run for each link-start step of a program just opened: a block whose entry has changed since is offered
// for refreshing.
void CheckLinkedBlock(CLibraryHost& host, const ent_tp& linkStart);
// The block of the label in the current program (the one starting with linkStart when given) deleted and
// the entry inserted anew in its place at the block's offset; references from outside the block follow.
void ReplaceLinkedBlock(CLibraryHost& host, const CString& label, const ent_tp* linkStart);
