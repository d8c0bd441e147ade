/*
 * Makes a short MP4 with ffmpeg and repackages the same streams as HLS, both in one temporary
 * folder. The first call to get does this work and later calls return the stored object, whose
 * paths are all built from that folder.
 */
#include "support/test_media.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

namespace tavrin::test {

namespace {

void runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    // The wait also returns false when ffmpeg cannot be started or runs for over 60 seconds.
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        throw std::runtime_error("ffmpeg could not make the test media: " + ffmpeg.readAll().toStdString());
    }
}

} // namespace

const TestMedia& TestMedia::get()
{
    // Static, because the folder is deleted with this object and the files must last until the
    // process ends.
    static std::unique_ptr<QTemporaryDir> directory;
    static std::unique_ptr<TestMedia> media;
    if (media) {
        return *media;
    }
    directory = std::make_unique<QTemporaryDir>();
    if (!directory->isValid()) {
        throw std::runtime_error("no temporary folder for the test media");
    }
    // The constructor is private, so make_unique could not call it.
    auto made = std::unique_ptr<TestMedia>(new TestMedia(directory->path()));
    const QString picture = QStringLiteral("testsrc2=size=%1x%2:rate=25,"
                                           "drawbox=x=0:y=0:w=iw:h=ih/4:color=white:t=fill,"
                                           "drawbox=x=0:y=ih*3/4:w=iw:h=ih/4:color=black:t=fill")
                                .arg(kWidth)
                                .arg(kHeight);
    // A key frame every 25 frames at 25 frames a second is one per second. The HLS step copies the
    // video without encoding it and can cut only at key frames, so its one-second segments depend
    // on this.
    runFfmpeg({"-f", "lavfi", "-i", picture, "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t",
        QString::number(kSeconds), "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p", "-c:a",
        "aac", "-b:a", "64k", "-movflags", "+faststart", made->mp4Path()});
    const QString hls = made->hlsDirectory();
    QDir().mkpath(hls);
    runFfmpeg({"-i", made->mp4Path(), "-c", "copy", "-f", "hls", "-hls_time", "1", "-hls_list_size", "0",
        "-hls_segment_filename", hls + "/segment%03d.ts", hls + "/" + kHlsPlaylist});
    // Stored only once both runs have succeeded; after an exception the next call starts again in
    // a new folder.
    media = std::move(made);
    return *media;
}

TestMedia::TestMedia(QString directory)
    : m_directory(std::move(directory))
{ }

QString TestMedia::mp4Path() const
{
    return m_directory + QStringLiteral("/clip.mp4");
}

QString TestMedia::hlsDirectory() const
{
    return m_directory + QStringLiteral("/hls");
}

} // namespace tavrin::test
