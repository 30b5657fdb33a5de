// The part program in memory: the ordered steps the operator records and the automatic run replays,
// with the queries every subsystem finds steps by and the program-level values of its header step.
#pragma once
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/datetime.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featoutput.h"

class CDataArray;
class CFeatureHost;
class CInspectionDocument;
class CPcsTable;
struct CProgramHeader;
class CSystemDefaultData;
class CViewAttrib;
class IwExtent3d;

// Lookups scan from the first step and return the first match; a program without a step list answers
// like an empty one.
class MainObject : public CObject {
    DECLARE_SERIAL(MainObject)
public:
    static constexpr int kSchema = 3;

    MainObject();
    MainObject(const MainObject&) = delete;
    MainObject& operator=(const MainObject&) = delete;
    ~MainObject() override;

    void DeleteFeatures();
    // Only the step list is stored. A program object of another schema, or a step of a schema this
    // program does not know, leaves the program without steps and shows message 2874. A damaged stream
    // throws and leaves the steps as they were. Loading raises the unique-id counter to the largest id.
    void Serialize(CArchive& ar) override;

    // Every step in order; f returns false to stop.
    template <class F>
    void ForEachStep(F f) const {
        if (!steps) return;
        for (POSITION pos = steps->GetHeadPosition(); pos;)
            if (auto* step = static_cast<ent_tp*>(steps->GetNext(pos)); step && !f(*step)) return;
    }
    template <class Pred>
    ent_tp* FindFirstStep(Pred pred) const {
        ent_tp* found = nullptr;
        ForEachStep([&](ent_tp& s) {
            if (!pred(s)) return true;
            found = &s;
            return false;
        });
        return found;
    }

    // Lookups by number, id and step code.
    ent_tp* FindFeatureByNumber(int number) const;
    // The first numbered feature whose label holds the text, whatever the case; none for an empty text.
    ent_tp* FindFeatureByName(const CString& text) const;
    POSITION FindFeaturePosition(int number) const;
    ent_tp* FindFeatureById(int id) const;
    // The same step looked for from the end, where the steps a new one refers to mostly are.
    ent_tp* FindRecentFeatureById(int id) const;
    int GetFeatureNumberById(int id) const;
    int GetFeatureIdByNumber(int number) const;
    int GetMaxFeatureNumber() const;
    int GetMaxUniqueId() const;
    ent_tp* FindStep(int code) const;
    int GetStepNumber(int code) const;
    ent_tp* FindFeatureByLabel(const CString& text) const;
    // The numbered one-line description of the step with the number (label and recall, no references);
    // empty when there is none.
    CString GetFeatureDescription(int number) const;
    int CountSteps(int kind, char method, bool filter) const;
    int CountExportEntities() const;
    int GetHitCountById(int id) const;
    bool HasSpcTags() const;
    int GetReferencedFeature(int id, bool wantNumber) const;
    int FindNumberByRefId(int start, int id) const;
    ent_tp* GetLibraryBlockStart(int n) const;
    bool FindLibraryBlock(const CString& name, int* before, int* start, int* end) const;
    int DeleteFeatureRange(int first, int last);
    int DeleteFeature(int number) { return DeleteFeatureRange(number, number); }
    // 2620 clears the print-exception flags, 2805 the SPC flags of features 1, 2, 3 ...; the first
    // number not found.
    int ClearFeatureTags(int command);
    // 1 when the program may move the machine before a part coordinate system exists (always while the
    // document's DCC setting is off), 0 when it may not, -1 without a step list.
    int IsMotionFreeBeforeStop(const CInspectionDocument& document) const;

    // The box of the shown features' stored geometry, machine coordinates: slot 0 takes every slot, any
    // other one slot. Without anything to merge, the 2-inch cube about the origin.
    // The box of the shown features (slot filter 0 every slot, else one slot; -1 the CAD model alone), with
    // the CAD model of the import step when withCad or the filter is 0; true when anything was merged, else
    // the 2-inch cube about the origin (except for the CAD model alone). Scan lines and point clouds keep
    // the box of their hits in their attributes. The CAD model is the host's; without a host there is none.
    bool ComputeExtents(const CFeatureHost* host, double& minX, double& maxX, double& minY, double& maxY,
                        double& minZ, double& maxZ, int slotFilter, bool withCad) const;
    void GetExtents(const CFeatureHost* host, IwExtent3d& extent, int slotFilter, bool withCad) const;
    void GetExtents(const CFeatureHost* host, double minCorner[3], double maxCorner[3], int slotFilter) const;
    // Grows a box of ComputeExtents by one more step as that would take it; false when the step adds nothing.
    bool MergeStepExtents(const CFeatureHost* host, ent_tp& step, double lo[3], double hi[3], int slotFilter) const;

    // The header step and its values.
    ent_tp* GetHeaderStep() const;
    CString GetHeaderTextA() const;
    CString GetHeaderTextB() const;
    int GetHeaderValueA() const;
    int GetHeaderValueB() const;
    void SetHeaderA(const CString& text, int value);
    void SetHeaderB(const CString& text, int value);
    CString GetHeaderString(int key, const CString& def) const;
    void SetHeaderString(int key, const CString& text);
    void StampRun(int runNumber);
    int GetRunNumber() const;
    COleDateTime GetRunTime() const;
    void StoreSystemDefaults();
    CSystemDefaultData* GetSystemDefaults() const;
    void CreateHeaderStep();

    // The report-header fields.
    void LoadHeaderFields(CProgramHeader& header) const;
    // The header texts as the settings left them, fixtures empty; a program with a first step gets the
    // field steps behind it.
    void ResetHeaderFields(CInspectionDocument& document);
    // A run (running) keeps the stored program's operator, date, note and fixture fields.
    bool SetHeaderField(int code, const CString& text, bool running);
    void InsertHeaderFieldStep(const CInspectionDocument& document, int code, const CString& text);

    // The values kept on the first step.
    void SetFirstStepText(const CString& text, bool keepExisting);
    CString GetFirstStepText(const CString& def) const;
    CString GetFileNameText() const;
    int FirstStepAttrib(int operation, int value);
    // Takes the record; its index, 0 when the program has no steps.
    int AddViewAttrib(CViewAttrib* view);
    CViewAttrib* FindFirstStepViewAttrib(int id) const;
    int SetViewAttribName(int id, const CString& name);
    // The styli of the host's database, in its order, replace those kept in the program.
    void SaveStyliToProgram(const CFeatureHost& host);
    // The array of the first step, which keeps the clearance coordinate systems; nullptr without steps, or
    // without create when it has none.
    CDataArray* ClearanceRecords(bool create);
    const CDataArray* ClearanceRecords() const;
    // A step for every import record the feature takes, appended and shown, in pcs's current system; the
    // number appended.
    int AddImportedFeatures(CFeatureHost& host, const CDataArray& records);

    // The attributes waiting for the next step.
    void CreateDataArray();
    void MoveAttributesTo(ent_tp* step);
    void DeleteDataArray();

    int dirty = 0;
    CDataArray* pendingAttributes = nullptr;
    CObList* steps;  // ent_tp
    CFeatOutput outputs1, outputs2, outputs3;

private:
    ent_tp* FirstStep() const;
    CDataArray* FirstStepArray(bool create);
    CDataArray* HeaderArray(bool create) const;
};

// A program-header step (kind 16384, the current modes, an empty attribute array, no lock password);
// unnumbered and without a unique id.
ent_tp* NewHeaderStep();
