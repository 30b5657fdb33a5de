// OrnClean's own string table: its numbers overlap the main program's, so it is kept apart.
#pragma once
#include "framework/core/cstring.h"

namespace ornclean {

// The framework's lookup of the program's own texts: true with the text when the table has it.
bool FindString(UINT id, CString& text);
// The text with this number; empty when there is none.
CString LoadString(UINT id);

// OrnClean's own profile and the main program's, side by side under the one registry root.
inline constexpr const char* kRegistryRoot = "ORNVIK ALDER";
inline constexpr const char* kProfileName = "OrnClean";
inline constexpr const char* kMainProfileName = "Ornvik Alder";

constexpr UINT IDS_CONFIRM_DEFAULT = 101;
constexpr UINT IDS_TITLE_LINE = 241;
constexpr UINT IDS_TOOLBARS_CONFIRM = 244;
constexpr UINT IDS_REBUILD_DONE = 246;
constexpr UINT IDS_TOOLBARS_DONE = 247;
constexpr UINT IDS_FASTSTART_BACKUP_DONE = 254;
constexpr UINT IDS_BACKUP_TITLE = 256;
constexpr UINT IDS_RESTORE_TITLE = 257;
constexpr UINT IDS_FASTSTART_RESTORED = 275;
constexpr UINT IDS_SUPPORTED_VERSIONS = 307;
constexpr UINT IDS_BACKUP_REGISTRY_ITEM = 32781;

}  // namespace ornclean
