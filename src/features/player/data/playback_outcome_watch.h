#pragma once

#include "features/player/domain/one_shot_completion.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class PlaybackEngine;
class VideoPlayerService;

// Decides once whether a freshly opened stream really started: playing that holds for
// a moment with a known duration or some progress, an engine error, a poll while
// waiting, or the time-out, whichever comes first. Lives as a child of its session.
class PlaybackOutcomeWatch final : public QObject {
    Q_OBJECT

public:
    PlaybackOutcomeWatch(VideoPlayerService& session, PlaybackEngine& player, std::chrono::milliseconds timeout);
    ~PlaybackOutcomeWatch() override;

    QFuture<bool> outcome() const { return m_outcome.future(); }
    // The first call decides; later ones do nothing.
    void finish(bool started);

private:
    void onPlayingChanged();
    void onSettled();
    void onPoll();

    VideoPlayerService& m_session;
    QPointer<PlaybackEngine> m_player;
    OneShotCompletion<bool> m_outcome{false};
    QTimer m_timeout;
    QTimer m_poll;
    QTimer m_settle;
    QMetaObject::Connection m_playingSubscription;
    QMetaObject::Connection m_errorSubscription;
};
