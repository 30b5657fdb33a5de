// The stylus database: every stylus the program knows, the reference sphere, and the tip offsets that
// express a hit as if the reference stylus had taken it. One object for the whole program; its file lies
// in the system folder.
#pragma once
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "framework/gui/imagelist.h"
#include "ornvik/probe/records/stylus.h"

class CListCtrl;
class CPivotra;
class CMachineForProbe;
class CMeasureForProbe;
class CProbeForStylusChange;
class CProgramForProbe;
class CStylusHost;

// The centre of the reference sphere, in machine coordinates.
class RefSphere_tp : public CObject {
    DECLARE_SERIAL(RefSphere_tp)
public:
    // The fields only: the database file holds the sphere without a class tag.
    void Serialize(CArchive& ar) override;

    double reserved1 = 0.0;
    double centre[3] = {0.0, 0.0, 0.0};
    int reserved2 = -1;
};

// The elements are Stylus_tp records the database owns.
class StylusDb : public CObList {
    DECLARE_SERIAL(StylusDb)
public:
    static constexpr int kDefaultId = 0;
    // The move tag of a run carries two digits of stylus number.
    static constexpr int kHighestStylusId = 99;
    static constexpr int kEdgeFinderId = 999;
    static constexpr const char* kDefaultFileName = "Stylus.db";

    // One default record (ID 0).
    StylusDb();
    ~StylusDb() override;

    // Database file.
    static CString SystemFolder();
    // The name registered in "Stylus Db"/"current", made a plain file name in the system folder.
    static CString GetFileName();
    // Any text that names a database: its file name only, "Stylus.db" for none, ".db" appended.
    static CString MakeFileName(const CString& text);
    // The name a damaged file is moved to beside itself.
    static CString DamagedFileName(const CString& name);
    // All or nothing: on failure the database in memory stays as it was. A damaged file is moved aside
    // (message 524); a file that cannot be read is left where it is.
    bool Load();
    // Written whole or not at all. False with an empty list or when the file was not written.
    bool Save();
    // The file layout: the styli, the reference sphere, the reference and current IDs.
    void Serialize(CArchive& ar) override;

    // List maintenance.
    void Reset();
    // Takes the record, replacing one with the same ID (roles pass to the new record). A number the
    // move tag cannot carry is refused with a message and the record stays the caller's (false).
    bool AddOrReplace(Stylus_tp* stylus);
    void RemoveStylus(int id);
    bool RemoveDefaultTip();
    // Makes the stylus current, creating (and saving) it when the ID names none; false when no stylus
    // is current afterwards.
    bool SelectStylus(int id, int type);
    void InvalidateOtherBallStyli();
    // The new ID; -1 when the ID names no stylus or no number is left.
    int DuplicateStylus(int id);
    void AddEdgeFinder();
    // A number a new stylus may take; false (after the message) for others.
    static bool CheckNewStylusId(int id);
    static bool IsStorableId(int id) { return id <= kHighestStylusId || id == kEdgeFinderId; }

    // Queries.
    Stylus_tp* FindStylus(int id) const;
    bool HasStylus(int id) const;
    // The largest ordinary stylus number plus 1 (the edge finder does not count).
    int NextFreeId() const;
    int CountNumbered() const;
    bool HasLabel(const CString& text) const;
    int CountLabelsContaining(const CString& text) const;
    std::vector<Stylus_tp*> GetStyli() const;

    Stylus_tp* GetCurrent() const { return m_current; }
    Stylus_tp* GetReferenceStylus() const { return m_reference; }
    // Null or a record of the list.
    void SetReferenceStylus(Stylus_tp* stylus);
    void SetCurrent(Stylus_tp* stylus);
    Stylus_tp* GetPendingStylus() const { return m_pending; }
    // A record of the list, or a new one its creator still owns; null for none.
    void SetPendingStylus(Stylus_tp* stylus) { m_pending = stylus; }

