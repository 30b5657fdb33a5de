/*
 * Takes a non-blocking exclusive flock on a file in the runtime folder and keeps the descriptor
 * open for the object's lifetime, because closing it in the destructor is what gives the lock up.
 */
#include "singleinstance.h"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include "paths.h"
#include "trace.h"

CSingleInstance::CSingleInstance(const CString& name) {
    CString folder = AfxGetRuntimeFolder();
    if (!AfxEnsureFolder(folder)) TRACE("runtime folder %s cannot be created", folder.c_str());
    CString path = PathJoin(folder, name + ".lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a lock file we cannot tell; let the program run rather than refuse.
        TRACE("instance lock %s cannot be opened", path.c_str());
        // Any value but -1 keeps AlreadyExists false, so the program starts.
        m_fd = -2;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        m_fd = -1;
        return;
    }
    m_fd = fd;
}

CSingleInstance::~CSingleInstance() {
    if (m_fd >= 0) ::close(m_fd);
}
