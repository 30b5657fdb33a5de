// The single-instance lock in place of a named mutex: a file lock in the runtime folder.
#pragma once
#include "cstring.h"

class CSingleInstance {
public:
    explicit CSingleInstance(const CString& name);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;
    // True when another process holds the lock of this name.
    bool AlreadyExists() const { return m_fd == -1; }

private:
    int m_fd = -1;
};
