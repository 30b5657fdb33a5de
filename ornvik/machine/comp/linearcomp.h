// The program's one linear error compensation: per-axis tables of nominal and actual points, the forward
// map for positions read from the machine and the inverse map for move targets.
#pragma once
#include "framework/core/coll.h"
#include "framework/core/cstring.h"

class CLinearErrorFile;

class CLinearComp {
public:
    // Works on three tables of CLinearCompEntry and on the flag that says the home offset was taken.
    CLinearComp(CObArray& tableX, CObArray& tableY, CObArray& tableZ, int& homeOffsetTaken);
    // Works on tables and a flag of its own.
    CLinearComp();
    CLinearComp(const CLinearComp&) = delete;
    CLinearComp& operator=(const CLinearComp&) = delete;

    // Rebuilds the three tables from the file with their slopes. A table with a value that is no finite
    // number or with two points of the same nominal has no map: FALSE, with message, and the tables
    // stay as they were.
    BOOL LoadTables(const CLinearErrorFile& file, CString& message);
    void DeleteTables();

    // A position read from the machine becomes the true position, in place; the home offset, once taken,
    // is subtracted first.
    void Compensate(double& x, double& y, double& z) const;
    // A true target becomes the position to command, in place; the home offset is not added.
    void Uncompensate(double& x, double& y, double& z) const;
    void SetHomeOffset(const double offset[3]);
    const double* GetHomeOffset() const { return m_homeOffset; }
    bool IsHomeOffsetTaken() const { return m_homeOffsetTaken != 0; }
    void SetHomeOffsetTaken(bool taken) { m_homeOffsetTaken = taken ? 1 : 0; }

    const CObArray& GetTable(int axis) const { return *m_tables[axis]; }
    static double MapForward(const CObArray& table, double v);
    static double MapInverse(const CObArray& table, double v);

private:
    CObArray m_ownTables[3];
    int m_ownHomeOffsetTaken = 0;
    CObArray* m_tables[3];
    int& m_homeOffsetTaken;
    double m_homeOffset[3] = {0.0, 0.0, 0.0};
};

// The main program's one compensation, with its own tables and manual-home flag (in ornvik_machine_comp; the
// error table library alone does not define it).
extern CLinearComp linearComp;
