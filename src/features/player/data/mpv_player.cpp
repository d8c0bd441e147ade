#include "features/player/data/mpv_player.h"

#include "features/player/data/mpv_core.h"
#include "features/player/data/mpv_library.h"
#include "features/player/domain/playback_engine_error.h"
#include "features/player/domain/playback_log.h"
#include "features/player/domain/stream_address.h"

#include <QCoroFuture>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

enum ObservedProperty : std::uint64_t { TimePos = 1, Duration, Pause, Speed, TrackList };

// The protocols ffmpeg may open, for the stream itself and for whatever a playlist points
// at: network and in-memory ones only, never local files. Every scheme that
// StreamAddress::isPlayable admits is here (rtsp is a demuxer that opens tcp, udp and rtp).
const char* const kProtocolWhitelist = "udp,rtp,tcp,tls,data,http,https,crypto,rtmp";

void setOption(mpv_handle* handle, const char* name, const char* value)
{
    const int status = MpvLibrary::api().setOptionString(handle, name, value);
    if (status < 0) {
        throw PlaybackEngineError(
            std::string("The video engine refused the option ") + name + ": " + MpvLibrary::api().errorString(status));
    }
}

// Key-value options through a node map, so the comma-separated whitelist needs no quoting.
void setLavfOption(mpv_handle* handle, const char* option, const char* key, const char* value)
{
    mpv_node entry{};
    entry.format = MPV_FORMAT_STRING;
    entry.u.string = const_cast<char*>(value);
    char* keys[] = {const_cast<char*>(key)};
    mpv_node_list list{};
    list.num = 1;
    list.values = &entry;
    list.keys = keys;
    mpv_node map{};
    map.format = MPV_FORMAT_NODE_MAP;
    map.u.list = &list;
    const int status = MpvLibrary::api().setOption(handle, option, MPV_FORMAT_NODE, &map);
    if (status < 0) {
        throw PlaybackEngineError(std::string("The video engine refused the option ") + option + ": "
            + MpvLibrary::api().errorString(status));
    }
}

void configure(mpv_handle* handle, const MpvPlayer::Options& options)
{
    // Nothing from the user's mpv set-up, no scripts and no youtube-dl: only what is set here runs.
    // The scripts built into mpv have switches of their own; "load-scripts" does not reach them.
    static const std::pair<const char*, const char*> fixed[] = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"terminal", "no"},
        {"load-unsafe-playlists", "no"},
        {"tls-verify", "yes"},
        {"title", "Tavrin IPTV"},
        {"demuxer-max-bytes", "33554432"},
        {"idle", "yes"},
        {"keep-open", "no"},
        {"pause", "yes"},
    };
    for (const auto& [name, value] : fixed) {
        setOption(handle, name, value);
    }
    setLavfOption(handle, "demuxer-lavf-o", "protocol_whitelist", kProtocolWhitelist);
    setLavfOption(handle, "stream-lavf-o", "protocol_whitelist", kProtocolWhitelist);

    setOption(handle, "vo", options.video == MpvPlayer::VideoOutput::Render ? "libmpv" : "null");
    if (!options.audio) {
        setOption(handle, "ao", "null");
    }
    setOption(handle, "hwdec", options.hardwareDecoding ? "auto-safe" : "no");
    if (!options.hardwareDecoding) {
        setOption(handle, "gpu-hwdec-interop", "no");
    }
    const int status = MpvLibrary::api().requestLogMessages(handle, "error");
    if (status < 0) {
        throw PlaybackEngineError(
            std::string("The video engine refused its log level: ") + MpvLibrary::api().errorString(status));
    }
}

PlaybackEngine::Microseconds toMicroseconds(double seconds)
{
    return PlaybackEngine::Microseconds(std::llround(seconds * 1'000'000.0));
}

const mpv_node* mapValue(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP) {
        return nullptr;
    }
    for (int i = 0; i < map.u.list->num; ++i) {
        if (std::strcmp(map.u.list->keys[i], key) == 0) {
            return &map.u.list->values[i];
        }
    }
    return nullptr;
}

QString textOf(const mpv_node& map, const char* key)
{
    const mpv_node* value = mapValue(map, key);
    return value && value->format == MPV_FORMAT_STRING ? QString::fromUtf8(value->u.string) : QString();
}

bool flagOf(const mpv_node& map, const char* key)
{
    const mpv_node* value = mapValue(map, key);
    return value && value->format == MPV_FORMAT_FLAG && value->u.flag != 0;
}

