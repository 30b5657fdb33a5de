#include <gtest/gtest.h>
#include <cstring>
#include "framework/core/archive.h"
#include "framework/core/profile.h"
#include "ornrepro/strings.h"
#include "reprotest.h"
#include "testhome.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

// Bytes laid by hand in the archive's layout.
struct Bytes_ {
    std::vector<BYTE> b;
    Bytes_& w16(WORD v) { return raw(&v, 2); }
    Bytes_& i32(std::int32_t v) { return raw(&v, 4); }
    Bytes_& f64(double v) { return raw(&v, 8); }
    Bytes_& str(const char* s) {
        b.push_back(BYTE(std::strlen(s)));
        return raw(s, std::strlen(s));
    }
    Bytes_& name(const char* s) { return raw(s, std::strlen(s)); }
    Bytes_& newClass(const char* cls, WORD schema) { return w16(0xFFFF).w16(schema).w16(WORD(std::strlen(cls))).name(cls); }
    Bytes_& raw(const void* p, size_t n) {
        b.insert(b.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n);
        return *this;
    }
};

std::vector<BYTE> Store(const CDataArray& db) {
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    const_cast<CDataArray&>(db).Serialize(ar);
    ar.Close();
    return mem.Data();
}

std::unique_ptr<CDataArray> LoadBytes(const std::vector<BYTE>& bytes) {
    CMemFile mem(bytes);
    CArchive ar(&mem, CArchive::load);
    auto db = std::make_unique<CDataArray>();
    db->Serialize(ar);
    return db;
}

CHeaderAttrib* Header(DWORD key) {
    auto* h = new CHeaderAttrib;
    h->m_strPreparedBy = "PB";
    h->m_strNote = "note";
    h->m_strGageId = "G1";
    h->m_strAppraiser1 = "Anna";
    h->m_strAppraiser2 = "Bert";
    h->m_strAppraiser3 = "Cleo";
    h->m_strDrawingNumber = "DW";
    h->m_strPartDescription = "Part";
    h->m_strStudyName = "Study";
    h->m_dCreatedDate = 38854.5625;
    h->m_nAppraisers = 3;
    h->m_nParts = 10;
    h->m_nTrials = 2;
    h->m_nStudyKey = key;
    return h;
}

CDataAttrib* Reading(DWORD key, int trial, double value) {
    auto* r = new CDataAttrib;
    r->m_strFeatureName = "Bore";
    r->m_strAppraiserName = "Anna";
    r->m_measuredAt = COleDateTime(38854.25);
    r->m_dValue = value;
    r->m_nTrial = trial;
    r->m_nPart = 4;
    r->m_nAttributeCode = 118;
    r->m_nFeatureNumber = 7;
    r->m_nStudyKey = key;
    return r;
}

