/*
 * Cuts the laser unit's byte stream into fixed-length records and turns them into readings or
 * environment values. Receive collects bytes and passes each complete record on; m_bATCUpdate
 * decides whether it is parsed as a reading or as part of an ATC update. An update begins with
 * StartATCUpdate, gathers kATCRecords records, computes pressure and temperatures, and then
 * switches the unit back to readings with LY. LaserValueOf applies direction, scale and offset to
 * a raw value.
 */
#include "laserlink.h"
#include <cstdio>
#include <cstdlib>
#include "framework/core/trace.h"

namespace {
constexpr const char* kRecordChars = "+-.0123456789 ";
constexpr const char* kNumberChars = "+-.0123456789";
constexpr const char* kIntegerChars = "+-0123456789";

// The text of s from pos on that consists of chars, and pos moved behind it.
CString Take(const CString& s, size_t& pos, const char* chars) {
    // When every remaining character matches, the search finds no end, and the size of the text is
    // used instead.
    const size_t end = std::min(s.find_first_not_of(chars, pos), s.size());
    CString run = s.substr(pos, end - pos);
    pos = end;
    return run;
}

void Skip(const CString& s, size_t& pos, const char* chars) { pos = std::min(s.find_first_not_of(chars, pos), s.size()); }
}  // namespace

CLaserLink::CLaserLink() = default;

void CLaserLink::Drop(size_t count, const char* why) {
    // The count adds up over the life of the link, while the text describes only the latest drop.
    m_nDropped += long(count);
    m_strLineProblem.Format("The laser line sent %zu characters that make no record (%s); they were dropped.", count,
                            why);
    TRACE("%s\n", m_strLineProblem.c_str());
}

int CLaserLink::Receive(std::string_view bytes) {
    // A record may arrive in pieces, so new bytes join the unfinished rest of the last call.
    m_strReceive.append(bytes.data(), bytes.size());
    int taken = 0;
    size_t pos = 0;
    const size_t size = m_strReceive.size();
    while (pos < size) {
        const size_t end = std::min(m_strReceive.find_first_not_of(kRecordChars, pos), size);
        const size_t run = end - pos;
        if (end == size) {
            // The run has no terminator yet; one already longer than a record can never become one.
            if (run > size_t(kRecordLength)) {
                if (!m_bSkippingRun) Drop(run, "a run longer than 24 characters");
                else m_nDropped += long(run);
                // The flag outlives this call. Without it, the tail of an overlong run could have
                // just the length of a record and be taken for one.
                m_bSkippingRun = true;
                pos = end;
            }
            break;
        }
        // Only the exact length makes a record. The empty run between CR and LF fits neither
        // branch and is passed over without a count.
        if (run == size_t(kRecordLength) && !m_bSkippingRun) {
            m_strLastRecord = m_strReceive.substr(pos, run);
            ProcessLaserRecord(m_strLastRecord);
            ++taken;
            ++m_nRecords;
        } else if (run > 0 && !m_bSkippingRun) {
            Drop(run, run < size_t(kRecordLength) ? "a short or marked reading" : "a run longer than 24 characters");
        }
        m_bSkippingRun = false;
        const char stop = m_strReceive[end];
        // CR and LF end every record; anything else there is noise.
        if (stop != '\r' && stop != '\n') Drop(1, "a character that is no part of a record");
        pos = end + 1;
    }
    // What is left is a run still waiting for its terminator.
    m_strReceive.erase(0, pos);
    return taken;
}

void CLaserLink::ProcessLaserRecord(const CString& record) {
    if (m_bATCUpdate) ProcessATC(record);
    else ProcessReading(record);
}

