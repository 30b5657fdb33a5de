// The calibration program's side of the laser unit's line: the commands, cutting the received bytes into
// 24-character records, reading and ATC records, the environment values, the laser value and averaging.
// No window: the main frame owns one and feeds it what the port receives.
#pragma once
#include <functional>
#include <string_view>
#include "framework/core/cstring.h"
#include "laseraverager.h"

// The last command sent to the unit.
enum ELaserCommand { kLaserSDS = 1, kLaserCRRTF = 2, kLaserAK = 3, kLaserLY = 4 };

class CLaserLink {
public:
    static constexpr int kRecordLength = 24;
    static constexpr int kATCRecords = 20;
    // Writes a command to the unit; false when the port refused it.
    using CSender = std::function<bool(std::string_view text)>;

    CLaserLink();
    void SetSender(CSender sender) { m_send = std::move(sender); }

    // Appends what the port received and takes every complete record off the buffer: a record needs
    // one character behind it. Returns the records taken.
    int Receive(std::string_view bytes);
    void ProcessLaserRecord(const CString& record);
    // Sends a command text as it stands; false when it could not be written.
    bool Send(const char* text);
    // 3 "AK" or 4 "LY": records the command and ends an ATC update.
    void SendLaserCommand(int command);
    // "CRRTF": the next 20 records with a three-character first field are ATC records.
    void StartATCUpdate();
    void ComputeEnvironment();

    double LaserValueOf(bool addOffset, double raw) const;
    double LaserValue(bool addOffset) const { return LaserValueOf(addOffset, m_dRawLaser); }
    static CString FormatValue(double value);

    void SetAverageCount(int n) { m_averager.SetMaxCount(n); }
    void ClearAverage() { m_averager.RemoveAll(); }
    const CLaserAverager& Averager() const { return m_averager; }

    // Records taken since the link began.
    long RecordCount() const { return m_nRecords; }
    // Characters that made no record since the link began, and the last problem in words.
    long DroppedCharacters() const { return m_nDropped; }
    const CString& LineProblem() const { return m_strLineProblem; }

    int m_nLastLaserCommand = 0;
    bool m_bATCUpdate = false;
    int m_nATCCounter = 0;
    CString m_ATCRecords[kATCRecords][4];
    CString m_strReceive;
    CString m_strLastRecord;
    double m_dRawLaser = 0.0;
    CString m_strSecondField;
    CString m_strThirdField;
    double m_dLaserScale = 1.0;
    bool m_bReverse = false;
    double m_dLaserOffset = 0.0;
    bool m_bOffsetApplies = false;
    double m_dAirPressure = 0.0;
    double m_dAirTemp = 0.0;
    double m_dMaterialTemp = 68.0;
    CString m_strAirPressure;
    CString m_strAirTemp;
    CString m_strMaterialTemp;
    bool m_bAveraging = false;
    bool m_bAverageReady = false;
    bool m_bCollect = false;
    double m_dAverage = 0.0;

private:
    void ProcessReading(const CString& record);
    void ProcessATC(const CString& record);
    void Drop(size_t count, const char* why);

    CSender m_send;
    CLaserAverager m_averager;
    // Inside a run already too long to be a record: everything up to the next terminator goes.
    bool m_bSkippingRun = false;
    long m_nRecords = 0;
    long m_nDropped = 0;
    CString m_strLineProblem;
};