void ExpectSameRecords(const CDataArray& a, const CDataArray& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (int i = 0; i < a.GetSize(); ++i) {
        ASSERT_EQ(a.GetAt(i)->GetRuntimeClass(), b.GetAt(i)->GetRuntimeClass()) << i;
        if (auto* h = a.RecordAt<CHeaderAttrib>(i)) {
            auto* o = b.RecordAt<CHeaderAttrib>(i);
            EXPECT_EQ(std::tie(h->m_strPreparedBy, h->m_strNote, h->m_strGageId, h->m_strAppraiser1, h->m_strAppraiser2,
                               h->m_strAppraiser3, h->m_strDrawingNumber, h->m_strPartDescription, h->m_strStudyName,
                               h->m_dCreatedDate, h->m_nAppraisers, h->m_nParts, h->m_nTrials, h->m_nStudyKey),
                      std::tie(o->m_strPreparedBy, o->m_strNote, o->m_strGageId, o->m_strAppraiser1, o->m_strAppraiser2,
                               o->m_strAppraiser3, o->m_strDrawingNumber, o->m_strPartDescription, o->m_strStudyName,
                               o->m_dCreatedDate, o->m_nAppraisers, o->m_nParts, o->m_nTrials, o->m_nStudyKey));
        } else if (auto* f = a.RecordAt<CFeatureAttrib>(i)) {
            auto* o = b.RecordAt<CFeatureAttrib>(i);
            EXPECT_EQ(std::tie(f->m_bBatchPrint, f->m_strFeatureName, f->m_dToleranceBand, f->m_dNominal,
                               f->m_dLimitPercent, f->m_nAttributeCode, f->m_nFeatureNumber, f->m_nStudyKey),
                      std::tie(o->m_bBatchPrint, o->m_strFeatureName, o->m_dToleranceBand, o->m_dNominal,
                               o->m_dLimitPercent, o->m_nAttributeCode, o->m_nFeatureNumber, o->m_nStudyKey));
        } else if (auto* r = a.RecordAt<CDataAttrib>(i)) {
            auto* o = b.RecordAt<CDataAttrib>(i);
            EXPECT_EQ(std::tie(r->m_strFeatureName, r->m_strAppraiserName, r->m_measuredAt.m_dt, r->m_dValue,
                               r->m_nTrial, r->m_nPart, r->m_nAttributeCode, r->m_nFeatureNumber, r->m_nStudyKey),
                      std::tie(o->m_strFeatureName, o->m_strAppraiserName, o->m_measuredAt.m_dt, o->m_dValue,
                               o->m_nTrial, o->m_nPart, o->m_nAttributeCode, o->m_nFeatureNumber, o->m_nStudyKey));
            EXPECT_EQ(r->m_measuredAt.GetStatus(), o->m_measuredAt.GetStatus());
        } else {
            auto* d = a.RecordAt<CDbDefaults>(i);
            auto* o = b.RecordAt<CDbDefaults>(i);
            ASSERT_TRUE(d && o);
            EXPECT_EQ(std::tie(d->m_bOutlineFails, d->m_bHighlightFails, d->m_nFontColour, d->m_strCompanyLine[0],
                               d->m_strCompanyLine[1], d->m_strCompanyLine[2], d->m_strCompanyLine[3], d->m_strFontFace,
                               d->m_dPassFailLimit, d->m_nFontItalic, d->m_nFontWeight, d->m_nFontHeight,
                               d->m_nCurrentFeature, d->m_nCurrentStudy, d->m_nCurrentAttribute),
                      std::tie(o->m_bOutlineFails, o->m_bHighlightFails, o->m_nFontColour, o->m_strCompanyLine[0],
                               o->m_strCompanyLine[1], o->m_strCompanyLine[2], o->m_strCompanyLine[3], o->m_strFontFace,
                               o->m_dPassFailLimit, o->m_nFontItalic, o->m_nFontWeight, o->m_nFontHeight,
                               o->m_nCurrentFeature, o->m_nCurrentStudy, o->m_nCurrentAttribute));
        }
    }
}

TEST(StudyDatabaseFile, OneHeaderAndTwoReadingsGiveTheFrameworksBytes) {
    CDataArray db;
    db.Add(Header(1));
    db.Add(Reading(1, 1, 1.25));
    db.Add(Reading(1, 2, 1.5));
    Bytes_ want;
    want.w16(3).newClass("CHeaderAttrib", 1);
    want.str("note").str("G1").str("Anna").str("Bert").str("Cleo").i32(3).i32(10).i32(2).str("DW").str("Part").str("Study");
    want.f64(38854.5625).str("PB").i32(1);
    auto reading = [&](int trial, double v) {
        want.i32(7).i32(118).i32(4).i32(trial).f64(v).str("Anna").i32(0).f64(38854.25).str("Bore").i32(1);
    };
    want.newClass("CDataAttrib", 0);
    reading(1, 1.25);
    want.w16(0x8003);
    reading(2, 1.5);
    EXPECT_EQ(Store(db), want.b);
}

TEST(StudyDatabaseFile, AllFourClassesRoundTripInOrderWithTheirSchemas) {
    AfxSetProfile(kRegistryRoot, kProfileName);
    CDataArray db;
    db.Add(Header(2));
    db.AddFeatureHeader(2, 7, 118, "Bore");
    db.FindFeatureHeader(2, 7, 118)->m_dToleranceBand = 0.05;
    db.Add(Reading(2, 1, -3.5));
    db.SetCompanyLine("Ornvik Works", 1);
    db.SetCompanyLine("Hall 4", 4);
    db.SetReportFont(-12, 700, 1, "Courier");
    db.SetFailMarking(1, 0);
    db.SetPassFailLimit(12.5);
    db.SetCurrentStudy(2);
    db.Add(Header(1));
    CString path = CString(TestHome()) + "/study.ORS", message;
    ASSERT_TRUE(db.Store(path, message)) << message;
    std::vector<BYTE> bytes = Bytes(path);
    std::vector<WORD> schemas;
    for (const char* cls : {"CHeaderAttrib", "CFeatureAttrib", "CDataAttrib", "CDbDefaults"}) {
        auto it = std::search(bytes.begin(), bytes.end(), cls, cls + std::strlen(cls));
        ASSERT_NE(it, bytes.end()) << cls;
        schemas.push_back(WORD(it[-4] | it[-3] << 8));
    }
    EXPECT_EQ(schemas, (std::vector<WORD>{1, 1, 0, 6}));
    auto back = CDataArray::Load(path, message);
    ASSERT_TRUE(back) << message;
    ExpectSameRecords(db, *back);
}

