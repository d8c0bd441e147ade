/*
 * Has ffmpeg encode a test pattern with a tone into an MP4, cuts that MP4 into HLS segments, and
 * hands out the bytes of the results. prepare() starts a chain driven by the process's finished
 * signal: encode, makeHls(), finish(). A failing ffmpeg run ends the chain with failed(). Both
 * steps share one QProcess, so they run one after the other and need a running event loop. The
 * readers give nothing until finish() has set m_ready.
 */
#include "generated_media.h"

#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives nullopt, while an empty file gives an empty array, so callers
// can tell the two apart.
std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

GeneratedMedia::GeneratedMedia(QDir cacheFolder, int seconds, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(cacheFolder))
    , m_seconds(seconds)
{
    m_ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    // ffmpeg ends with this program, however it ends (a terminated run leaves no encoder behind).
    m_ffmpeg.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QString GeneratedMedia::mp4Path() const
{
    // The length is part of the name, so changing it does not reuse media of another length: 180
    // seconds gives "pattern-180s.mp4".
    return m_folder.filePath(u"pattern-%1s.mp4"_s.arg(m_seconds));
}

QString GeneratedMedia::hlsFolder() const
{
    return m_folder.filePath(u"pattern-%1s-hls"_s.arg(m_seconds));
}

void GeneratedMedia::prepare()
{
    // The playlist gets its final name as the last step, so finding it means the segments were
    // completed. On this path ready() is emitted before prepare() returns, so listeners must be
    // connected beforehand.
    if (QFile::exists(QDir(hlsFolder()).filePath(u"index.m3u8"_s)) && QFile::exists(mp4Path())) {
        finish();
        return;
    }
    if (!m_folder.mkpath(u"."_s)) {
        emit failed(u"cannot create the cache folder "_s + m_folder.path());
        return;
    }
    // Written under a temporary name first, so an interrupted run never leaves a half file that looks done.
    run({u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=640x360:rate=25"_s, u"-f"_s,
            u"lavfi"_s, u"-i"_s, u"sine=frequency=440:sample_rate=48000"_s, u"-t"_s, QString::number(m_seconds),
            u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-g"_s, u"50"_s,
            u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"96k"_s, u"-movflags"_s, u"+faststart"_s, u"-f"_s, u"mp4"_s,
            mp4Path() + u".part"_s},
        &GeneratedMedia::makeHls);
}

void GeneratedMedia::run(const QStringList& arguments, void (GeneratedMedia::*next)())
{
    // Drops the handlers of the previous step. Without this, the end of the HLS step would also
    // call makeHls() again.
    disconnect(&m_ffmpeg, nullptr, this, nullptr);
    connect(&m_ffmpeg, &QProcess::finished, this, [this, next](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) {
            emit failed(u"ffmpeg failed making the test media (exit code %1)"_s.arg(code));
            return;
        }
        (this->*next)();
    });
    connect(&m_ffmpeg, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start emits no finished signal, so it is reported here. A crash
        // does emit one and is reported by the handler above, which avoids a second failed().
        if (error == QProcess::FailedToStart) {
            emit failed(u"ffmpeg is not installed"_s);
        }
    });
    m_ffmpeg.start(u"ffmpeg"_s, arguments);
}

void GeneratedMedia::makeHls()
{
    // QFile::rename() does not overwrite an existing file, so an old MP4 has to go first.
    QFile::remove(mp4Path());
    QFile::rename(mp4Path() + u".part"_s, mp4Path());
    // Leftover segments of an interrupted run are cleared, so that they cannot mix with the new
    // ones.
    QDir(hlsFolder()).removeRecursively();
    QDir().mkpath(hlsFolder());
    const QDir hls(hlsFolder());
    // The streams are copied, not encoded again, so cuts can fall only on keyframes. The MP4 has
    // one at least every 50 frames, 2 seconds at 25 frames per second, which lets 6-second
    // segments line up: 180 seconds make about 30.
    run({u"-v"_s, u"error"_s, u"-y"_s, u"-i"_s, mp4Path(), u"-c"_s, u"copy"_s, u"-f"_s, u"hls"_s, u"-hls_time"_s,
            u"6"_s, u"-hls_list_size"_s, u"0"_s, u"-hls_playlist_type"_s, u"vod"_s, u"-hls_segment_filename"_s,
            hls.filePath(u"segment%03d.ts"_s), hls.filePath(u"index.part.m3u8"_s)},
        &GeneratedMedia::finish);
}

void GeneratedMedia::finish()
{
    const QDir hls(hlsFolder());
    // When prepare() found the files in the cache there is no partial playlist, and the rename is
    // skipped.
    if (QFile::exists(hls.filePath(u"index.part.m3u8"_s))) {
        QFile::rename(hls.filePath(u"index.part.m3u8"_s), hls.filePath(u"index.m3u8"_s));
    }
    m_ready = true;
    emit ready();
}

std::optional<QByteArray> GeneratedMedia::mp4() const
{
    return m_ready ? readWhole(mp4Path()) : std::nullopt;
}

std::optional<QByteArray> GeneratedMedia::hlsPlaylist() const
{
    return m_ready ? readWhole(QDir(hlsFolder()).filePath(u"index.m3u8"_s)) : std::nullopt;
}

std::optional<QByteArray> GeneratedMedia::hlsSegment(const QString& name) const
{
    // The name becomes part of a file path, so it must have the form makeHls() gives its segments:
    // "segment007.ts" passes, "index.m3u8" and "../x.ts" do not.
    static const QRegularExpression segmentName(u"^segment\\d{3}\\.ts$"_s);
    if (!m_ready || !segmentName.match(name).hasMatch()) {
        return std::nullopt;
    }
    return readWhole(QDir(hlsFolder()).filePath(name));
}
