#include "mediasoundplayer.h"
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include "videoframe.h"
#include "wavefile.h"

namespace {
QUrl SourceUrl(const CString& path) {
    const QString p = QString::fromUtf8(path.c_str());
    return p.startsWith(':') ? QUrl("qrc" + p) : QUrl::fromLocalFile(p);
}

class CEffectSink : public CSoundSink {
public:
    // The outputs are asked once and then followed, so that a hit never waits on the sound system.
    CEffectSink() : m_hasOutput(!QMediaDevices::audioOutputs().isEmpty()) {
        QObject::connect(&m_devices, &QMediaDevices::audioOutputsChanged, &m_devices,
                         [this] { m_hasOutput = !QMediaDevices::audioOutputs().isEmpty(); });
    }
    bool HasOutput() const override { return m_hasOutput; }

    bool Play(const CString& path) override {
        if (!HasOutput()) return false;
        std::unique_ptr<QSoundEffect>& effect = m_effects[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(SourceUrl(path));
        }
        if (effect->status() == QSoundEffect::Error) return false;
        // play() while the file still loads starts it once loaded; nothing here waits for the device.
        effect->play();
        return true;
    }

private:
    QMediaDevices m_devices;
    bool m_hasOutput;
    std::map<CString, std::unique_ptr<QSoundEffect>> m_effects;
};

SoundSinkFactory& Factory() {
    static SoundSinkFactory factory;
    return factory;
}
}  // namespace

void AfxSetSoundSinkFactory(SoundSinkFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<CSoundSink> AfxCreateAudioSink() {
    if (Factory()) return Factory()();
    AfxChooseMediaBackend();
    return std::make_unique<CEffectSink>();
}

CMediaSoundPlayer::CMediaSoundPlayer(std::unique_ptr<CSoundSink> sink) : m_sink(std::move(sink)) {}

bool CMediaSoundPlayer::PlayAlias(const char* alias) {
    if (!alias || !m_aliasFile) return false;
    return PlayFile(m_aliasFile(alias));
}

bool CMediaSoundPlayer::PlayFile(const CString& path) {
    if (!m_good.count(path)) {
        WaveFormat format;
        CString problem;
        if (!AfxCheckWaveFile(path, format, problem)) {
            if (m_named.insert(path).second && m_report)
                m_report(FormatString("The sound file \"%s\" %s; no sound is played for it.", path.c_str(),
                                      problem.c_str()));
            return false;
        }
        m_named.erase(path);
        m_good.insert(path);
    }
    return m_sink && m_sink->Play(path);
}