TEST(StudyDatabaseFile, OlderSchemasLoadWithTheNewRecordsValues) {
    Bytes_ header;
    header.w16(1).newClass("CHeaderAttrib", 0);
    header.str("n").str("g").str("A").str("B").str("C").i32(2).i32(5).i32(3).str("D").str("P").str("S").f64(1.5).i32(9);
    auto db = LoadBytes(header.b);
    const CHeaderAttrib* h = db->FindStudyHeader(9);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->m_strPreparedBy, "");
    EXPECT_EQ(h->m_strStudyName, "S");
    EXPECT_EQ(h->m_nTrials, 3);

    Bytes_ feature;
    feature.w16(1).newClass("CFeatureAttrib", 0).i32(9).i32(3).i32(116).f64(1.0).f64(0.2).str("Hole").i32(1);
    db = LoadBytes(feature.b);
    ASSERT_TRUE(db->FindFeatureHeader(9, 3, 116));
    EXPECT_EQ(db->GetFeatureLimit(9, 3, 116), 10.0);
    EXPECT_EQ(db->GetToleranceBand(9, 3, 116), 0.2);

    Bytes_ defaults3;
    defaults3.w16(1).newClass("CDbDefaults", 3).i32(4).i32(5).i32(116).i32(0xFF).str("L1").str("L2").str("L3");
    db = LoadBytes(defaults3.b);
    const auto* d = db->RecordAt<CDbDefaults>(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(std::tie(d->m_nCurrentFeature, d->m_nCurrentStudy, d->m_nCurrentAttribute, d->m_nFontColour),
              std::make_tuple(DWORD(4), DWORD(5), DWORD(116), DWORD(0xFF)));
    EXPECT_EQ(db->GetCompanyLine(1) + db->GetCompanyLine(2) + db->GetCompanyLine(3), "L1L2L3");
    EXPECT_EQ(std::tie(d->m_strFontFace, d->m_nFontHeight, d->m_nFontWeight, d->m_nFontItalic),
              std::make_tuple(CString("Arial"), -16, 400, 0));
    EXPECT_EQ(db->GetOutlineFails(), 1);
    EXPECT_EQ(db->GetHighlightFails(), 0);
    EXPECT_EQ(db->GetPassFailLimit(), 0.1);
    EXPECT_EQ(db->GetCompanyLine(4), "");

    Bytes_ defaults1;
    defaults1.w16(1).newClass("CDbDefaults", 1).i32(4).i32(5).i32(116);
    db = LoadBytes(defaults1.b);
    EXPECT_EQ(std::make_tuple(db->GetCurrentFeature(), db->GetCurrentStudy(), db->GetCurrentAttribute()),
              std::make_tuple(DWORD(4), DWORD(5), DWORD(116)));
    EXPECT_EQ(db->GetCompanyLine(1), "");
}

