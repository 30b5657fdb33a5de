/*
 * Keeps studies as one flat array in which study headers, feature headers, readings and a defaults
 * record stand mixed and are told apart by their run-time class. The study key ties records
 * together, and lookups scan from the front and take the first match. The array owns its records,
 * so whoever takes one out must delete it. Saving and loading pass the whole array through an
 * archive in memory and turn exceptions into a message. The statistics calls build a
 * CStudyStatistics over the array, and the settings live in a defaults record that the first
 * setter creates.
 */
#include "dataarray.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include "framework/core/archive.h"
#include "framework/core/profile.h"
#include "progress.h"
#include "studystatistics.h"

namespace ornrepro {

namespace {
// Leading blanks, an optional sign and the digits up to the first other character; 0 without digits.
long long LeadingInteger(const CString& text) {
    // strtoll sets errno on a range error but does not clear it on success, so an old ERANGE would
    // turn a good number into a limit.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) v = v < 0 ? LLONG_MIN : LLONG_MAX;
    return v;
}

int LeadingInt(const CString& text) {
    // Numbers beyond the range of int are held at its ends: "99999999999" gives INT_MAX and not
    // some wrapped value.
    long long v = LeadingInteger(text);
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}

// Wraps where LeadingInt clamps: the low bits are kept, so "-1" becomes the largest DWORD.
DWORD LeadingUnsigned(const CString& text) { return DWORD(std::uint64_t(LeadingInteger(text))); }

// Reads as far as the text is a number: "2.5mm" gives 2.5, and a text without a number gives 0.
double LeadingReal(const CString& text) { return std::strtod(text.c_str(), nullptr); }

// Compares the exact class, so a class derived from one of these is refused. A new kind of record
// must be entered here, or files containing it can be stored but not loaded.
bool IsRecordClass(const CRuntimeClass* cls) {
    return cls == RUNTIME_CLASS(CHeaderAttrib) || cls == RUNTIME_CLASS(CFeatureAttrib) ||
           cls == RUNTIME_CLASS(CDataAttrib) || cls == RUNTIME_CLASS(CDbDefaults);
}
}  // namespace

void CDataArray::Serialize(CArchive& ar) {
    // Storing is left to the base class, while loading is done here to check each record. The loop
    // below must therefore read the layout that CObArray writes: a count, then the objects.
    if (ar.IsStoring()) {
        CObArray::Serialize(ar);
        return;
    }
    // Loading replaces the content. If it fails midway, the old records are gone and those read so
    // far remain, which is why Load fills a new array.
    DeleteAll();
    std::uint64_t count = ar.ReadCount();
    // Grows as records arrive: a damaged count allocates nothing ahead of the bytes.
    while (count-- > 0) {
        CObject* obj = ar.ReadObject(nullptr);
        // A null entry is refused like a foreign class, because the archive may hold either. The
        // object is not in the array yet, so it has to be deleted here before the throw.
        if (!obj || !IsRecordClass(obj->GetRuntimeClass())) {
            delete obj;
            throw CArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
        }
        Add(obj);
    }
}

bool CDataArray::Store(const CString& path, CString& message) const {
    try {
        // The archive is built in memory first, so an error while writing the records comes before
        // the file on disk is touched.
        CMemFile mem;
        {
            CArchive ar(&mem, CArchive::store);
            // Serialize serves both directions and so cannot be const; its storing branch just
            // passes the records on to the base class.
            const_cast<CDataArray*>(this)->Serialize(ar);
            // Closing flushes what the archive still buffers; the bytes are taken from the memory
            // file after that.
            ar.Close();
        }
        WriteFileAtomically(path.c_str(), mem.Data().data(), mem.Data().size());
        return true;
    } catch (const CException& e) {
        message = e.GetErrorMessage();
        return false;
    }
}

std::unique_ptr<CDataArray> CDataArray::Load(const CString& path, CString& message) {
    try {
        CMemFile mem(ReadWholeFile(path.c_str()));
        auto db = std::make_unique<CDataArray>();
        CArchive ar(&mem, CArchive::load);
        db->Serialize(ar);
        return db;
    } catch (const CArchiveException& e) {
        // The archive read from memory, so its exception does not know the file on disk. It is
        // made again with the same cause and the caller's path. This handler must stand before the
        // one for the base class.
        message = CArchiveException(e.m_cause, path).GetErrorMessage();
    } catch (const CException& e) {
        message = e.GetErrorMessage();
    }
    return nullptr;
}

// Study headers.

CHeaderAttrib* CDataArray::FindStudyHeader(DWORD studyKey) const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* h = RecordAt<CHeaderAttrib>(i); h && h->m_nStudyKey == studyKey) return h;
    return nullptr;
}