double numberOf(const mpv_node& map, const char* key)
{
    const mpv_node* value = mapValue(map, key);
    if (!value) {
        return 0;
    }
    if (value->format == MPV_FORMAT_INT64) {
        return static_cast<double>(value->u.int64);
    }
    return value->format == MPV_FORMAT_DOUBLE ? value->u.double_ : 0;
}

std::optional<PlaybackTrack::Kind> trackKind(const QString& type)
{
    if (type == QLatin1String("video")) {
        return PlaybackTrack::Kind::Video;
    }
    if (type == QLatin1String("audio")) {
        return PlaybackTrack::Kind::Audio;
    }
    if (type == QLatin1String("sub")) {
        return PlaybackTrack::Kind::Subtitle;
    }
    return std::nullopt;
}

QList<PlaybackTrack> parseTrackList(const mpv_node& list)
{
    QList<PlaybackTrack> tracks;
    if (list.format != MPV_FORMAT_NODE_ARRAY) {
        return tracks;
    }
    for (int i = 0; i < list.u.list->num; ++i) {
        const mpv_node& entry = list.u.list->values[i];
        const std::optional<PlaybackTrack::Kind> kind = trackKind(textOf(entry, "type"));
        if (!kind) {
            continue;
        }
        PlaybackTrack track;
        track.kind = *kind;
        track.id = static_cast<int>(numberOf(entry, "id"));
        track.title = textOf(entry, "title");
        track.language = textOf(entry, "lang");
        track.codec = textOf(entry, "codec");
        track.selected = flagOf(entry, "selected");
        track.isDefault = flagOf(entry, "default");
        track.forced = flagOf(entry, "forced");
        track.external = flagOf(entry, "external");
        track.width = static_cast<int>(numberOf(entry, "demux-w"));
        track.height = static_cast<int>(numberOf(entry, "demux-h"));
        track.frameRate = numberOf(entry, "demux-fps");
        track.bitrate = static_cast<qint64>(numberOf(entry, "demux-bitrate"));
        track.channelCount = static_cast<int>(numberOf(entry, "demux-channel-count"));
        tracks.append(track);
    }
    return tracks;
}

const char* trackProperty(PlaybackTrack::Kind kind)
{
    switch (kind) {
    case PlaybackTrack::Kind::Video:
        return "vid";
    case PlaybackTrack::Kind::Audio:
        return "aid";
    case PlaybackTrack::Kind::Subtitle:
        return "sid";
    }
    return "vid";
}

void throwIfFailed(int status, const char* action)
{
    if (status == 0) {
        return;
    }
    if (status > 0) {
        throw PlaybackEngineError("The player was closed");
    }
    throw PlaybackEngineError(std::string(action) + " failed: " + MpvLibrary::api().errorString(status));
}

} // namespace