TEST(StudyDatabaseFile, EveryDefaultsSchemaReadsItsFieldsAndKeepsTheRest) {
    for (WORD schema = 0; schema <= 8; ++schema) {
        int level = schema > 6 ? 0 : schema;
        Bytes_ b;
        b.w16(1).newClass("CDbDefaults", schema).i32(4).i32(5);
        if (level >= 1) b.i32(116);
        if (level >= 3) b.i32(0xFF);
        if (level >= 2) b.str("L1").str("L2").str("L3");
        if (level >= 4) b.i32(-12).i32(700).i32(1).str("Courier");
        if (level >= 5) b.i32(0).i32(1).f64(7.5);
        if (level >= 6) b.str("L4");
        auto db = LoadBytes(b.b);
        const auto* d = db->RecordAt<CDbDefaults>(0);
        ASSERT_TRUE(d) << schema;
        EXPECT_EQ(std::make_pair(d->m_nCurrentFeature, d->m_nCurrentStudy), std::make_pair(DWORD(4), DWORD(5)));
        EXPECT_EQ(d->m_nCurrentAttribute, level >= 1 ? 116u : 0u) << schema;
        EXPECT_EQ(d->m_strCompanyLine[2], level >= 2 ? "L3" : "") << schema;
        EXPECT_EQ(d->m_nFontColour, level >= 3 ? 0xFFu : 0u) << schema;
        EXPECT_EQ(std::make_tuple(d->m_nFontHeight, d->m_nFontWeight, d->m_nFontItalic, d->m_strFontFace),
                  level >= 4 ? std::make_tuple(-12, 700, 1, CString("Courier")) : std::make_tuple(-16, 400, 0, CString("Arial")))
            << schema;
        EXPECT_EQ(std::make_tuple(d->m_bOutlineFails, d->m_bHighlightFails, d->m_dPassFailLimit),
                  level >= 5 ? std::make_tuple(0, 1, 7.5) : std::make_tuple(1, 0, 0.1))
            << schema;
        EXPECT_EQ(d->m_strCompanyLine[3], level >= 6 ? "L4" : "") << schema;
    }
}

TEST(StudyDatabaseFile, ManyRecordsUseTheLongCountAndTheLongClassReference) {
    CDataArray db;
    for (int i = 0; i < 40000; ++i) db.Add(Reading(1, 1 + i % 2, i * 0.001));
    db.AddFeatureHeader(1, 7, 118, "Bore");
    db.AddFeatureHeader(1, 8, 118, "Slot");
    std::vector<BYTE> bytes = Store(db);
    // Class CDataAttrib is index 1, the readings 2 to 40001, CFeatureAttrib 40002, the first header 40003.
    const BYTE longRef[] = {0xFF, 0x7F, 0x42, 0x9C, 0x00, 0x80};
    auto tail = std::search(bytes.begin(), bytes.end(), std::begin(longRef), std::end(longRef));
    EXPECT_NE(tail, bytes.end());
    auto back = LoadBytes(bytes);
    EXPECT_EQ(back->CountFeatureHeaders(1), 2);
    EXPECT_EQ(back->CountReadings(0), 40000);

    for (int i = 0; i < 25536; ++i) db.Add(Reading(2, 1, 0.5));
    ASSERT_EQ(db.GetSize(), 65538);
    bytes = Store(db);
    const BYTE longCount[] = {0xFF, 0xFF, 0x02, 0x00, 0x01, 0x00};
    EXPECT_TRUE(std::equal(std::begin(longCount), std::end(longCount), bytes.begin()));
    EXPECT_EQ(LoadBytes(bytes)->GetSize(), 65538);
}

TEST(StudyDatabaseFile, ACutFileFailsAtEveryLengthAndTheDocumentsDatabaseStays) {
    CDataArray db;
    db.Add(Header(1));
    db.AddFeatureHeader(1, 7, 118, "Bore");
    db.Add(Reading(1, 1, 1.0));
    db.Add(Reading(1, 2, 2.0));
    db.SetCompanyLine("Works", 1);
    CString good = CString(TestHome()) + "/good.ORS", message;
    ASSERT_TRUE(db.Store(good, message));
    std::vector<BYTE> bytes = Bytes(good);
    CString cut = CString(TestHome()) + "/cut.ORS";
    std::unique_ptr<CDataArray> held = CDataArray::Load(good, message);
    ASSERT_TRUE(held);
    for (size_t n = 0; n < bytes.size(); ++n) {
        WriteFileAtomically(cut.c_str(), bytes.data(), n);
        message.Empty();
        std::unique_ptr<CDataArray> loaded = CDataArray::Load(cut, message);
        EXPECT_FALSE(loaded) << n;
        EXPECT_FALSE(message.IsEmpty()) << n;
        if (loaded) held = std::move(loaded);
    }
    ExpectSameRecords(db, *held);
}

TEST(StudyDatabaseFile, AForeignClassOrANullRecordIsRefused) {
    Bytes_ foreign;
    foreign.w16(1).newClass("CObArray", 0).w16(0);
    EXPECT_THROW(LoadBytes(foreign.b), CArchiveException);
    Bytes_ null;
    null.w16(1).w16(0);
    EXPECT_THROW(LoadBytes(null.b), CArchiveException);
}