// Gives a key above those in use, and 1 for an array without headers. Each header raises n by at
// least one: with keys 5 and 3, n becomes 5, then max(6, 3) = 6, and the result is 7, so keys may
// be skipped.
DWORD CDataArray::NextStudyKey() const {
    DWORD n = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (auto* h = RecordAt<CHeaderAttrib>(i)) n = std::max(n + 1, h->m_nStudyKey);
    return n + 1;
}

// The first header in array order, which need not have the lowest key; 0 means that there is no
// study.
DWORD CDataArray::FirstStudyKey() const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* h = RecordAt<CHeaderAttrib>(i)) return h->m_nStudyKey;
    return 0;
}

DWORD CDataArray::SetHeaderField(UINT labelCode, int number, double date, const CString& text, DWORD studyKey) {
    CHeaderAttrib* h = FindStudyHeader(studyKey);
    if (!h) {
        // A missing header is created here, before the code is looked at, so even a code that the
        // switch does not know leaves a new header behind.
        h = new CHeaderAttrib;
        h->m_nStudyKey = studyKey;
        Add(h);
    }
    // The code decides which one of number, date and text is used; the other two are ignored.
    // Codes without a case, such as 108, change no field.
    switch (labelCode) {
    case 104: h->m_strPartDescription = text; break;
    case 105: h->m_nTrials = number; break;
    case 106: h->m_nParts = number; break;
    case 107: h->m_nAppraisers = number; break;
    case 109: h->m_strAppraiser1 = text; break;
    case 110: h->m_strAppraiser2 = text; break;
    case 111: h->m_strAppraiser3 = text; break;
    case 112: h->m_dCreatedDate = date; break;
    case 113: h->m_strDrawingNumber = text; break;
    default: break;
    }
    return studyKey;
}

// The dates are compared as doubles for exact equality, so the caller has to pass the stored value
// itself and not one computed anew. 0 means not found.
DWORD CDataArray::FindStudyByDate(double date) const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* h = RecordAt<CHeaderAttrib>(i); h && h->m_dCreatedDate == date) return h->m_nStudyKey;
    return 0;
}

CString CDataArray::GetStudyName(DWORD studyKey) const {
    const CHeaderAttrib* h = FindStudyHeader(studyKey);
    // An empty text can mean a missing study as well as one without a name.
    return h ? h->m_strStudyName : CString();
}

namespace {
// Counts the records of class T for one study, or for the whole array when the key is 0. The three
// public counters share this meaning of 0.
template <class T>
int CountOf(const CDataArray& db, DWORD studyKey) {
    int n = 0;
    for (int i = 0; i < db.GetSize(); ++i)
        if (auto* r = db.RecordAt<T>(i); r && (studyKey == 0 || r->m_nStudyKey == studyKey)) ++n;
    return n;
}
}  // namespace

int CDataArray::CountStudyHeaders(DWORD studyKey) const { return CountOf<CHeaderAttrib>(*this, studyKey); }

bool CDataArray::DeleteStudy(DWORD studyKey) {
    int before = GetSize();
    // The parameter carries nothing but the record class: callers pass a typed null pointer, which
    // is never dereferenced.
    auto removeAll = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // Closes the gaps in one pass and keeps the order. With A, B, C and B deleted, the slots
        // become A, C, C, and the tail is then cut off without deleting, since its pointers were
        // moved or freed already. Since kept never passes i, no unread slot is overwritten.
        int kept = 0;
        for (int i = 0; i < GetSize(); ++i) {
            CObject* obj = GetAt(i);
            if (auto* r = RecordAt<T>(i); r && r->m_nStudyKey == studyKey) {
                delete obj;
                continue;
            }
            SetAt(kept++, obj);
        }
        while (GetSize() > kept) RemoveAt(GetSize() - 1);
    };
    // Readings and feature headers go even when the study has no header, so records left without
    // one can be cleared by their key.
    removeAll(static_cast<CDataAttrib*>(nullptr));
    removeAll(static_cast<CFeatureAttrib*>(nullptr));
    for (int i = 0; i < GetSize(); ++i) {
        if (auto* h = RecordAt<CHeaderAttrib>(i); h && h->m_nStudyKey == studyKey) {
            // The header leaves the array before it is deleted, so no slot points to freed memory.
            // The loop ends here, after the first header with the key.
            RemoveAt(i);
            delete h;
            break;
        }
    }
    // True when at least one record of any of the three kinds was removed.
    return GetSize() != before;
}

