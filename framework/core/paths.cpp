/*
 * Builds the suite's folder paths from the environment and offers the small path and file tests
 * the rest of the code uses. The variables are read again at each call, so a changed ORNVIK_HOME
 * moves the next path asked for; a variable set to nothing counts as unset. Building a path
 * creates no folder: that is left to AfxEnsureFolder.
 */
#include "paths.h"
#include "profile.h"
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
CString Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? CString(h) : CString("/tmp");
}

CString OrnvikHome() {
    const char* h = std::getenv("ORNVIK_HOME");
    return h && *h ? CString(h) : CString();
}

CString WithSeparator(CString s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}
}  // namespace

CString AfxGetDataRoot() {
    CString h = OrnvikHome();
    if (!h.empty()) return h;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    return xdg && *xdg ? PathJoin(xdg, "ornvik") : Home() + "/.local/share/ornvik";
}

CString AfxGetProfileRoot(const CString& registryRoot) {
    CString h = OrnvikHome();
    // With ORNVIK_HOME=/srv/o, the root "ORNVIK ALDER" gives "/srv/o/config/ORNVIK ALDER".
    if (!h.empty()) return PathJoin(h + "/config", registryRoot);
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    return PathJoin(xdg && *xdg ? CString(xdg) : Home() + "/.config", registryRoot);
}

CString AfxGetDefaultSystemFolder() { return WithSeparator(PathJoin(AfxGetDataRoot(), "System")); }

CString AfxGetSystemFolder() {
    return AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default System Dir", AfxGetDefaultSystemFolder().c_str());
}

CString AfxSystemFilePath(const CString& name) {
    CString file = name;
    // Both kinds of separator cut, so "D:\logs\err.log" leaves "err.log"; "logs/" leaves nothing
    // and is refused below.
    const std::size_t cut = file.find_last_of("/\\");
    if (cut != CString::npos) file = file.substr(cut + 1);
    if (file.IsEmpty() || file == "." || file == "..") return {};
    return PathJoin(AfxGetSystemFolder(), file);
}

CString AfxGetDefaultInspectionFolder() { return WithSeparator(PathJoin(AfxGetDataRoot(), "Inspections")); }

CString AfxGetRuntimeFolder() {
    CString h = OrnvikHome();
    if (!h.empty()) return h + "/run";
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return PathJoin(xdg, "ornvik");
    // Not a shared folder like /tmp: another user could take the name first and own our sockets.
    return PathJoin(AfxGetDataRoot(), "run");
}

CString AfxGetControlRegistrationFile() { return PathJoin(AfxGetProfileRoot("ORNVIK ALDER"), "controls.ini"); }

bool AfxEnsureFolder(const CString& path) {
    // PathFolder gives an empty folder for a bare file name, which means the current folder, so
    // there is nothing to create.
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(fs::path(path.c_str()), ec);
    // The outcome of create_directories is not consulted: what counts is whether a folder stands
    // there now, whoever made it.
    return fs::is_directory(fs::path(path.c_str()), ec);
}

bool FileExists(const CString& path) {
    std::error_code ec;
    // True for regular files only, so a folder of that name does not count.
    return fs::is_regular_file(fs::path(path.c_str()), ec);
}

bool FolderExists(const CString& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path.c_str()), ec);
}

CString PathFolder(const CString& path) {
    int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// Without a slash ReverseFind gives -1, and the whole path is the name.
CString PathFileName(const CString& path) { return path.Mid(path.ReverseFind('/') + 1); }

CString PathExtension(const CString& path) {
    CString name = PathFileName(path);
    int dot = name.ReverseFind('.');
    // A dot in first place belongs to the name: ".profile" has no extension, while "b.ovk" has
    // ".ovk". Searching the name alone keeps a dot in a folder's name out of it.
    return dot <= 0 ? CString() : name.Mid(dot);
}

CString PathWithoutExtension(const CString& path) {
    CString ext = PathExtension(path);
    return path.Left(path.GetLength() - ext.GetLength());
}

CString PathJoin(const CString& folder, const CString& name) {
    // Without this test WithSeparator would turn the empty folder into "/" and make a relative
    // name absolute.
    if (folder.empty()) return name;
    return WithSeparator(folder) + name;
}