TEST(StudyDatabaseFile, AStoreThatCannotBeWrittenSaysWhy) {
    CDataArray db;
    db.Add(Header(1));
    CString message;
    EXPECT_FALSE(db.Store(CString(TestHome()) + "/missing/folder/x.ORS", message));
    EXPECT_FALSE(message.IsEmpty());
}

TEST(StudyDatabase, AnEmptyDatabaseAndNoDatabaseGiveTheirValues) {
    CDataArray db;
    EXPECT_EQ(db.NextStudyKey(), 1u);
    EXPECT_EQ(db.FirstStudyKey(), 0u);
    EXPECT_EQ(db.FeatureNumberBound(1, true), 1u);
    EXPECT_EQ(db.FeatureNumberBound(1, false), 1u);
    EXPECT_EQ(db.GetOutlineFails(), 1);
    EXPECT_EQ(db.GetHighlightFails(), 0);
    EXPECT_EQ(db.GetPassFailLimit(), 10.0);
    EXPECT_EQ(db.GetFeatureLimit(1, 1, 115), 10.0);

    const CDataArray* none = nullptr;
    EXPECT_EQ(CDataArray::NextStudyKey(none), 1u);
    EXPECT_EQ(CDataArray::FeatureNumberBound(none, 1u, true), 1u);
    EXPECT_EQ(CDataArray::GetPassFailLimit(none), 10.0);
    EXPECT_EQ(CDataArray::GetOutlineFails(none), 1);
    EXPECT_EQ(CDataArray::GetFeatureLimit(none, 1u, 1u, 115u), 0.0);
    EXPECT_EQ(CDataArray::CountReadings(none, 0u), 0);
    EXPECT_EQ(CDataArray::PercentOfToleranceText(none, 1u, 1u, 115u, 2.0), "0.00%");
    EXPECT_FALSE(CDataArray::DeleteStudy(nullptr, 1));
}

TEST(StudyDatabase, NextStudyKeyIsAboveEveryKey) {
    struct Case {
        std::vector<DWORD> keys;
        DWORD next;
    } cases[] = {{{1, 2, 3}, 4}, {{5}, 6}, {{3, 1}, 5}, {{0xFFFFFFF0u, 2}, 0xFFFFFFF2u}};
    for (const Case& c : cases) {
        CDataArray db;
        for (DWORD k : c.keys) db.SetHeaderField(108, 0, 0.0, "", k);
        EXPECT_EQ(db.NextStudyKey(), c.next);
        EXPECT_EQ(db.FirstStudyKey(), c.keys.front());
    }
}

TEST(StudyDatabase, TheFirstDefaultsSetterCreatesTheRecord) {
    CDataArray db;
    db.SetCurrentFeature(3);
    EXPECT_EQ(db.GetPassFailLimit(), 0.1);
    EXPECT_EQ(db.GetSize(), 1);
    db.SetCompanyLine("ignored", 5);
    EXPECT_EQ(db.GetCompanyLine(5), "");
    EXPECT_EQ(db.GetSize(), 1);
}

TEST(StudyDatabase, TheReportFontComesFromTheDefaultsOrTheProfile) {
    AfxSetProfile(kRegistryRoot, kProfileName);
    CDataArray db;
    LOGFONT lf = db.GetReportFont();
    EXPECT_EQ(std::make_tuple(lf.lfHeight, lf.lfWeight, int(lf.lfItalic), CString(lf.lfFaceName), int(lf.lfCharSet)),
              std::make_tuple(LONG(-19), LONG(400), 0, CString("Arial"), 0));
    AfxGetProfile().WriteProfileInt("Default", "lfHeight", -24);
    AfxGetProfile().WriteProfileString("Default", "lfFaceName", "Courier");
    lf = db.GetReportFont();
    EXPECT_EQ(lf.lfHeight, -24);
    EXPECT_STREQ(lf.lfFaceName, "Courier");
    EXPECT_TRUE(AfxGetProfile().GetPath().find("Ornvik Gage R&R") != std::string::npos);
    db.SetReportFont(-10, 700, 1, "Times");
    lf = db.GetReportFont();
    EXPECT_EQ(std::make_tuple(lf.lfHeight, lf.lfWeight, int(lf.lfItalic), CString(lf.lfFaceName)),
              std::make_tuple(LONG(-10), LONG(700), 1, CString("Times")));
}

