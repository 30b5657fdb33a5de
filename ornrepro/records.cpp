/*
 * Writes the study records to an archive and reads them back, and supplies a few display values of
 * the study header. Storing puts the full current set of fields in a fixed order; loading follows
 * that order and uses the object's schema number to pass over fields that older data lacks. The
 * fields carry no tags, so the two lists of a class must change together, along with its schema
 * number below.
 */
#include "records.h"
#include "framework/core/archive.h"

namespace ornrepro {

// VERSIONABLE_SCHEMA lets Serialize handle objects of other schema numbers itself instead of
// having them rejected; the number beside it is the one written with new objects.
IMPLEMENT_SERIAL(CHeaderAttrib, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFeatureAttrib, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CDbDefaults, CObject, VERSIONABLE_SCHEMA | 6)

CString CHeaderAttrib::GetAppraiserName(int appraiser) const {
    // Numbers start at 1, so a caller with a zero-based index adds 1. Other numbers give an empty
    // name.
    switch (appraiser) {
    case 1: return m_strAppraiser1;
    case 2: return m_strAppraiser2;
    case 3: return m_strAppraiser3;
    default: return {};
    }
}

// The word stands in for display only; the stored note stays empty.
CString CHeaderAttrib::GetNoteText() const { return m_strNote.empty() ? CString("None") : m_strNote; }

CString CHeaderAttrib::FormatCreatedDate() const { return COleDateTime(m_dCreatedDate).Format("%m/%d/%Y"); }

void CHeaderAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strNote << m_strGageId << m_strAppraiser1 << m_strAppraiser2 << m_strAppraiser3 << m_nAppraisers
           << m_nParts << m_nTrials << m_strDrawingNumber << m_strPartDescription << m_strStudyName << m_dCreatedDate
           << m_strPreparedBy << m_nStudyKey;
        return;
    }
    ar >> m_strNote >> m_strGageId >> m_strAppraiser1 >> m_strAppraiser2 >> m_strAppraiser3 >> m_nAppraisers >>
        m_nParts >> m_nTrials >> m_strDrawingNumber >> m_strPartDescription >> m_strStudyName >> m_dCreatedDate;
    // This field sits before the study key, so reading it from schema 0 data would take the key's
    // bytes and shift what follows.
    if (ar.GetObjectSchema() == 1) ar >> m_strPreparedBy;
    ar >> m_nStudyKey;
}

void CFeatureAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nStudyKey << m_nFeatureNumber << m_nAttributeCode << m_dNominal << m_dToleranceBand
           << m_strFeatureName << m_bBatchPrint << m_dLimitPercent;
        return;
    }
    ar >> m_nStudyKey >> m_nFeatureNumber >> m_nAttributeCode >> m_dNominal >> m_dToleranceBand >> m_strFeatureName >>
        m_bBatchPrint;
    // For other schemas the member keeps the value it had before loading.
    if (ar.GetObjectSchema() == 1) ar >> m_dLimitPercent;
}

void CDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nFeatureNumber << m_nAttributeCode << m_nPart << m_nTrial << m_dValue << m_strAppraiserName;
        // The date goes through its own helper, which splits the chain; loading must split at the
        // same place.
        StoreDate(ar, m_measuredAt);
        ar << m_strFeatureName << m_nStudyKey;
        return;
    }
    ar >> m_nFeatureNumber >> m_nAttributeCode >> m_nPart >> m_nTrial >> m_dValue >> m_strAppraiserName;
    LoadDate(ar, m_measuredAt);
    ar >> m_strFeatureName >> m_nStudyKey;
}

void CDbDefaults::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nCurrentFeature << m_nCurrentStudy << m_nCurrentAttribute << m_nFontColour << m_strCompanyLine[0]
           << m_strCompanyLine[1] << m_strCompanyLine[2] << m_nFontHeight << m_nFontWeight << m_nFontItalic
           << m_strFontFace << m_bOutlineFails << m_bHighlightFails << m_dPassFailLimit << m_strCompanyLine[3];
        return;
    }
    // Each newer schema added fields at the end; unknown schemas read as the oldest.
    UINT schema = ar.GetObjectSchema();
    // MFC allows one GetObjectSchema call per Serialize, hence the local variable. A schema of 7
    // becomes 0, and just the first two fields are read.
    if (schema > 6) schema = 0;
    ar >> m_nCurrentFeature >> m_nCurrentStudy;
    if (schema >= 1) ar >> m_nCurrentAttribute;
    // The tests follow the stored order, not the schema numbers: the colour comes before the
    // company lines. Schema 2 data therefore holds feature, study, attribute and three company
    // lines, and the other members stay as they were.
    if (schema >= 3) ar >> m_nFontColour;
    if (schema >= 2) ar >> m_strCompanyLine[0] >> m_strCompanyLine[1] >> m_strCompanyLine[2];
    if (schema >= 4) ar >> m_nFontHeight >> m_nFontWeight >> m_nFontItalic >> m_strFontFace;
    if (schema >= 5) ar >> m_bOutlineFails >> m_bHighlightFails >> m_dPassFailLimit;
    if (schema >= 6) ar >> m_strCompanyLine[3];
}

}  // namespace ornrepro