// Readings.

bool CDataArray::AddReading(DWORD studyKey, const CString& featureNumber, DWORD attributeCode, const CString& part,
                            const CString& trial, const CString& value, const CString& appraiser,
                            const CString& dateTime, const CString& featureName) {
    // The texts are converted leniently: a part such as "x" becomes 0 and is not refused. No
    // search for a reading with the same keys is made; a second one is appended, and the lookups
    // go on finding the first.
    auto* r = new CDataAttrib;
    r->m_nStudyKey = studyKey;
    r->m_nAttributeCode = attributeCode;
    r->m_nFeatureNumber = LeadingUnsigned(featureNumber);
    r->m_nPart = LeadingInt(part);
    r->m_nTrial = LeadingInt(trial);
    r->m_dValue = LeadingReal(value);
    r->m_strAppraiserName = appraiser;
    r->m_strFeatureName = featureName;
    // A date that cannot be parsed is stored as 0.0, and the reading is kept all the same.
    if (!r->m_measuredAt.ParseDateTime(dateTime.c_str())) r->m_measuredAt.m_dt = 0.0;
    Add(r);
    return true;
}

bool CDataArray::UpdateReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part, int trial,
                               const CString& appraiser, double value) {
    for (int i = 0; i < GetSize(); ++i) {
        auto* r = RecordAt<CDataAttrib>(i);
        // All six keys must agree, the appraiser's name included. The value of the first match is
        // replaced, and its time of measurement stays as it was.
        if (r && r->m_nStudyKey == studyKey && r->m_nFeatureNumber == featureNumber &&
            r->m_nAttributeCode == attributeCode && r->m_nPart == part && r->m_nTrial == trial &&
            r->m_strAppraiserName == appraiser) {
            r->m_dValue = value;
            return true;
        }
    }
    return false;
}

int CDataArray::CountReadings(DWORD studyKey) const { return CountOf<CDataAttrib>(*this, studyKey); }

DWORD CDataArray::FeatureNumberBound(DWORD studyKey, bool lowest) const {
    // An empty array answers 1 for both bounds, unlike a study without readings in a filled array,
    // which gets the values at the end.
    if (IsEmpty()) return 1;
    bool any = false;
    DWORD bound = 0;
    for (int i = 0; i < GetSize(); ++i) {
        auto* r = RecordAt<CDataAttrib>(i);
        if (!r || r->m_nStudyKey != studyKey) continue;
        // The first reading sets the bound, as the starting 0 would win every comparison for the
        // lowest. Features 7, 3 and 9 give 3 or 9.
        bound = !any ? r->m_nFeatureNumber : lowest ? std::min(bound, r->m_nFeatureNumber)
                                                    : std::max(bound, r->m_nFeatureNumber);
        any = true;
    }
    // Without readings the lowest is 100000 and the highest 0, so a loop from one to the other
    // does not run. The flag is needed because 0 can also be a real feature number.
    return any ? bound : lowest ? 100000 : 0;
}

// One reading under any attribute is enough here; HasAttributeData asks for a certain attribute as
// well.
bool CDataArray::HasFeatureData(DWORD studyKey, DWORD featureNumber) const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* r = RecordAt<CDataAttrib>(i); r && r->m_nStudyKey == studyKey && r->m_nFeatureNumber == featureNumber)
            return true;
    return false;
}

bool CDataArray::HasAttributeData(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    for (int i = 0; i < GetSize(); ++i) {
        auto* r = RecordAt<CDataAttrib>(i);
        if (r && r->m_nStudyKey == studyKey && r->m_nFeatureNumber == featureNumber &&
            r->m_nAttributeCode == attributeCode)
            return true;
    }
    return false;
}

// Feature headers.

CFeatureAttrib* CDataArray::FindFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* f = RecordAt<CFeatureAttrib>(i); f && f->Matches(studyKey, featureNumber, attributeCode)) return f;
    return nullptr;
}

bool CDataArray::HasFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    return FindFeatureHeader(studyKey, featureNumber, attributeCode) != nullptr;
}