TEST(StudyDatabase, ReadingsAreFoundByTheirSixKeysFirstMatchFirst) {
    CDataArray db;
    db.Add(Reading(1, 1, 1.0));
    db.Add(Reading(1, 1, 2.0));
    EXPECT_TRUE(db.UpdateReading(1, 7, 118, 4, 1, "Anna", 5.0));
    EXPECT_EQ(db.RecordAt<CDataAttrib>(0)->m_dValue, 5.0);
    EXPECT_EQ(db.RecordAt<CDataAttrib>(1)->m_dValue, 2.0);
    EXPECT_EQ(db.GetReading(1, 7, 118, 1, 4, "Anna"), 5.0);
    EXPECT_FALSE(db.UpdateReading(1, 7, 118, 4, 1, "anna", 9.0));
    EXPECT_EQ(db.GetReading(1, 7, 118, 1, 4, "ANNA"), 0.0);
    EXPECT_EQ(db.GetSize(), 2);
    int position = 0;
    db.GetReading(1, 7, 118, 1, 4, "Bert", position);
    EXPECT_EQ(position, -1);
}

TEST(StudyDatabase, AddReadingConvertsItsTexts) {
    CDataArray db;
    db.AddReading(3, "  12", 116, "4x", "-2", "1.5e-3mm", "Anna", "03/14/2006  10:30:00", "Hole");
    db.AddReading(3, "abc", 116, "", "", "", "", "", "");
    db.AddReading(3, "5", 116, "1", "1", "2", "Anna", "13/45/2006", "");
    const auto* r = db.RecordAt<CDataAttrib>(0);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_nPart, r->m_nTrial, r->m_dValue),
              std::make_tuple(DWORD(12), 4, -2, 1.5e-3));
    ASSERT_EQ(r->m_measuredAt.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(r->m_measuredAt.Format("%Y-%m-%d %H:%M:%S"), "2006-03-14 10:30:00");
    r = db.RecordAt<CDataAttrib>(1);
    EXPECT_EQ(std::make_tuple(r->m_nFeatureNumber, r->m_nPart, r->m_dValue, r->m_measuredAt.GetStatus()),
              std::make_tuple(DWORD(0), 0, 0.0, COleDateTime::invalid));
    EXPECT_EQ(r->m_measuredAt.m_dt, 0.0);
    EXPECT_EQ(db.RecordAt<CDataAttrib>(2)->m_measuredAt.GetStatus(), COleDateTime::invalid);
}

TEST(StudyDatabase, HeaderFieldsByLabelCode) {
    CDataArray db;
    EXPECT_EQ(db.SetHeaderField(104, 0, 0.0, "Bracket", 4), 4u);
    db.SetHeaderField(105, 3, 0.0, "", 4);
    db.SetHeaderField(106, 10, 0.0, "", 4);
    db.SetHeaderField(107, 2, 0.0, "", 4);
    db.SetHeaderField(109, 0, 0.0, "Anna", 4);
    db.SetHeaderField(110, 0, 0.0, "Bert", 4);
    db.SetHeaderField(111, 0, 0.0, "Cleo", 4);
    db.SetHeaderField(112, 0, 38854.5625, "", 4);
    db.SetHeaderField(113, 0, 0.0, "DW-1", 4);
    db.SetHeaderField(120, 99, 99.0, "x", 4);
    ASSERT_EQ(db.GetSize(), 1);
    const CHeaderAttrib* h = db.FindStudyHeader(4);
    EXPECT_EQ(std::make_tuple(h->m_strPartDescription, h->m_nTrials, h->m_nParts, h->m_nAppraisers, h->m_strAppraiser1,
                              h->m_strAppraiser2, h->m_strAppraiser3, h->m_dCreatedDate, h->m_strDrawingNumber),
              std::make_tuple(CString("Bracket"), 3, 10, 2, CString("Anna"), CString("Bert"), CString("Cleo"),
                              38854.5625, CString("DW-1")));
    EXPECT_EQ(db.FindStudyByDate(38854.5625), 4u);
    EXPECT_EQ(db.FindStudyByDate(38854.5626), 0u);
    EXPECT_EQ(h->FormatCreatedDate(), "05/17/2006");
    EXPECT_EQ(h->GetRunCount(), 60);
    EXPECT_EQ(h->GetNoteText(), "None");
    EXPECT_EQ(h->GetAppraiserName(4), "");
}

