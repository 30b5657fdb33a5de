// The busy cursor over the whole program while a long operation runs. Nested ones share it: the arrow
// comes back when the outermost ends, however it ends (an exception unwinds it too).
#pragma once

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // How many are alive on the user-interface thread.
    static int Depth();

private:
    bool m_bActive;
};
