// The study database: one flat array of headers, feature headers, readings and the defaults record,
// kept in insertion order, every lookup taking the first match in array order. OrnRepro's own class,
// unrelated to the main program's record container of the same name.
#pragma once
#include <memory>
#include <utility>
#include "framework/core/coll.h"
#include "framework/gui/gdiobjects.h"
#include "records.h"

namespace ornrepro {

class CDataArray : public CObArray {
public:
    CDataArray() = default;
    ~CDataArray() override = default;

    // Writes the array: the record count, then each record in array order.
    void Serialize(CArchive& ar) override;
    // Through a temporary file and a rename; false with the user's message when it fails.
    bool Store(const CString& path, CString& message) const;
    // A new array read from the file; none, with the user's message, when the file is not a sound one.
    static std::unique_ptr<CDataArray> Load(const CString& path, CString& message);

    void DeleteAllRecords() { DeleteAll(); }

    // Study headers.
    CHeaderAttrib* FindStudyHeader(DWORD studyKey) const;
    DWORD NextStudyKey() const;
    DWORD FirstStudyKey() const;
    // The label code (104-113) chooses the field; the header is created when the key has none.
    DWORD SetHeaderField(UINT labelCode, int number, double date, const CString& text, DWORD studyKey);
    DWORD FindStudyByDate(double date) const;
    CString GetStudyName(DWORD studyKey) const;
    int CountStudyHeaders(DWORD studyKey) const;
    bool DeleteStudy(DWORD studyKey);

