#pragma once

#include "features/player/domain/episode_navigation.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class PlaybackEngine;

// The up-next prompt of an episode's playback page: shows near the end (or over the
// credits when they are known) while a next episode exists, counts down to the
// automatic advance when the viewer allows it, and asks once to move on, by position,
// at the stream's end or when pressed.
class UpNextPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString label READ label NOTIFY countdownChanged)
    Q_PROPERTY(double fade READ fade NOTIFY countdownChanged)

public:
    explicit UpNextPrompt(QObject* parent = nullptr);

    void setPlayer(PlaybackEngine* player);
    void setOutro(const std::optional<SkipSegmentRange>& outro);
    void setSettings(UpNextSettings settings);
    void setHasNextEpisode(bool hasNext);
    // "Play next" in the page's language.
    void setPlayNextText(const QString& text);

    bool isShown() const { return m_tracker.showsPrompt(); }
    QString label() const;
    // How opaque the prompt is: it fades as the countdown runs out.
    double fade() const { return UpNextRules::opacity(m_countdown); }
    UpNextRules::Countdown countdown() const { return m_countdown; }
    bool isAdvancing() const { return m_tracker.isAdvancing(); }

    // The prompt's action: moves on to the next episode, once.
    Q_INVOKABLE void advance();

signals:
    void shownChanged();
    void countdownChanged();
    // The page is to be replaced by the next episode's.
    void advanceRequested();

private:
    void followPosition();
    void followCompletion();
    void updateCountdown();

    UpNextTracker m_tracker;
    UpNextRules::Countdown m_countdown;
    QString m_playNext;
    QPointer<PlaybackEngine> m_player;
    QList<QMetaObject::Connection> m_playerConnections;
};