void CLaserLink::ProcessReading(const CString& record) {
    size_t pos = 0;
    Skip(record, pos, " ");
    const CString field1 = Take(record, pos, kNumberChars);
    double value = 0.0;
    // A first field of seven characters or fewer leaves m_dRawLaser at the previous reading.
    if (field1.size() > 7) value = m_dRawLaser = std::strtod(field1.c_str(), nullptr);
    if (m_bAveraging && !m_bAverageReady && m_bCollect) {
        const int index = m_averager.Add(value);
        // Add returns an index, so with a window of 5 the fifth sample gives 4 and completes the
        // average. Collecting then stops until m_bCollect is set and m_bAverageReady cleared
        // again.
        if (index + 1 == m_averager.GetMaxCount()) {
            m_dAverage = m_averager.Average();
            m_bAverageReady = true;
            m_bCollect = false;
            m_averager.RemoveAll();
        }
    }
    Skip(record, pos, " ");
    m_strSecondField = Take(record, pos, kNumberChars);
    Skip(record, pos, " ");
    m_strThirdField = Take(record, pos, kNumberChars);
}

void CLaserLink::ProcessATC(const CString& record) {
    size_t pos = 0;
    Skip(record, pos, " ");
    CString fields[4];
    fields[0] = Take(record, pos, kIntegerChars);
    // Records of another form do not advance the counter. A reading such as "+0.123456" yields
    // "+0" here, since the point ends the field, and is passed over.
    if (fields[0].size() != 3 || m_nATCCounter < 0 || m_nATCCounter >= kATCRecords) return;
    for (int f = 1; f < 4; ++f) {
        // The point only separates fields here, so "12.34" is read as 12 and 34.
        Skip(record, pos, " .");
        fields[f] = Take(record, pos, kIntegerChars);
    }
    for (int f = 0; f < 4; ++f) m_ATCRecords[m_nATCCounter][f] = fields[f];
    if (++m_nATCCounter == kATCRecords) {
        // The flag goes down before LY is sent, so that the records that follow are parsed as
        // readings.
        m_bATCUpdate = false;
        ComputeEnvironment();
        SendLaserCommand(kLaserLY);
    }
}

// With no sender set, this returns false and nothing goes out.
bool CLaserLink::Send(const char* text) { return m_send && m_send(text); }

void CLaserLink::SendLaserCommand(int command) {
    // Every command other than kLaserAK is sent and recorded as LY, and either one ends an ATC
    // update in progress.
    Send(command == kLaserAK ? "AK" : "LY");
    m_nLastLaserCommand = command == kLaserAK ? kLaserAK : kLaserLY;
    m_bATCUpdate = false;
}

void CLaserLink::StartATCUpdate() {
    Send("CRRTF");
    m_nATCCounter = 0;
    m_nLastLaserCommand = kLaserCRRTF;
    m_bATCUpdate = true;
}

void CLaserLink::ComputeEnvironment() {
    double sum[4] = {0, 0, 0, 0};
    // Only the later half of the records is averaged. With ten records these are rows 5 to 9; an
    // odd count puts the middle row in as well.
    constexpr int kFirst = kATCRecords / 2;
    for (int r = kFirst; r < kATCRecords; ++r)
        for (int f = 0; f < 4; ++f) sum[f] += std::strtod(m_ATCRecords[r][f].c_str(), nullptr);
    const double n = kATCRecords - kFirst;
    m_dAirPressure = sum[0] / n * 0.8783 / 25.4;
    // A mean of 410 gives 410 * 0.04883 = 20.02, and times 9/5 plus 32 that is 68.04 degrees F.
    // OnMaterial compares the material temperature with 68 on this same scale.
    m_dAirTemp = sum[1] / n * 0.04883 * 9.0 / 5.0 + 32.0;
    m_dMaterialTemp = sum[3] / n * 0.04883 * 9.0 / 5.0 + 32.0;
    m_strAirPressure.Format("%.*lf", 2, m_dAirPressure);
    m_strAirTemp.Format("%.*lf", 2, m_dAirTemp);
    m_strMaterialTemp.Format("%.*lf", 3, m_dMaterialTemp);
}

double CLaserLink::LaserValueOf(bool addOffset, double raw) const {
    // The direction is applied before the scale, and the offset is added last, neither reversed
    // nor scaled. Raw 2 with scale 0.9999, reversed, and offset 0.5 gives -1.9998 + 0.5 = -1.4998.
    double value = m_dLaserScale * (m_bReverse ? -raw : raw);
    if (addOffset) value += m_dLaserOffset;
    return value;
}

CString CLaserLink::FormatValue(double value) {
    CString text;
    text.Format("%.*lf", 6, value);
    return text;
}
