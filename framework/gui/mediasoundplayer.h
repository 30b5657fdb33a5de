// The programs' sound player on Qt Multimedia: short wave files played as sound effects, started without
// waiting on the audio device. An alias plays the file the program assigns to it. A file that is missing or
// damaged is named once through the report and checked again at the next play, so a mended file plays;
// without an audio output nothing is played.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include "soundplayer.h"

class QTemporaryDir;

// Where a checked file is played: the audio device, or a test's recording.
class CSoundSink {
public:
    virtual ~CSoundSink() = default;
    virtual bool HasOutput() const = 0;
    // Starts the file and returns at once; false when it could not be started.
    virtual bool Play(const CString& path) = 0;
};

// The audio output through QSoundEffect, or what the installed factory makes: tests put a recording in
// place of the audio device for the players made afterwards (nullptr puts the device back).
std::unique_ptr<CSoundSink> AfxCreateAudioSink();
using SoundSinkFactory = std::function<std::unique_ptr<CSoundSink>()>;
void AfxSetSoundSinkFactory(SoundSinkFactory factory);

class CMediaSoundPlayer : public CSoundPlayer {
public:
    using AliasFile = std::function<CString(const char* alias)>;
    using Report = std::function<void(const CString& message)>;

    explicit CMediaSoundPlayer(std::unique_ptr<CSoundSink> sink);
    ~CMediaSoundPlayer() override;

    void SetAliasFiles(AliasFile aliasFile) { m_aliasFile = std::move(aliasFile); }
    void SetReport(Report report) { m_report = std::move(report); }
    bool HasOutput() const override { return m_sink && m_sink->HasOutput(); }

    bool PlayAlias(const char* alias) override;
    bool PlayFile(const CString& path) override;
    // A sine tone, made once per frequency and length as a wave file in a folder of the player's own.
    bool PlayTone(int frequency, int milliseconds) override;

private:
    std::unique_ptr<CSoundSink> m_sink;
    AliasFile m_aliasFile;
    Report m_report;
    std::set<CString> m_good;
    std::set<CString> m_named;
    std::unique_ptr<QTemporaryDir> m_toneFolder;
    std::map<std::pair<int, int>, CString> m_tones;
};
