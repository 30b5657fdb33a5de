/*
 * Loads a statement file into a store and walks it once, turning feature blocks and action
 * statements into records and reporting each outcome as tree rows. The store's readPos is the
 * shared cursor: a parsed block moves it to its ENDMEAS, a rejected one just past its FEAT
 * statement. Motion settings are taken from the host at the start and then changed by the
 * statements, so the order of the file matters. Output selections live in the pass and are copied
 * into every new record.
 */
#include "ornvik/model/featimportpass.h"
#include <fstream>
#include "framework/core/stringtable.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/statementstore.h"
#include "ornvik/model/systemstate.h"

namespace {
using S = CStringArrayStorage;
// These are string table ids for the messages. The last two share their names with result codes of
// CFeatImportBase, which are different values and are always written with the class name here.
constexpr UINT kDatabaseName = 2842, kColumnMiscount = 2850, kBlockMismatch = 2851;
constexpr int kFeatCone = 20001, kFeatCylinder = 20002, kFeatEdgePoint = 20003, kFeatLine = 20004,
              kFeatPlane = 20005, kFeatPoint = 20006, kDbid = 20029;
}  // namespace

CImportRow& CImportRow::Add(const CString& child, bool isBold) {
    children.push_back({child, isBold, {}});
    return children.back();
}

CFeatImportPass::~CFeatImportPass() { DeleteRecords(); }

void CFeatImportPass::DeleteRecords() {
    // Emptying the container comes before deleting it. The pointer is then nulled so that
    // AddRecord can start a new container and a second call does nothing.
    if (records) records->RemoveAllRecords();
    delete records;
    records = nullptr;
}

bool CFeatImportPass::CheckParseResult(int result) {
    return result != CFeatImportBase::kColumnMiscount && result != CFeatImportBase::kBlockMismatch;
}

CString CFeatImportPass::GetRecordCountText() const {
    return records ? FormatString("%d", int(records->GetSize())) : CString();
}

void CFeatImportPass::AddRecord(CFeatCommon* record) {
    if (!records) records = new CDataArray;
    records->AddRecord(record);
}

void CFeatImportPass::BuildRecords(const CFeatureHost& host, CStringArrayStorage& store) {
    // Only the rows start afresh; records from an earlier call stay until DeleteRecords, so
    // repeated imports add up.
    rows.clear();
    const int count = store.GetStatementCount();
    if (count == 0) return;
    store.settings = CImportSettings::Current(host);
    store.readPos = 0;
    while (store.readPos < count) {
        const int keyword = store.GetStatementKeyword(store.readPos);
        bool built = true;
        switch (keyword) {
        case S::kFeatCircle: built = AddFeatureRecord<CFeatCircle>(store, keyword); break;
        case kFeatCone: built = AddFeatureRecord<CFeatCone>(store, keyword); break;
        case kFeatCylinder: built = AddFeatureRecord<CFeatCylinder>(store, keyword); break;
        case kFeatLine: built = AddFeatureRecord<CFeatLine>(store, keyword); break;
        case kFeatPlane: built = AddFeatureRecord<CFeatPlane>(store, keyword); break;
        case kFeatPoint: built = AddFeatureRecord<CFeatPoint>(store, keyword); break;
        case S::kFeatSphere: built = AddFeatureRecord<CFeatSphere>(store, keyword); break;
        case kFeatEdgePoint: rows.push_back({AfxLoadString(UINT(keyword)), false, {}}); break;
        case S::kOutput:
        case S::kOutput + 1:
        case S::kOutput + 2:
        case S::kValue:
        case S::kFly: AddActionRecord(store, keyword); break;
        case kDbid:
            rows.push_back({AfxLoadString(kDatabaseName), false, {}});
            rows.back().Add(store.GetIdText());
            break;
        default:
            // Statements left over from a rejected block also come through this loop, and those
            // with no case of their own end here with their text.
            rows.push_back({"Not Defined", false, {}});
            rows.back().Add(store.statements[std::size_t(store.readPos)]);
            break;
        }
        // A built block has left the position at its ENDMEAS; a failed one moves on to its next statement.
        if (built) ++store.readPos;
    }
}

template <class R>
R* CFeatImportPass::NewRecord(CStringArrayStorage& store) const {
    auto* record = new R;
    // Parse reads everything through this store, so it has to be set before Parse is called.
    record->SetStore(&store);
    record->output = output;
    record->printOutput = printOutput;
    record->exportOutput = exportOutput;
    return record;
}

template <class R>
bool CFeatImportPass::AddFeatureRecord(CStringArrayStorage& store, int keyword) {
    R* record = NewRecord<R>(store);
    // With FEAT at 4 and ENDMEAS at 9, success sets readPos to 9 and the caller steps to 10.
    // Failure sets it to 5, and false keeps the caller from stepping again.
    const int result = record->Parse();
    if (!CheckParseResult(result)) {
        CImportRow& root = rows.emplace_back(CImportRow{AfxLoadString(UINT(keyword)), false, {}});
        root.Add(AfxLoadString(result == CFeatImportBase::kColumnMiscount ? kColumnMiscount : kBlockMismatch));
        // Where the operator finds the statement in the file.
        root.Add(FormatString("Line %d : %s", store.GetFileLine(store.readPos),
                              store.statements[std::size_t(store.readPos)].c_str()));
        ++store.readPos;
        // A rejected record never reached the container, so it must be freed here.
        delete record;
        return false;
    }
    rows.push_back(ImportRecordRows(*record, store.settings.unitFactor, displayPrecision));
    store.readPos = record->endIndex;
    AddRecord(record);
    return true;
}

void CFeatImportPass::AddActionRecord(CStringArrayStorage& store, int keyword) {
    CFeatOutput* current = keyword == S::kOutput       ? &output
                           : keyword == S::kOutput + 1 ? &printOutput
                           : keyword == S::kOutput + 2 ? &exportOutput
                                                       : nullptr;
    // Clearing must come before NewRecord copies the selections: the record then holds just this
    // statement's names, while the other two selections carry over. An OUTPUT of X after one of Y
    // leaves X alone.
    if (current) current->Clear();
    auto* record = NewRecord<CFeatAction>(store);
    record->Parse();
    rows.push_back(ImportRecordRows(*record, store.settings.unitFactor, displayPrecision));
    if (current) current->SetWord(record->value);
    AddRecord(record);
}

std::unique_ptr<CStringArrayStorage> ReadStatementFile(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) return nullptr;
    auto store = std::make_unique<CStringArrayStorage>();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        CString text(line.c_str());
        // The file is opened in binary mode, so a carriage return stays at the end of the line
        // until this removes it.
        text.TrimRight();
        store->AddStatement(text, number);
    }
    // Reaching the end of the file sets other flags, so this catches only a real read error.
    if (in.bad()) return nullptr;
    store->SetIdentification(0, store->GetDbid());
    store->LoadKeywords();
    return store;
}
