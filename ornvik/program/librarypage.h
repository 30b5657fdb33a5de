// One tab of the part-program library: its entries, each a list of records headed by its entry header, kept
// in the order of the page's rows (ascending by name); extraction and normalisation of new entries. Its
// window, made the first time its tab is shown, lists the entries and starts their drags to other tabs.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"
#include "ornvik/model/stepcodes.h"
#include "ornvik/program/librarytransform.h"
#include "ornvik/ui/fullsellistctrl.h"
#include "ornvik/ui/listoledropsource.h"

class QObject;
class CLibraryHost;
class ent_tp;

class CLibraryPage : public CDialog {
    DECLARE_DYNAMIC(CLibraryPage)
public:
    enum { IDD = 247, IDC_LIST = 5230 };

    CLibraryPage();
    CLibraryPage(const CLibraryPage&) = delete;
    CLibraryPage& operator=(const CLibraryPage&) = delete;
    ~CLibraryPage() override;

    // The page's window as a child of parent, without a caption; false when it cannot be made.
    BOOL CreatePage(CWnd* parent);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    // The rows from the entries, which take the rows' order.
    void FillList();
    void DeselectAll();
    CFullSelListCtrl& GetList() { return m_list; }
    int GetSelectedCount() const;
    // The entry of the first selected row, or none.
    CObList* GetSelectedEntry() const;
    void DeleteSelectedEntries();
    // The first selected entry's text; its row too when it is the only one selected.
    void RenameSelectedEntry(const CString& name);
    void MarkSelectedEntryCut(BOOL flag);
    bool IsRowCut(int row) const;

    // Each entry has an id of its own for as long as the process runs; drags carry ids, never addresses.
    DWORD GetEntryId(int row) const;
    int FindEntryRow(DWORD id) const;
    // The entry of the id, handed over with its row removed; none when the page does not hold it.
    CObList* TakeEntry(DWORD id);
    // The "Library" block of the selected rows in ascending order.
    std::vector<BYTE> SelectedDragBlock() const;
    // LVN_BEGINDRAG: a drag of the selected entries.
    void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    void OnListClick(NMHDR* pNotify, LRESULT* pResult);

    // A deep copy of every record, as a new last entry.
    void AddEntry(const CObList& entry);
    // Takes the entry over, at the row its name sorts to.
    void InsertEntryAt(const CString& name, CObList* entry);
    // A new entry from the records first..last of the steps, normalised on the reference feature (0 none);
    // its taught moves take pathSlot, the current coordinate system.
    void ExtractEntry(const CObList* steps, POSITION first, POSITION last, int referenceNumber, const CString& name,
                      std::int16_t pathSlot);
    void NormaliseEntry(CObList& entry, int referenceNumber, std::int16_t pathSlot);
    // Copies the entry into the current program as if recorded there. page owns the dialogs (null when a
    // linked block is refreshed); automatic 0 asks for the offset and pattern, 1 takes offset as given and
    // inserts after the feature insertAfter.
    static void InsertEntry(CLibraryHost& host, CLibraryPage* page, const CObList* entry, BYTE automatic,
                            int insertAfter, double offset[3]);

    int GetEntryCount() const { return int(m_entries.size()); }
    CObList* GetEntry(int row) const;
    const ent_tp* GetEntryHeader(int row) const;
    // The name a row shows: the text of the entry's header.
    CString GetEntryName(int row) const;
    // What the row's "Last Modified" column shows: the local time of the entry's library date.
    CString GetEntryModified(int row) const;

    void TransformPoint(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformPoint(m, r, s, p, f, q);
    }
    void TransformLine(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformLine(m, r, s, p, f, q);
    }
    void TransformCircle(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformCircle(m, r, s, p, f, q);
    }
    void TransformPlane(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformPlane(m, r, s, p, f, q);
    }
    void TransformCylinder(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f,
                           const double q[3]) const {
        m_transform.TransformCylinder(m, r, s, p, f, q);
    }
    void TransformCone(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformCone(m, r, s, p, f, q);
    }
    void TransformSphere(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f, const double q[3]) const {
        m_transform.TransformSphere(m, r, s, p, f, q);
    }
    void TransformFourPointIntersection(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f,
                                        const double q[3]) const {
        m_transform.TransformFourPointIntersection(m, r, s, p, f, q);
    }
    void TransformOvalSlot(LibraryMode m, ent_tp& r, std::int16_t s, const double p[3], bool f,
                           const double q[3]) const {
        m_transform.TransformOvalSlot(m, r, s, p, f, q);
    }
    void TransformMotionPath(LibraryMode m, bool keepPositions, ent_tp& r, const double p[3],
                             std::int16_t slot) const {
        m_transform.TransformMotionPath(m, keepPositions, r, p, slot);
    }
    void GetReferencePosition(const ent_tp& r, double out[3]) const { m_transform.GetReferencePosition(r, out); }
    bool GetReferenceNominal(const ent_tp& r, double out[3]) const { return m_transform.GetReferenceNominal(r, out); }
    void ShiftSpatialNominals(double n[3], const double d[3]) const { m_transform.ShiftSpatialNominals(n, d); }
    void ShiftPlanarNominals(char plane, double& a, double& b, const double d[3]) const {
        m_transform.ShiftPlanarNominals(plane, a, b, d);
    }
    void ShiftPolarNominals(char plane, double& r, double& a, const double d[3]) const {
        m_transform.ShiftPolarNominals(plane, r, a, d);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    struct Entry {
        std::unique_ptr<CObList> records;
        DWORD id = 0;
        bool cut = false;
    };
    // The row a new name takes: after every name that sorts before it or equal to it, whatever the case.
    int RowFor(const CString& name) const;
    void Insert(int row, std::unique_ptr<CObList> entry);
    void ShowRow(int row);
    std::vector<int> SelectedRows() const;

    std::vector<Entry> m_entries;
    CLibraryTransform m_transform;
    CFullSelListCtrl m_list;
    CListOleDropSource m_dropSource;
    std::unique_ptr<QObject> m_listInput;
};

// Program steps of these codes structure the index: a tab record, an entry header.
constexpr int kCodeLibraryTab = kStepLibraryTab;
constexpr int kCodeLibraryEntry = kStepLibraryEntry;
bool IsLibraryTabRecord(const ent_tp& record);
bool IsLibraryEntryHeader(const ent_tp& record);
