#pragma once

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QProcess>
#include <QString>
#include <optional>

// The one video every stream of the local cloud plays: a test pattern with a tone,
// made by ffmpeg on first use and kept in the cache folder as an MP4 and as HLS
// (a playlist with its segments). Made in the background: until it is ready, streams
// are not there yet.
class GeneratedMedia : public QObject {
    Q_OBJECT

public:
    GeneratedMedia(QDir cacheFolder, int seconds, QObject* parent = nullptr);

    // Starts ffmpeg unless the files are there already.
    void prepare();
    bool isReady() const { return m_ready; }
    int seconds() const { return m_seconds; }

    std::optional<QByteArray> mp4() const;
    std::optional<QByteArray> hlsPlaylist() const;
    // A segment named in the playlist; any other name is none.
    std::optional<QByteArray> hlsSegment(const QString& name) const;

signals:
    void ready();
    void failed(const QString& reason);

private:
    QString mp4Path() const;
    QString hlsFolder() const;
    void run(const QStringList& arguments, void (GeneratedMedia::*next)());
    void makeHls();
    void finish();

    QDir m_folder;
    int m_seconds;
    bool m_ready = false;
    QProcess m_ffmpeg;
};
