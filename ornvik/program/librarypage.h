// One tab of the part-program library: its entries, each a list of records headed by its entry header, kept
// in the order of the page's rows (ascending by name); extraction and normalisation of new entries.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/program/librarytransform.h"

class CLibraryHost;
class ent_tp;

class CLibraryPage {
public:
    CLibraryPage() = default;
    CLibraryPage(const CLibraryPage&) = delete;
    CLibraryPage& operator=(const CLibraryPage&) = delete;
    ~CLibraryPage();

    // A deep copy of every record, as a new last entry.
    void AddEntry(const CObList& entry);
    // Takes the entry over, at the row its name sorts to.
    void InsertEntryAt(const CString& name, CObList* entry);
    // A new entry from the records first..last of the steps, normalised on the reference feature (0 none).
    void ExtractEntry(const CObList* steps, POSITION first, POSITION last, int referenceNumber, const CString& name);
    void NormaliseEntry(CObList& entry, int referenceNumber);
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
    void TransformMotionPath(LibraryMode m, bool keepPositions, ent_tp& r, const double p[3]) const {
        m_transform.TransformMotionPath(m, keepPositions, r, p);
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

private:
    // The row a new name takes: after every name that sorts before it or equal to it, whatever the case.
    int RowFor(const CString& name) const;

    std::vector<std::unique_ptr<CObList>> m_entries;
    CLibraryTransform m_transform;
};

// Program steps of these codes structure the index: a tab record, an entry header.
constexpr int kCodeLibraryTab = 500;
constexpr int kCodeLibraryEntry = 501;
bool IsLibraryTabRecord(const ent_tp& record);
bool IsLibraryEntryHeader(const ent_tp& record);
