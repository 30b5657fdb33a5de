// Where the suite keeps its files: one root from ORNVIK_HOME, else the user's XDG folders.
#pragma once
#include "cstring.h"

// The data root: $ORNVIK_HOME, else ~/.local/share/ornvik.
CString AfxGetDataRoot();
// The folder holding the profile of one registry root: $ORNVIK_HOME/config/<root>, else ~/.config/<root>.
CString AfxGetProfileRoot(const CString& registryRoot);
// The default system folder (logs, stylus database, help table), ending in '/'.
CString AfxGetDefaultSystemFolder();
// The system folder in use: the profile's "SYSTEM SETTINGS"/"Default System Dir", else the default one.
CString AfxGetSystemFolder();
// The file of the system folder that a setting names: only the name's last component counts, so it never reaches
// outside the folder; empty when no file name is left.
CString AfxSystemFilePath(const CString& name);
// The default folder of part programs, ending in '/'.
CString AfxGetDefaultInspectionFolder();
// Locks and sockets of the running programs: $ORNVIK_HOME/run, else $XDG_RUNTIME_DIR/ornvik, else the
// data root's run folder.
CString AfxGetRuntimeFolder();
// The file that maps control class identifiers to their libraries.
CString AfxGetControlRegistrationFile();
// Creates the folder and its parents; false when it cannot.
bool AfxEnsureFolder(const CString& path);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);
// "C:/a/b.ovk" parts: folder with separator, name with extension, extension with dot.
CString PathFolder(const CString& path);
CString PathFileName(const CString& path);
CString PathExtension(const CString& path);
CString PathWithoutExtension(const CString& path);
CString PathJoin(const CString& folder, const CString& name);