bool CDataArray::AddFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                  const CString& featureName) {
    // Appends without looking for an existing header, so callers must make sure that there is
    // none. A duplicate would be counted but not found by FindFeatureHeader.
    auto* f = new CFeatureAttrib;
    f->m_nStudyKey = studyKey;
    f->m_nFeatureNumber = featureNumber;
    f->m_nAttributeCode = attributeCode;
    f->m_strFeatureName = featureName;
    // The same 10.0 that GetFeatureLimit returns when there is no header, so adding one does not
    // change the limit in force.
    f->m_dLimitPercent = 10.0;
    Add(f);
    return true;
}

void CDataArray::BuildFeatureHeaders(DWORD studyKey) {
    if (IsEmpty()) return;
    // The characteristics that have a header already, so that each reading costs no scan.
    std::set<std::pair<DWORD, DWORD>> headed;
    for (int i = 0; i < GetSize(); ++i)
        if (auto* f = RecordAt<CFeatureAttrib>(i); f && f->m_nStudyKey == studyKey)
            headed.emplace(f->m_nFeatureNumber, f->m_nAttributeCode);
    CProgressUse progress(190);
    int added = 0;
    // The array grows during this loop, because new headers are added at its end. They are reached
    // too, but are no readings and are skipped, so the loop ends.
    for (int i = 0; i < GetSize(); ++i) {
        progress->SetCounts(added, i);
        auto* r = RecordAt<CDataAttrib>(i);
        // The insertion reports whether the pair is new, and it is tried last so that readings of
        // other studies do not enter the set. Readings for (1, 5), (1, 5) and (2, 5) give two
        // headers, each named after its first reading.
        if (!r || r->m_nStudyKey != studyKey || !headed.emplace(r->m_nFeatureNumber, r->m_nAttributeCode).second)
            continue;
        AddFeatureHeader(studyKey, r->m_nFeatureNumber, r->m_nAttributeCode, r->m_strFeatureName);
        progress->SetCounts(++added, i);
    }
}

int CDataArray::CountFeatureHeaders(DWORD studyKey) const { return CountOf<CFeatureAttrib>(*this, studyKey); }

CString CDataArray::GetFeatureName(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                   bool& batchPrinted) const {
    const CFeatureAttrib* f = FindFeatureHeader(studyKey, featureNumber, attributeCode);
    // batchPrinted is left untouched when there is no header, so the caller has to give it a value
    // beforehand.
    if (!f) return {};
    batchPrinted = f->IsBatchPrinted();
    return f->m_strFeatureName;
}

double CDataArray::GetToleranceBand(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    const CFeatureAttrib* f = FindFeatureHeader(studyKey, featureNumber, attributeCode);
    // 0.0 stands for "no band" throughout, be it a missing header or a header without one.
    return f ? f->m_dToleranceBand : 0.0;
}

double CDataArray::GetFeatureLimit(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    const CFeatureAttrib* f = FindFeatureHeader(studyKey, featureNumber, attributeCode);
    return f ? f->m_dLimitPercent : 10.0;
}

// Also true for a study without feature headers, so it does not show that there are features at
// all.
bool CDataArray::AllFeaturesHaveBand(DWORD studyKey) const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* f = RecordAt<CFeatureAttrib>(i); f && f->m_nStudyKey == studyKey && f->m_dToleranceBand == 0.0)
            return false;
    return true;
}

// Fills in missing bands only: a feature that already has one keeps it, so a second call with
// another band changes nothing once the first was nonzero. Returns the number of headers changed.
int CDataArray::ApplyToleranceBand(DWORD studyKey, double band) {
    int changed = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (auto* f = RecordAt<CFeatureAttrib>(i); f && f->m_nStudyKey == studyKey && f->m_dToleranceBand == 0.0) {
            f->m_dToleranceBand = band;
            ++changed;
        }
    }
    return changed;
}

// Defaults.

CDbDefaults* CDataArray::Defaults() const {
    for (int i = 0; i < GetSize(); ++i)
        if (auto* d = RecordAt<CDbDefaults>(i)) return d;
    return nullptr;
}

// The array holds pointers, so the returned reference stays good when more records are added,
// until the defaults record itself is deleted.
CDbDefaults& CDataArray::DefaultsForWrite() {
    if (CDbDefaults* d = Defaults()) return *d;
    auto* d = new CDbDefaults;
    Add(d);
    return *d;
}