TEST(StudyDatabase, DeleteStudyRemovesItsRecordsAndKeepsTheOthersInOrder) {
    CDataArray db;
    db.Add(Header(1));
    db.Add(Header(2));
    db.Add(Reading(1, 1, 1.0));
    db.Add(Reading(2, 1, 2.0));
    db.AddFeatureHeader(1, 7, 118, "Bore");
    db.AddFeatureHeader(1, 8, 116, "Slot");
    db.SetCurrentStudy(1);
    db.AddFeatureHeader(2, 7, 118, "Bore");
    auto* r1 = db.RecordAt<CDataAttrib>(2);
    r1->m_nAttributeCode = 116;
    db.Add(Reading(1, 2, 3.0));
    EXPECT_TRUE(db.DeleteStudy(1));
    ASSERT_EQ(db.GetSize(), 4);
    EXPECT_TRUE(db.RecordAt<CHeaderAttrib>(0) && db.RecordAt<CHeaderAttrib>(0)->m_nStudyKey == 2);
    EXPECT_EQ(db.RecordAt<CDataAttrib>(1)->m_nStudyKey, 2u);
    EXPECT_TRUE(db.RecordAt<CDbDefaults>(2));
    EXPECT_EQ(db.RecordAt<CFeatureAttrib>(3)->m_nStudyKey, 2u);
    EXPECT_FALSE(db.DeleteStudy(1));
}

TEST(StudyDatabase, FeatureHeadersAndTheirBands) {
    CDataArray db;
    db.AddFeatureHeader(1, 7, 118, "Bore");
    db.AddFeatureHeader(1, 8, 116, "Slot");
    db.AddFeatureHeader(2, 7, 118, "Other");
    EXPECT_FALSE(db.AllFeaturesHaveBand(1));
    EXPECT_EQ(db.ApplyToleranceBand(1, 0.5), 2);
    EXPECT_TRUE(db.AllFeaturesHaveBand(1));
    EXPECT_EQ(db.ApplyToleranceBand(1, 0.7), 0);
    EXPECT_EQ(db.GetToleranceBand(1, 7, 118), 0.5);
    EXPECT_EQ(db.GetToleranceBand(2, 7, 118), 0.0);
    bool batch = true;
    EXPECT_EQ(db.GetFeatureName(3, 7, 118, batch), "");
    EXPECT_TRUE(batch);
    EXPECT_EQ(db.GetFeatureName(1, 7, 118, batch), "Bore");
    EXPECT_FALSE(batch);
    db.FindFeatureHeader(1, 7, 118)->m_bBatchPrint = 1;
    db.GetFeatureName(1, 7, 118, batch);
    EXPECT_TRUE(batch);
    EXPECT_EQ(db.CountFeatureHeaders(0), 3);
    EXPECT_TRUE(CDataArray().AllFeaturesHaveBand(1));
}

TEST(StudyDatabase, BuildFeatureHeadersAddsOnePerCharacteristicNamedByItsFirstReading) {
    CDataArray db;
    db.AddFeatureHeader(1, 8, 116, "Kept");
    db.AddReading(1, "7", 118, "1", "1", "1", "Anna", "", "First");
    db.AddReading(1, "7", 118, "2", "1", "1", "Anna", "", "Second");
    db.AddReading(1, "8", 116, "1", "1", "1", "Anna", "", "Renamed");
    db.AddReading(2, "7", 118, "1", "1", "1", "Anna", "", "Other study");
    db.AddReading(1, "7", 119, "1", "1", "1", "Anna", "", "Radius");
    db.BuildFeatureHeaders(1);
    EXPECT_EQ(db.CountFeatureHeaders(1), 3);
    bool batch;
    EXPECT_EQ(db.GetFeatureName(1, 7, 118, batch), "First");
    EXPECT_EQ(db.GetFeatureName(1, 8, 116, batch), "Kept");
    EXPECT_EQ(db.GetFeatureLimit(1, 7, 119), 10.0);
    EXPECT_EQ(db.CountFeatureHeaders(2), 0);
    EXPECT_EQ(db.FeatureNumberBound(1, true), 7u);
    EXPECT_EQ(db.FeatureNumberBound(1, false), 8u);
    EXPECT_EQ(db.FeatureNumberBound(9, true), 100000u);
    EXPECT_EQ(db.FeatureNumberBound(9, false), 0u);
    db.AddReading(4, "250000", 118, "1", "1", "1", "Anna", "", "Far");
    EXPECT_EQ(db.FeatureNumberBound(4, true), 250000u);
}

}  // namespace
}  // namespace ornrepro
