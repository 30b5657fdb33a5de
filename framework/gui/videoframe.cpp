/*
 * Plays the file into a video sink and waits in a local event loop until a frame, an error, a
 * status without video or the time limit ends the wait. The caller's other events keep running
 * during that wait.
 */
#include "videoframe.h"
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

void AfxChooseMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool AfxReadFirstVideoFrame(const CString& path, QImage& frame, int timeLimitMs) {
    const QFileInfo file(QString::fromUtf8(path.c_str()));
    if (!file.isFile() || !file.isReadable()) return false;
    AfxChooseMediaBackend();
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QEventLoop loop;
    QImage first;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& f) {
        // The first frame that converts to an image wins; invalid ones are passed over and the
        // wait goes on.
        if (!first.isNull() || !f.isValid()) return;
        first = f.toImage();
        if (!first.isNull()) loop.quit();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] { loop.quit(); });
    QObject::connect(&player, &QMediaPlayer::hasVideoChanged, &loop, [&](bool video) {
        // While the media is still loading, a lack of video is not yet final.
        if (!video && player.mediaStatus() != QMediaPlayer::LoadingMedia) loop.quit();
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        const bool loaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
        if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia || (loaded && !player.hasVideo()))
            loop.quit();
    });
    // A decoder that never answers must not hold the dialog.
    QTimer::singleShot(timeLimitMs, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    player.play();
    // The signals may already have fired inside setSource or play. A quit before exec has no
    // effect, so entering the loop then could wait out the whole limit.
    if (first.isNull() && player.error() == QMediaPlayer::NoError) loop.exec();
    player.stop();
    if (first.isNull()) return false;
    frame = first.convertToFormat(QImage::Format_RGB32);
    return true;
}