    int GetCurrentId() const;
    double GetCurrentDiameter() const;
    double GetCurrentRadius() const;
    double GetRadius(int id) const;
    int GetCurrentQualType() const;
    bool IsCurrentUnqualified() const;
    int FindPreQualType() const;
    void GetRefSphereCentre(double out[3]) const;
    void SetRefSphereCentre(const double centre[3]);

    // Offsets and compensation.
    void ComputeTipOffset(int id);
    // The offset ComputeTipOffset would make active, leaving the active one alone.
    void GetTipOffset(int id, double out[3]) const;
    void GetActiveTipOffset(double out[3]) const;
    void GetCurrentOffset(double out[3]) const;
    // add: the offset is added, else taken off. Added outside a run (running), the current stylus's offset
    // stands in for id's. command: the one being measured; a re-qualification, like qualifying, takes none.
    bool ApplyTipOffset(const double in[3], double out[3], int id, bool qualifying, bool add, bool running,
                        int command);
    void ShiftTipOffsets(const double delta[3]);
    void CompensateByDirection(double point[3], int pcsSlot, int id, char directionCode, int mode) const;
    // The same move by a radius of the caller's: the point routine measures with the current tip's radius.
    static void CompensateByRadius(double point[3], int pcsSlot, double r, char directionCode, int mode);

    // List controls.
    void FillStylusList(CListCtrl& list);
    void FillDetailList(CListCtrl& list);

    BYTE embeddedData = 0;   // the embedded stylus data of the open program is the active database
    CPivotra* pivotra = nullptr;  // the probe-head wrapper; not owned
    RefSphere_tp refSphere;


    // Stylus change and the program stylus check (stylusdbchange.cpp). They act on the machine through
    // the host, which the main window installs; without a host only the selection happens.
    CStylusHost* stylusHost = nullptr;  // not owned
    // What the other parts do for a change, installed with the host; not owned.
    CMachineForProbe* machine = nullptr;
    CMeasureForProbe* measure = nullptr;
    CProgramForProbe* program = nullptr;
    CProbeForStylusChange* probe = nullptr;
    // 1 manual, 2 motorised head, 3 MCR20, 4 SCR200, 5 MCR20 with motorised head, 6 SCR200 with it.
    int GetChangeMode() const;
    // The head is at the angles, or there is no motorised head.
    bool IsHeadAt(double a, double b) const;
    // Makes the stylus current with what the machine needs (rack, head, manual prompt), records the
    // change as a stylus step when asked; false when nothing was done or the pick-up or the step failed.
    bool ChangeStylus(int id, bool force, bool confirm, bool record);
    // Before a run: the program's first stylus made ready; false when the operator cancelled or there
    // is no program.
    bool CheckProgramStyli();
    // Adds (pre-qualified) every stylus the program uses and the database lacks; true when none lacked.
    bool AddMissingStyli();
    // How long the manual head prompt waits for the table control to leave DCC mode.
    static constexpr int kLeaveDccTimeoutMs = 10000;

private:
    // The parts of a change, in their order.
    bool ChangeAtRack(const Stylus_tp& stylus, int previousId, bool confirm, bool& handled);
    void ChangeAtHead(const Stylus_tp& stylus);
    bool PromptManualHead(Stylus_tp& stylus);
    bool RecordChange();
    // The stylus step appended and output; false when it could not be appended.
    bool AddStylusStep(const Stylus_tp& stylus);
    void PromptHardProbe();
    // Indexes the head unless it is there already.
    void IndexHeadTo(const Stylus_tp& stylus);

    // Every role that names the record drops it (or passes to the replacement).
    void ForgetRecord(const Stylus_tp* gone, Stylus_tp* replacement = nullptr);
    void DeleteRecords();
    void TakeContentFrom(StylusDb& other);

    double m_activeOffset[3] = {0.0, 0.0, 0.0};
    Stylus_tp* m_current = nullptr;
    Stylus_tp* m_reference = nullptr;
    Stylus_tp* m_pending = nullptr;

    // The pictures of the stylus list, by the image index of each row.
    CImageList m_images;
};

// The program's one stylus database.
StylusDb& TheStylusDb();
