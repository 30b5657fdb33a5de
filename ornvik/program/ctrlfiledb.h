// The control-file database in program slot 3 of the host, read and written whole for each operation.
#pragma once

class CFeatureHost;

// 1 loaded (a missing file is a new, empty database), 0 a failed read, which leaves slot 3 as it was
// emptied.
int LoadCtrlFileDatabase(CFeatureHost& host);
// 1 written, 0 on failure, -5 with no database loaded.
int SaveCtrlFileDatabase(const CFeatureHost& host);
