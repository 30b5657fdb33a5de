// The registered stylus databases: slots "1", "2" ... of profile section "Stylus Db" up to the first empty
// one ("< Empty >" marks a removed registration) and "current", the active one; and the styli a part
// program carries of the database it was made with.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

class MainObject;
class Stylus_tp;
class StylusDb;

namespace StylusDbList {
constexpr const char* kRemovedSlot = "< Empty >";

CString ReadSlot(int slot);
void WriteSlot(int slot, const CString& name);
// The registered names with their slots, removed ones left out.
std::vector<std::pair<int, CString>> Registered();
// The slot of the name (compared as a file name, case-sensitive), or 0.
int FindSlot(const CString& name);
// The first empty or removed slot receives the name, which becomes "current"; its slot.
int Register(const CString& name);
CString ReadCurrent();
void WriteCurrent(const CString& name);
// The name without folder and extension.
CString FileTitle(const CString& name);
// A database of that name lies in the system folder.
bool FileExists(const CString& name);
// Load, once more when the first try fails (a damaged file has been moved aside by then).
void Reload(StylusDb& db);
}  // namespace StylusDbList

// The styli of the program's first step; none without a program or steps.
std::vector<const Stylus_tp*> ProgramStyli(const MainObject* program);
// The database becomes the program's embedded styli: reset, then each copy stored as a new stylus would be.
void ActivateProgramStyli(StylusDb& db, const MainObject* program);
