// The control-file database "FileCtrl.OCF" of the system folder: where it lies, and the writing of the
// copy loaded into program slot 3, for every operation that stores its records.
#pragma once
#include "framework/core/cstring.h"

class CDataArray;
class CFeatureHost;
class MainObject;
class ent_tp;

CString CtrlFileDbPath();
// 1 when written, -5 when no database is loaded, 0 when the file cannot be written (error, when given,
// then says why).
int StoreCtrlFileDb(const MainObject* db, CString* error = nullptr);
// The program-header step of the database loaded into the host's program slot 3; null when none is loaded.
ent_tp* CtrlFileHeader(const CFeatureHost& host);
// The records of the header step, its attribute array made when it has none; null without a header step.
CDataArray* CtrlFileRecords(ent_tp* header);
// The records of the database loaded into the host's program slot 3; null without one.
inline CDataArray* CtrlFileRecords(const CFeatureHost& host) { return CtrlFileRecords(CtrlFileHeader(host)); }