// Reading a setting never creates the record; without one, a fixed value is returned, here 0. The
// setters go through DefaultsForWrite and create it.
DWORD CDataArray::GetCurrentStudy() const { return Defaults() ? Defaults()->m_nCurrentStudy : 0; }
void CDataArray::SetCurrentStudy(DWORD studyKey) { DefaultsForWrite().m_nCurrentStudy = studyKey; }
DWORD CDataArray::GetCurrentFeature() const { return Defaults() ? Defaults()->m_nCurrentFeature : 0; }
void CDataArray::SetCurrentFeature(DWORD featureNumber) { DefaultsForWrite().m_nCurrentFeature = featureNumber; }
DWORD CDataArray::GetCurrentAttribute() const { return Defaults() ? Defaults()->m_nCurrentAttribute : 0; }
void CDataArray::SetCurrentAttribute(DWORD attributeCode) { DefaultsForWrite().m_nCurrentAttribute = attributeCode; }

CString CDataArray::GetCompanyLine(int line) const {
    const CDbDefaults* d = Defaults();
    return d && line >= 1 && line <= 4 ? d->m_strCompanyLine[line - 1] : CString();
}

void CDataArray::SetCompanyLine(const CString& text, int line) {
    CDbDefaults& d = DefaultsForWrite();
    // A line outside 1 to 4 is ignored, though the defaults record has been created by then.
    if (line >= 1 && line <= 4) d.m_strCompanyLine[line - 1] = text;
}

DWORD CDataArray::GetFontColour() const { return Defaults() ? Defaults()->m_nFontColour : 0; }
void CDataArray::SetFontColour(DWORD colour) { DefaultsForWrite().m_nFontColour = colour; }

namespace {
LOGFONT BlankFont(int height, int weight, int italic, const CString& face) {
    LOGFONT lf;
    lf.lfCharSet = 0;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    std::strncpy(lf.lfFaceName, face.c_str(), sizeof lf.lfFaceName - 1);
    return lf;
}
}  // namespace

LOGFONT CDataArray::ProfileReportFont() {
    const CProfile& profile = AfxGetProfile();
    // Values missing from the profile fall back to upright Arial of normal weight. By the Windows
    // convention, a negative height such as -19 is that of the characters and not of the cell.
    return BlankFont(profile.GetProfileInt("Default", "lfHeight", -19), profile.GetProfileInt("Default", "lfWeight", 400),
                     profile.GetProfileInt("Default", "lfItalic", 0),
                     profile.GetProfileString("Default", "lfFaceName", "Arial"));
}

LOGFONT CDataArray::GetReportFont() const {
    const CDbDefaults* d = Defaults();
    // The profile is asked only while there is no defaults record. Once any setter has created
    // one, even for the current study, the font comes from that record.
    if (!d) return ProfileReportFont();
    return BlankFont(d->m_nFontHeight, d->m_nFontWeight, d->m_nFontItalic, d->m_strFontFace);
}

void CDataArray::SetReportFont(int height, int weight, int italic, const CString& faceName) {
    CDbDefaults& d = DefaultsForWrite();
    d.m_nFontHeight = height;
    d.m_nFontWeight = weight;
    d.m_nFontItalic = italic;
    d.m_strFontFace = faceName;
}

// Without a defaults record, the limit is 10, fails are not highlighted, and they are outlined.
double CDataArray::GetPassFailLimit() const { return Defaults() ? Defaults()->m_dPassFailLimit : 10.0; }
void CDataArray::SetPassFailLimit(double limit) { DefaultsForWrite().m_dPassFailLimit = limit; }
int CDataArray::GetHighlightFails() const { return Defaults() ? Defaults()->m_bHighlightFails : 0; }
int CDataArray::GetOutlineFails() const { return Defaults() ? Defaults()->m_bOutlineFails : 1; }

void CDataArray::SetFailMarking(int highlight, int outline) {
    CDbDefaults& d = DefaultsForWrite();
    d.m_bHighlightFails = highlight;
    d.m_bOutlineFails = outline;
}

// Statistics: each call reads the characteristic once; the study's computation reads it once for all.

double CDataArray::GetReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                              const CString& appraiser) const {
    int position;
    // For callers that do not need the position; they cannot tell a missing reading from a
    // measured 0.0.
    return GetReading(studyKey, featureNumber, attributeCode, trial, part, appraiser, position);
}

