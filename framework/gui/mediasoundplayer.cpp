/*
 * Turns an alias, a tone or a path into a checked wave file and starts it. An alias or a tone
 * first becomes a file path; PlayFile then checks that path until it passes once and hands it to
 * the sink. The effect sink keeps one loaded effect per path and starts it without waiting, so
 * true means started, not heard. A sink factory affects just the sinks created after it is
 * installed.
 */
#include "mediasoundplayer.h"
#include <QAudioDevice>
#include <QMediaDevices>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <QUrl>
#include <map>
#include "videoframe.h"
#include "wavefile.h"

namespace {
// A leading colon marks a Qt resource: ":/a.wav" becomes "qrc:/a.wav". Other paths are taken as
// local files.
QUrl SourceUrl(const CString& path) {
    const QString p = QString::fromUtf8(path.c_str());
    return p.startsWith(':') ? QUrl("qrc" + p) : QUrl::fromLocalFile(p);
}

class CEffectSink : public CSoundSink {
public:
    // The outputs are asked once and then followed, so that a hit never waits on the sound system.
    CEffectSink() : m_hasOutput(!QMediaDevices::audioOutputs().isEmpty()) {
        // m_devices is both sender and context, so the connection ends with the sink and the
        // captured this is not used after it.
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
    // The backend is chosen before the effect sink is built, because its constructor already asks
    // Qt for the audio outputs.
    AfxChooseMediaBackend();
    return std::make_unique<CEffectSink>();
}

CMediaSoundPlayer::CMediaSoundPlayer(std::unique_ptr<CSoundSink> sink) : m_sink(std::move(sink)) {}

// Defined here because the header only declares QTemporaryDir; destroying the folder also removes
// the tone files.
CMediaSoundPlayer::~CMediaSoundPlayer() = default;

namespace {
// A mono 16-bit wave file of the tone, faded in and out so that it does not click.
QByteArray ToneWave(int frequency, int milliseconds) {
    constexpr int kRate = 22050;
    constexpr double kPi = 3.14159265358979323846;
    // 100 ms gives 2205 samples; the fade is 110 samples, about 5 ms.
    const int samples = std::max(1, kRate * milliseconds / 1000), fade = std::max(1, kRate / 200);
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        // The envelope is 0 at both ends and 1 between the fades. A 5 ms tone has 110 samples, is
        // all fade and peaks near 0.5.
        const double envelope = std::min({1.0, double(i) / fade, double(samples - 1 - i) / fade});
        const auto v = qint16(std::lround(0.5 * 32767 * envelope * std::sin(2 * kPi * frequency * i / kRate)));
        qToLittleEndian(v, data.data() + 2 * i);
    }
    auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray fmt = u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
    // The RIFF size counts what follows it, 36 bytes plus the samples: 2205 samples give 4410 + 36
    // = 4446.
    QByteArray body = "WAVEfmt " + u32(quint32(fmt.size())) + fmt + "data" + u32(quint32(data.size())) + data;
    return "RIFF" + u32(quint32(body.size())) + body;
}
}  // namespace

bool CMediaSoundPlayer::PlayTone(int frequency, int milliseconds) {
    if (frequency <= 0 || milliseconds <= 0) return false;
    // An empty path means the tone is not written yet; a failed write leaves it empty, so the next
    // call tries again.
    CString& path = m_tones[{frequency, milliseconds}];
    if (path.empty()) {
        if (!m_toneFolder) m_toneFolder = std::make_unique<QTemporaryDir>();
        const QString file = m_toneFolder->filePath(QString("tone-%1-%2.wav").arg(frequency).arg(milliseconds));
        // The file closes at the end of this block, before PlayFile reads it back.
        QFile out(file);
        if (!m_toneFolder->isValid() || !out.open(QIODevice::WriteOnly) ||
            out.write(ToneWave(frequency, milliseconds)) < 0)
            return false;
        path = file.toUtf8().constData();
    }
    return PlayFile(path);
}

bool CMediaSoundPlayer::PlayAlias(const char* alias) {
    if (!alias || !m_aliasFile) return false;
    return PlayFile(m_aliasFile(alias));
}

bool CMediaSoundPlayer::PlayFile(const CString& path) {
    // A path that has passed is not checked again; a failing one is checked at each play.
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
