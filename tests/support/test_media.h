#pragma once

// Media files the playback tests play, made once per process with ffmpeg: a few
// seconds of H.264 video and AAC audio, as one MP4 and as an HLS playlist with its
// segments. The picture is ffmpeg's moving test pattern with a white band over the
// top quarter and a black one over the bottom quarter, so a drawn frame shows which
// way up it is.

#include <QString>

namespace tavrin::test {

class TestMedia {
public:
    static constexpr int kSeconds = 4;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    // Generated on first use; throws std::runtime_error when ffmpeg fails.
    static const TestMedia& get();

    QString mp4Path() const;
    QString hlsDirectory() const; // holds kHlsPlaylist and its segments
    static constexpr const char* kHlsPlaylist = "index.m3u8";

private:
    explicit TestMedia(QString directory);
    QString m_directory;
};

} // namespace tavrin::test
