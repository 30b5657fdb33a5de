// A recording in place of the audio device: while the scope lives, every player made gets a sink with an
// output that keeps the file names it is given to play, in order.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/paths.h"
#include "framework/gui/mediasoundplayer.h"

class CRecordingSink : public CSoundSink {
public:
    explicit CRecordingSink(std::vector<CString>& played) : m_played(played) {}
    bool HasOutput() const override { return true; }
    bool Play(const CString& path) override {
        m_played.push_back(PathFileName(path));
        return true;
    }

private:
    std::vector<CString>& m_played;
};

class CRecordingSinkScope {
public:
    CRecordingSinkScope() { AfxSetSoundSinkFactory([this] { return std::make_unique<CRecordingSink>(played); }); }
    ~CRecordingSinkScope() { AfxSetSoundSinkFactory(nullptr); }
    CRecordingSinkScope(const CRecordingSinkScope&) = delete;
    CRecordingSinkScope& operator=(const CRecordingSinkScope&) = delete;

    std::vector<CString> played;
};