MpvPlayer::MpvPlayer(Options options, QObject* parent)
    : PlaybackEngine(parent)
    , m_options(options)
    , m_core(MpvCore::create([&options](mpv_handle* handle) { configure(handle, options); }))
{
    mpv_handle* handle = m_core->handle();
    const MpvLibrary& mpv = MpvLibrary::api();
    mpv.observeProperty(handle, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv.observeProperty(handle, Duration, "duration", MPV_FORMAT_DOUBLE);
    mpv.observeProperty(handle, Pause, "pause", MPV_FORMAT_FLAG);
    mpv.observeProperty(handle, Speed, "speed", MPV_FORMAT_DOUBLE);
    mpv.observeProperty(handle, TrackList, "track-list", MPV_FORMAT_NODE);
    mpv.setWakeupCallback(handle, &MpvPlayer::wakeUp, this);
}

MpvPlayer::~MpvPlayer()
{
    mpv_handle* handle = m_core->handle();
    // After this returns libmpv calls us no more; wake-ups already queued die with this object.
    MpvLibrary::api().setWakeupCallback(handle, nullptr, nullptr);
    // The video item may keep the core a little longer: silence it now.
    const char* stop[] = {"stop", nullptr};
    MpvLibrary::api().commandAsync(handle, 0, stop);
    // Whoever awaits an answer gets "closed" now, not when the last copy of its completion goes.
    for (auto& [id, request] : m_requests) {
        request.complete(kClosed);
    }
    for (auto& waiter : m_videoOutputWaiters) {
        waiter.complete(false);
    }
}

void MpvPlayer::wakeUp(void* player)
{
    // Called on libmpv's threads: only schedule the drain, once per batch.
    auto* self = static_cast<MpvPlayer*>(player);
    if (!self->m_drainQueued.exchange(true)) {
        QMetaObject::invokeMethod(self, &MpvPlayer::drainEvents, Qt::QueuedConnection);
    }
}

void MpvPlayer::drainEvents()
{
    m_drainQueued.store(false);
    QPointer<MpvPlayer> self(this);
    mpv_handle* handle = m_core->handle();
    for (;;) {
        const mpv_event* event = MpvLibrary::api().waitEvent(handle, 0);
        if (event->event_id == MPV_EVENT_NONE) {
            break;
        }
        handleEvent(*event);
        // A listener may have closed the player.
        if (!self) {
            return;
        }
    }
    attachVideoOutputIfReady();
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(*static_cast<const mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_COMMAND_REPLY:
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (const auto found = m_requests.find(event.reply_userdata); found != m_requests.end()) {
            OneShotCompletion<int> completion = found->second;
            m_requests.erase(found);
            completion.complete(event.error);
        }
        break;
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        const QString text = StreamAddress::redacted(QString::fromUtf8(message->text).trimmed());
        if (!text.isEmpty()) {
            qCWarning(lcPlayback).noquote() << "engine:" << message->prefix << text;
        }
        break;
    }
    case MPV_EVENT_START_FILE:
        m_fileLoaded = false;
        if (m_completed) {
            m_completed = false;
            emit completedChanged();
        }
        if (m_position.count() != 0) {
            m_position = Microseconds(0);
            emit positionChanged();
        }
        if (m_duration.count() != 0) {
            m_duration = Microseconds(0);
            emit durationChanged();
        }
        updatePlaying();
        break;
    case MPV_EVENT_FILE_LOADED:
        m_fileLoaded = true;
        updatePlaying();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        m_fileLoaded = false;
        if (end->reason == MPV_END_FILE_REASON_EOF && !m_completed) {
            m_completed = true;
            updatePlaying();
            emit completedChanged();
            break;
        }
        updatePlaying();
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            // The engine's own lines (logged above) name the address; the message stays short.
            emit errorOccurred(QStringLiteral("The stream could not be played (%1)")
                                   .arg(QString::fromUtf8(MpvLibrary::api().errorString(end->error))));
        }
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::handlePropertyChange(const mpv_event_property& property)
{
    // Unavailable values (between files, after the end) keep the last known ones.
    switch (property.format) {
    case MPV_FORMAT_DOUBLE: {
        const double value = *static_cast<const double*>(property.data);
        if (std::strcmp(property.name, "time-pos") == 0) {
            const Microseconds position = toMicroseconds(qMax(0.0, value));
            if (position != m_position) {
                m_position = position;
                emit positionChanged();
            }
        } else if (std::strcmp(property.name, "duration") == 0) {
            const Microseconds duration = toMicroseconds(qMax(0.0, value));
            if (duration != m_duration) {
                m_duration = duration;
                emit durationChanged();
            }
        } else if (std::strcmp(property.name, "speed") == 0 && value != m_rate) {
            m_rate = value;
            emit rateChanged();
        }
        break;
    }
    case MPV_FORMAT_FLAG:
        if (std::strcmp(property.name, "pause") == 0) {
            m_paused = *static_cast<const int*>(property.data) != 0;
            updatePlaying();
        }
        break;
    case MPV_FORMAT_NODE:
        if (std::strcmp(property.name, "track-list") == 0) {
            QList<PlaybackTrack> tracks = parseTrackList(*static_cast<const mpv_node*>(property.data));
            if (tracks != m_tracks) {
                m_tracks = std::move(tracks);
                emit tracksChanged();
            }
        }
        break;
    default:
        break;
    }
}

void MpvPlayer::updatePlaying()
{
    const bool playing = m_fileLoaded && !m_paused && !m_completed;
    if (playing != m_playing) {
        m_playing = playing;
        emit playingChanged();
    }
}

void MpvPlayer::attachVideoOutputIfReady()
{
    if (m_videoOutputWaiters.empty() || !m_core->hasRenderContext()) {
        return;
    }
    for (auto& waiter : m_videoOutputWaiters) {
        waiter.complete(true);
    }
    m_videoOutputWaiters.clear();
}

QFuture<int> MpvPlayer::request(const std::function<int(mpv_handle*, std::uint64_t)>& send)
{
    const std::uint64_t id = m_nextRequestId++;
    OneShotCompletion<int> completion(kClosed);
    const int status = send(m_core->handle(), id);
    if (status < 0) {
        completion.complete(status);
    } else {
        m_requests.emplace(id, completion);
    }
    return completion.future();
}

QCoro::Task<bool> MpvPlayer::waitForVideoOutput()
{
    if (m_options.video != VideoOutput::Render || m_core->hasRenderContext()) {
        co_return true;
    }
    OneShotCompletion<bool> ready(false);
    m_videoOutputWaiters.push_back(ready);
    QTimer::singleShot(m_options.videoOutputWait, this, [ready]() mutable { ready.complete(false); });
    co_return co_await ready.future();
}

QCoro::Task<> MpvPlayer::open(QUrl url)
{
    if (!StreamAddress::isPlayable(url)) {
        throw PlaybackEngineError("Only network stream addresses can be played");
    }
    QPointer<MpvPlayer> self(this);
    // libmpv's video output needs the render context before the media starts, or it plays without picture.
    const bool videoReady = co_await waitForVideoOutput();
    if (!self) {
        throw PlaybackEngineError("The player was closed");
    }
    if (!videoReady) {
        throw PlaybackEngineError("No video output is available");
    }
    qCDebug(lcPlayback).noquote() << "opening" << StreamAddress::redacted(url.toString(QUrl::FullyEncoded));
    const QByteArray address = url.toEncoded();
    co_await setPaused(true);
    if (!self) {
        throw PlaybackEngineError("The player was closed");
    }
    const int status = co_await request([&address](mpv_handle* handle, std::uint64_t id) {
        const char* command[] = {"loadfile", address.constData(), "replace", nullptr};
        return MpvLibrary::api().commandAsync(handle, id, command);
    });
    throwIfFailed(status, "Opening the stream");
}

QCoro::Task<> MpvPlayer::setPaused(bool paused)
{
    const int status = co_await request([&paused](mpv_handle* handle, std::uint64_t id) {
        int flag = paused ? 1 : 0;
        return MpvLibrary::api().setPropertyAsync(handle, id, "pause", MPV_FORMAT_FLAG, &flag);
    });
    throwIfFailed(status, paused ? "Pausing" : "Playing");
}

QCoro::Task<> MpvPlayer::play()
{
    return setPaused(false);
}

QCoro::Task<> MpvPlayer::pause()
{
    return setPaused(true);
}

QCoro::Task<> MpvPlayer::seek(Microseconds position)
{
    const QByteArray seconds = QByteArray::number(std::chrono::duration<double>(position).count(), 'f', 6);
    const int status = co_await request([&seconds](mpv_handle* handle, std::uint64_t id) {
        const char* command[] = {"seek", seconds.constData(), "absolute", nullptr};
        return MpvLibrary::api().commandAsync(handle, id, command);
    });
    throwIfFailed(status, "Seeking");
}

void MpvPlayer::setRate(double rate)
{
    double speed = rate;
    MpvLibrary::api().setPropertyAsync(m_core->handle(), 0, "speed", MPV_FORMAT_DOUBLE, &speed);
}

void MpvPlayer::selectTrack(PlaybackTrack::Kind kind, std::optional<int> id)
{
    const QByteArray value = id ? QByteArray::number(*id) : QByteArray("no");
    const char* text = value.constData();
    MpvLibrary::api().setPropertyAsync(m_core->handle(), 0, trackProperty(kind), MPV_FORMAT_STRING, &text);
}

void MpvPlayer::selectAutomaticTrack(PlaybackTrack::Kind kind)
{
    const char* text = "auto";
    MpvLibrary::api().setPropertyAsync(m_core->handle(), 0, trackProperty(kind), MPV_FORMAT_STRING, &text);
}

void MpvPlayer::setVolume(double level)
{
    // libmpv's scale is percent; above 100 it amplifies, which a player control never asks for.
    double percent = qBound(0.0, level, 1.0) * 100.0;
    MpvLibrary::api().setPropertyAsync(m_core->handle(), 0, "volume", MPV_FORMAT_DOUBLE, &percent);
}

void MpvPlayer::setKeepAspect(bool keep)
{
    int flag = keep ? 1 : 0;
    MpvLibrary::api().setPropertyAsync(m_core->handle(), 0, "keepaspect", MPV_FORMAT_FLAG, &flag);
}
