#pragma once

#include "features/player/domain/skip_segments.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <optional>

class PlaybackEngine;

// The skip prompt of an episode's playback page: follows the player's position through
// the episode's recap, intro and credits, offers the one whose window holds it, and
// seeks past it when pressed. Until the episode's segments arrive nothing shows.
class SkipSegmentPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool hasSegments READ hasSegments NOTIFY segmentsChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    // The message key of the shown prompt's label ("skipIntro", …), empty when hidden.
    Q_PROPERTY(QString labelKey READ labelKey NOTIFY shownChanged)

public:
    explicit SkipSegmentPrompt(QObject* parent = nullptr);

    void setSegments(const EpisodeSkipSegments& segments);
    void setPlayer(PlaybackEngine* player);
    // The credits are offered only when no episode follows; a change applies at once.
    void setHasNextEpisode(bool hasNext);

    bool hasSegments() const { return m_tracker.has_value(); }
    bool isShown() const { return m_tracker && m_tracker->shown(); }
    QString labelKey() const;
    const std::optional<ActiveSkipAction>& shownAction() const;

    // Seeks past the shown segment; the prompt stays hidden until the seek has landed.
    Q_INVOKABLE void skip();

signals:
    void segmentsChanged();
    void shownChanged();

private:
    void follow();

    std::optional<SkipPromptTracker> m_tracker;
    QPointer<PlaybackEngine> m_player;
    QMetaObject::Connection m_positionConnection;
    bool m_hasNextEpisode = false;
};
