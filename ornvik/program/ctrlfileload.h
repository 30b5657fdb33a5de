// The control-file database read into program slot 3 of the host for one operation, and written back,
// with the framework's error boxes for what fails.
#pragma once

class CFeatureHost;

// 1 loaded (a missing file is a new, empty database), 0 a failed read, which leaves slot 3 empty.
int LoadCtrlFileDatabase(CFeatureHost& host);
// 1 written, 0 on failure, -5 with no database loaded.
int SaveCtrlFileDatabase(const CFeatureHost& host);
