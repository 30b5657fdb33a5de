// Shared helpers of OrnRepro's tests: studies laid into a database, gauge-study files as the main
// program writes them, and files read back.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "framework/core/file.h"
#include "ornrepro/dataarray.h"

namespace ornrepro::test {

using ValueFn = std::function<double(int appraiser, int trial, int part)>;

// Builds studies of a chosen shape for the tests, either as objects in a database or as the text
// of a gauge-study file, and writes and reads whole files. Both ways go through the readings in
// the same order and take each value from the test's function, so one shape and one function
// describe the same study in either form. That function gets the appraiser counted from 0, but the
// trial and the part counted from 1. In a database the header, the readings and the feature
// headers are added by separate calls, so a test can leave one out.
struct StudyShape {
    int appraisers = 2;
    int parts = 10;
    int trials = 2;
};

// Indexed by the appraiser counted from 0. There are three names, so a shape may have at most
// three appraisers.
inline const char* kAppraiserNames[] = {"Anna", "Bert", "Cleo"};

// A header of the shape, and its readings of one characteristic in run order.
inline void AddHeader(CDataArray& db, DWORD key, StudyShape shape, double created = 0.0) {
    auto* h = new CHeaderAttrib;
    h->m_nStudyKey = key;
    h->m_nAppraisers = shape.appraisers;
    h->m_nParts = shape.parts;
    h->m_nTrials = shape.trials;
    h->m_strAppraiser1 = kAppraiserNames[0];
    h->m_strAppraiser2 = kAppraiserNames[1];
    // A study of two leaves the third name empty, in keeping with its number of appraisers.
    h->m_strAppraiser3 = shape.appraisers > 2 ? kAppraiserNames[2] : "";
    h->m_dCreatedDate = created;
    db.Add(h);
}

inline void AddReadings(CDataArray& db, DWORD key, StudyShape shape, DWORD feature, DWORD code,
                        const ValueFn& value) {
    // The trial changes fastest, then the appraiser, then the part. A shape of 3 appraisers, 10
    // parts and 3 trials adds 90 readings, the first three being Anna's trials of part 1.
    for (int p = 1; p <= shape.parts; ++p)
        for (int a = 0; a < shape.appraisers; ++a)
            for (int t = 1; t <= shape.trials; ++t) {
                auto* r = new CDataAttrib;
                r->m_nStudyKey = key;
                r->m_nFeatureNumber = feature;
                r->m_nAttributeCode = code;
                r->m_nTrial = t;
                r->m_nPart = p;
                r->m_strAppraiserName = kAppraiserNames[a];
                r->m_dValue = value(a, t, p);
                db.Add(r);
            }
}

inline void AddFeature(CDataArray& db, DWORD key, DWORD feature, DWORD code, double band, double limit = 10.0) {
    db.AddFeatureHeader(key, feature, code, "Bore");
    // The header just added is looked up again by the same three keys to set its band and limit.
    CFeatureAttrib* f = db.FindFeatureHeader(key, feature, code);
    f->m_dToleranceBand = band;
    f->m_dLimitPercent = limit;
}

// The feature number is printed with four digits, 7 as "0007"; the label is set right in 16
// places, and the code is cut or padded to four.
struct Characteristic {
    int feature;
    const char* label;
    const char* code;
};

// A gauge-study file in the main program's layout: header block, then one line per value, the trial
// cycling fastest, then the appraiser, then the part.
inline CString GaugeStudyText(const char* studyId, StudyShape shape, const std::vector<Characteristic>& chars,
                              const ValueFn& value, bool dayFirst = false) {
    CString text = "M03:\n" + CString('*', 50) + "\n";
    text += "* File Name study.SPC\n";
    text.AppendFormat("* Study ID  %s\n", studyId);
    text += "* Dwg No.   DW-77\n* Part Desc Bracket\n";
    text.AppendFormat("* Trials    %d\n* Parts     %d\n* Operators %d\n", shape.trials, shape.parts,
                      shape.appraisers);
    text.AppendFormat("* Runs      %d\n", shape.trials * shape.parts * shape.appraisers);
    // At least two operator lines are written, even for a shape with one appraiser; a third comes
    // only with a third appraiser.
    for (int a = 0; a < 2 || (a < shape.appraisers); ++a) text.AppendFormat("* Oper %d    %s\n", a + 1, kAppraiserNames[a]);
    text += CString('*', 50) + "\n";
    // Gives each trial its time, one second after the last: run 75 is 10:01:15. It goes up once
    // per trial and not per line, so all characteristics measured in one trial share a time. The
    // minutes stay below 60 for up to 3600 runs.
    int run = 0;
    for (int p = 1; p <= shape.parts; ++p)
        for (int a = 0; a < shape.appraisers; ++a)
            for (int t = 1; t <= shape.trials; ++t, ++run)
                for (const Characteristic& c : chars)
                    text.AppendFormat("%4.4d,%16s,%4.4s,%s, 10:%02d:%02d,%9.9s,%s,%d,%d,%.4f\n", c.feature, c.label,
                                      c.code, dayFirst ? "14/03/2006" : "03/14/2006", run / 60, run % 60, "MEAS",
                                      kAppraiserNames[a], t, p, value(a, t, p));
    return text;
}

inline void WriteText(const CString& path, const CString& text) {
    WriteFileAtomically(path.c_str(), text.data(), text.size());
}

// A file that cannot be read fails the test with the reason and gives an empty vector, so no
// exception reaches the caller and the test runs on.
inline std::vector<BYTE> Bytes(const CString& path) {
    try {
        return ReadWholeFile(path.c_str());
    } catch (const CException& e) {
        ADD_FAILURE() << "cannot read " << path << ": " << e.GetErrorMessage();
        return {};
    }
}

}  // namespace ornrepro::test