    // Readings.
    bool AddReading(DWORD studyKey, const CString& featureNumber, DWORD attributeCode, const CString& part,
                    const CString& trial, const CString& value, const CString& appraiser, const CString& dateTime,
                    const CString& featureName);
    bool UpdateReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part, int trial,
                       const CString& appraiser, double value);
    int CountReadings(DWORD studyKey) const;
    DWORD FeatureNumberBound(DWORD studyKey, bool lowest) const;
    bool HasFeatureData(DWORD studyKey, DWORD featureNumber) const;
    bool HasAttributeData(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;

    // Feature headers.
    CFeatureAttrib* FindFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    bool HasFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    bool AddFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, const CString& featureName);
    void BuildFeatureHeaders(DWORD studyKey);
    int CountFeatureHeaders(DWORD studyKey) const;
    CString GetFeatureName(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, bool& batchPrinted) const;
    double GetToleranceBand(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    double GetFeatureLimit(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    bool AllFeaturesHaveBand(DWORD studyKey) const;
    int ApplyToleranceBand(DWORD studyKey, double band);

    // Defaults: the first defaults record; a setter appends one when there is none.
    DWORD GetCurrentStudy() const;
    void SetCurrentStudy(DWORD studyKey);
    DWORD GetCurrentFeature() const;
    void SetCurrentFeature(DWORD featureNumber);
    DWORD GetCurrentAttribute() const;
    void SetCurrentAttribute(DWORD attributeCode);
    CString GetCompanyLine(int line) const;
    void SetCompanyLine(const CString& text, int line);
    DWORD GetFontColour() const;
    void SetFontColour(DWORD colour);
    LOGFONT GetReportFont() const;
    void SetReportFont(int height, int weight, int italic, const CString& faceName);
    double GetPassFailLimit() const;
    void SetPassFailLimit(double limit);
    int GetHighlightFails() const;
    int GetOutlineFails() const;
    void SetFailMarking(int highlight, int outline);

    // Statistics over the readings of one characteristic (study, feature number, attribute code).
    double GetReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                      const CString& appraiser) const;
    // position: the matching reading's index in the array, -1 when none matches.
    double GetReading(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                      const CString& appraiser, int& position) const;
    CString GetReadingText(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial, int part,
                           const CString& appraiser) const;
    double TrialAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int trial,
                        const CString& appraiser) const;
    double PartAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part,
                       const CString& appraiser) const;
    double PartRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part, const CString& appraiser,
                     double upperLimit, bool& aboveLimit) const;
    // The smallest and largest PartRange of the appraiser over the study's parts.
    void AppraiserRangeExtremes(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, const CString& appraiser,
                                double& smallest, double& largest) const;
    double AppraiserAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                            const CString& appraiser) const;
    double AppraiserAverageRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                                 const CString& appraiser) const;
    // R-bar-bar over every appraiser of the study header.
    double RangeStatistics(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, double& uclR, double& lclR,
                           double& ev) const;
    double AverageDifference(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    double PartAverageRange(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    double PartGrandAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part) const;
    double GrandAverage(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    double PartRangeSpread(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part) const;
    double RangeSpreadTotal(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const;
    double PercentOfTolerance(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, double value) const;
    CString PercentOfToleranceText(DWORD studyKey, DWORD featureNumber, DWORD attributeCode, double value) const;

    // The same operations where the document may hold no array: each gives its value for no array.
#define ORNREPRO_NO_ARRAY(type, name, noArray)                \
    template <class... Args>                                  \
    static type name(const CDataArray* db, Args&&... args) {  \
        if (!db) return noArray;                              \
        return db->name(std::forward<Args>(args)...);         \
    }
    ORNREPRO_NO_ARRAY(CHeaderAttrib*, FindStudyHeader, nullptr)
    ORNREPRO_NO_ARRAY(DWORD, NextStudyKey, 1)
    ORNREPRO_NO_ARRAY(DWORD, FirstStudyKey, 0)
    ORNREPRO_NO_ARRAY(DWORD, FindStudyByDate, 0)
    ORNREPRO_NO_ARRAY(CString, GetStudyName, "")
    ORNREPRO_NO_ARRAY(int, CountStudyHeaders, 0)
    ORNREPRO_NO_ARRAY(int, CountReadings, 0)
    ORNREPRO_NO_ARRAY(DWORD, FeatureNumberBound, 1)
    ORNREPRO_NO_ARRAY(bool, HasFeatureData, false)
    ORNREPRO_NO_ARRAY(bool, HasAttributeData, false)
    ORNREPRO_NO_ARRAY(CFeatureAttrib*, FindFeatureHeader, nullptr)
    ORNREPRO_NO_ARRAY(bool, HasFeatureHeader, false)
    ORNREPRO_NO_ARRAY(int, CountFeatureHeaders, 0)
    ORNREPRO_NO_ARRAY(CString, GetFeatureName, "")
    ORNREPRO_NO_ARRAY(double, GetToleranceBand, 0.0)
    ORNREPRO_NO_ARRAY(double, GetFeatureLimit, 0.0)
    ORNREPRO_NO_ARRAY(bool, AllFeaturesHaveBand, false)
    ORNREPRO_NO_ARRAY(DWORD, GetCurrentStudy, 0)
    ORNREPRO_NO_ARRAY(DWORD, GetCurrentFeature, 0)
    ORNREPRO_NO_ARRAY(DWORD, GetCurrentAttribute, 0)
    ORNREPRO_NO_ARRAY(CString, GetCompanyLine, "")
    ORNREPRO_NO_ARRAY(DWORD, GetFontColour, 0)
    ORNREPRO_NO_ARRAY(double, GetPassFailLimit, 10.0)
    ORNREPRO_NO_ARRAY(int, GetHighlightFails, 0)
    ORNREPRO_NO_ARRAY(int, GetOutlineFails, 1)
    ORNREPRO_NO_ARRAY(double, GetReading, 0.0)
    ORNREPRO_NO_ARRAY(CString, GetReadingText, "")
    ORNREPRO_NO_ARRAY(double, PercentOfTolerance, 0.0)
    ORNREPRO_NO_ARRAY(CString, PercentOfToleranceText, "0.00%")
#undef ORNREPRO_NO_ARRAY
    // Changing operations without an array change nothing.
    static bool DeleteStudy(CDataArray* db, DWORD studyKey) { return db && db->DeleteStudy(studyKey); }
    static bool UpdateReading(CDataArray* db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode, int part,
                              int trial, const CString& appraiser, double value) {
        return db && db->UpdateReading(studyKey, featureNumber, attributeCode, part, trial, appraiser, value);
    }
    static int ApplyToleranceBand(CDataArray* db, DWORD studyKey, double band) {
        return db ? db->ApplyToleranceBand(studyKey, band) : 0;
    }
    // The font the profile gives when the database has no defaults record (or there is no database).
    static LOGFONT ProfileReportFont();

    // The record of a class at an index, or none when the element is of another class.
    template <class T>
    T* RecordAt(int i) const {
        CObject* obj = GetAt(i);
        return obj && obj->GetRuntimeClass() == RUNTIME_CLASS(T) ? static_cast<T*>(obj) : nullptr;
    }

private:
    CDbDefaults* Defaults() const;
    CDbDefaults& DefaultsForWrite();
};

}  // namespace ornrepro
