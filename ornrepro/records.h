// The records of the study database: a study header, a feature header, a reading and the defaults.
// These are OrnRepro's own classes, unrelated to the main program's of the same names.
#pragma once
#include "framework/core/datetime.h"
#include "framework/core/object.h"

namespace ornrepro {

// One gauge study: its counts, appraiser names and descriptive texts.
class CHeaderAttrib : public CObject {
    DECLARE_SERIAL(CHeaderAttrib)
public:
    CHeaderAttrib() = default;
    CHeaderAttrib(const CHeaderAttrib&) = default;
    CHeaderAttrib& operator=(const CHeaderAttrib&) = default;
    void Serialize(CArchive& ar) override;

    // 1, 2 or 3; empty for any other number.
    CString GetAppraiserName(int appraiser) const;
    // The note, or "None" when it is empty.
    CString GetNoteText() const;
    int GetRunCount() const { return m_nAppraisers * m_nParts * m_nTrials; }
    bool HasThirdAppraiser() const { return m_nAppraisers == 3; }
    // As 05/17/2006.
    CString FormatCreatedDate() const;
    bool BelongsTo(DWORD studyKey) const { return m_nStudyKey == studyKey; }

    CString m_strPreparedBy;
    CString m_strNote;
    CString m_strGageId;
    CString m_strAppraiser3;
    CString m_strAppraiser2;
    CString m_strAppraiser1;
    CString m_strDrawingNumber;
    CString m_strPartDescription;
    CString m_strStudyName;
    double m_dCreatedDate = 0.0;
    std::int32_t m_nAppraisers = 0;
    std::int32_t m_nParts = 0;
    std::int32_t m_nTrials = 0;
    DWORD m_nStudyKey = 0;
};

// One characteristic of a study: its tolerance band and the limit the reports test it against.
class CFeatureAttrib : public CObject {
    DECLARE_SERIAL(CFeatureAttrib)
public:
    CFeatureAttrib() = default;
    CFeatureAttrib(const CFeatureAttrib&) = default;
    CFeatureAttrib& operator=(const CFeatureAttrib&) = default;
    void Serialize(CArchive& ar) override;

    bool Matches(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) const {
        return m_nStudyKey == studyKey && m_nFeatureNumber == featureNumber && m_nAttributeCode == attributeCode;
    }
    bool IsBatchPrinted() const { return m_dToleranceBand != 0.0 && m_bBatchPrint != 0; }
    bool BelongsTo(DWORD studyKey) const { return m_nStudyKey == studyKey; }

    std::int32_t m_bBatchPrint = 0;
    CString m_strFeatureName;
    double m_dToleranceBand = 0.0;
    double m_dNominal = 0.0;
    double m_dLimitPercent = 10.0;
    DWORD m_nAttributeCode = 0;
    DWORD m_nFeatureNumber = 0;
    DWORD m_nStudyKey = 0;
};

// One measured value of a characteristic: trial, part and appraiser.
class CDataAttrib : public CObject {
    DECLARE_SERIAL(CDataAttrib)
public:
    CDataAttrib() = default;
    CDataAttrib(const CDataAttrib&) = default;
    CDataAttrib& operator=(const CDataAttrib&) = default;
    void Serialize(CArchive& ar) override;

    bool BelongsTo(DWORD studyKey) const { return m_nStudyKey == studyKey; }

    CString m_strFeatureName;
    CString m_strAppraiserName;
    COleDateTime m_measuredAt;
    double m_dValue = 0.0;
    std::int32_t m_nTrial = 0;
    std::int32_t m_nPart = 0;
    DWORD m_nAttributeCode = 0;
    DWORD m_nFeatureNumber = 0;
    DWORD m_nStudyKey = 0;
};

// The database's persistent settings: current selection, company lines, report font and limits.
class CDbDefaults : public CObject {
    DECLARE_SERIAL(CDbDefaults)
public:
    CDbDefaults() = default;
    void Serialize(CArchive& ar) override;

    std::int32_t m_bOutlineFails = 1;
    std::int32_t m_bHighlightFails = 0;
    DWORD m_nFontColour = 0;
    CString m_strCompanyLine[4];
    CString m_strFontFace = "Arial";
    double m_dPassFailLimit = 0.1;
    std::int32_t m_nFontItalic = 0;
    std::int32_t m_nFontWeight = 400;
    std::int32_t m_nFontHeight = -16;
    DWORD m_nCurrentFeature = 0;
    DWORD m_nCurrentStudy = 0;
    DWORD m_nCurrentAttribute = 0;
};

}  // namespace ornrepro