double CDataArray::GetReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                              const CString& appraiser, int& position) const {
    // A reading is found by its keys alone, whatever the header's counts.
    for (int i = 0; i < GetSize(); ++i) {
        auto* r = RecordAt<CDataAttrib>(i);
        if (r && r->m_nStudyKey == studyKey && r->m_nFeatureNumber == featureNumber &&
            r->m_nAttributeCode == attributeCode && r->m_nTrial == trial && r->m_nPart == part &&
            r->m_strAppraiserName == appraiser) {
            // An index into the whole array, good only until records are removed in front of it.
            position = i;
            return r->m_dValue;
        }
    }
    // The position tells the two zeros apart: -1 means that there is no such reading, while 0.0
    // with an index is a measured value.
    position = -1;
    return 0.0;
}

CString CDataArray::GetReadingText(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                                   const CString& appraiser) const {
    // Only an empty array gives an empty text. A reading missing from a filled one is shown as
    // "0.00000".
    if (IsEmpty()) return {};
    return FormatString("%.*lf", 5, GetReading(studyKey, featureNumber, attributeCode, trial, part, appraiser));
}

double CDataArray::TrialAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial,
                                const CString& appraiser) const {
    // The statistics are built for this one appraiser, who is therefore at index 0. The other
    // calls that take an appraiser's name rely on the same.
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode, appraiser).TrialAverage(0, trial);
}

double CDataArray::PartAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part,
                               const CString& appraiser) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode, appraiser).PartAverage(0, part);
}

double CDataArray::PartRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part,
                             const CString& appraiser, double upperLimit, bool& aboveLimit) const {
    double range = CStudyStatistics(*this, studyKey, featureNumber, attributeCode, appraiser).PartRange(0, part);
    // A range equal to the limit does not count as above it.
    aboveLimit = range > upperLimit;
    return range;
}

void CDataArray::AppraiserRangeExtremes(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                        const CString& appraiser, double& smallest, double& largest) const {
    // These start values stay when the study has no header or no parts, and smallest is then
    // greater than largest, by which a caller can recognise the case.
    smallest = 100000.0;
    largest = -100000.0;
    const CHeaderAttrib* header = FindStudyHeader(studyKey);
    const int parts = header ? header->m_nParts : 0;
    // Built once before the loop, so the readings are not gone through again for each part.
    const CStudyStatistics stats(*this, studyKey, featureNumber, attributeCode, appraiser);
    for (int part = 1; part <= parts; ++part) {
        const double range = stats.PartRange(0, part);
        smallest = std::min(smallest, range);
        largest = std::max(largest, range);
    }
}

double CDataArray::AppraiserAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                    const CString& appraiser) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode, appraiser).AppraiserAverage(0);
}

double CDataArray::AppraiserAverageRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                         const CString& appraiser) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode, appraiser).AppraiserAverageRange(0);
}

double CDataArray::RangeStatistics(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, double& uclR,
                                   double& lclR, double& ev) const {
    // The four figures come from one object and so from the same pass over the readings. The mean
    // range is returned and the other three go out through the references.
    CStudyStatistics s(*this, studyKey, featureNumber, attributeCode);
    uclR = s.UclR();
    lclR = s.LclR();
    ev = s.EquipmentVariation();
    return s.RangeBarBar();
}

double CDataArray::AverageDifference(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).AverageDifference();
}

double CDataArray::PartAverageRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).PartAverageRange();
}

double CDataArray::PartGrandAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).PartGrandAverage(part);
}

double CDataArray::GrandAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).GrandAverage();
}

double CDataArray::PartRangeSpread(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).PartRangeSpread(part);
}

double CDataArray::RangeSpreadTotal(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
    return CStudyStatistics(*this, studyKey, featureNumber, attributeCode).RangeSpreadTotal();
}

double CDataArray::PercentOfTolerance(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                      double value) const {
    double band = GetToleranceBand(studyKey, featureNumber, attributeCode);
    // A missing band gives 0 instead of a division by zero. With a band of 0.2, a value of 0.05
    // gives 0.05 * 100 / 0.2 = 25.
    return band != 0.0 ? value * 100.0 / band : 0.0;
}

CString CDataArray::PercentOfToleranceText(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                           double value) const {
    // The 2 fills the star as the number of decimals, and the doubled sign prints one, so 25
    // becomes "25.00%". A feature without a band reads "0.00%", just like a true zero.
    return FormatString("%.*lf%%", 2, PercentOfTolerance(studyKey, featureNumber, attributeCode, value));
}

}  // namespace ornrepro
