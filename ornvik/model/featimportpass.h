// The import pass over a feature definition file's statements: one record per feature block and action
// statement, and the rows of the import tree that say what became of every statement.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/model/featoutput.h"

class CDataArray;
class CFeatCommon;
class CFeatureHost;
class CStringArrayStorage;

struct CImportRow {
    CString text;
    bool bold = false;
    std::vector<CImportRow> children;

    CImportRow& Add(const CString& child, bool isBold = false);
};

class CFeatImportPass {
public:
    CFeatImportPass() = default;
    CFeatImportPass(const CFeatImportPass&) = delete;
    CFeatImportPass& operator=(const CFeatImportPass&) = delete;
    ~CFeatImportPass();

    // Rebuilds the rows and adds the records of the store's statements to the container. The pass reads
    // the system's motion settings and leaves them as they were; the records are made in the host's
    // current coordinate system.
    void BuildRecords(const CFeatureHost& host, CStringArrayStorage& store);
    // -6 and -2 are failures.
    static bool CheckParseResult(int result);
    // "%d" of the records, empty without a container.
    CString GetRecordCountText() const;
    // Deletes every record and the container.
    void DeleteRecords();

    // The selections of the OUTPUT, OUTPUTPE and OUTPUTEX statements in force; they carry over between imports.
    CFeatOutput output, printOutput, exportOutput;
    CDataArray* records = nullptr;  // owned; created with the first record
    std::vector<CImportRow> rows;

private:
    // A record on the store carrying the selections in force.
    template <class R>
    R* NewRecord(CStringArrayStorage& store) const;
    template <class R>
    bool AddFeatureRecord(CStringArrayStorage& store, int keyword);
    // OUTPUT, OUTPUTPE and OUTPUTEX replace the selection in force; VALUE and FLY set motion.
    void AddActionRecord(CStringArrayStorage& store, int keyword);
    void AddRecord(CFeatCommon* record);
};

// The tree rows of a record: its root row with the rows under it.
CImportRow ImportRecordRows(const CFeatCommon& record, double unitFactor, int precision);

// The file's lines as a new store, trailing white space removed and empty lines left out, with its data-base
// name and the keyword table; null when the file cannot be read.
std::unique_ptr<CStringArrayStorage> ReadStatementFile(const CString& path);
