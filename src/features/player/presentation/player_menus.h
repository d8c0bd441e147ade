#pragma once

#include "core/l10n/app_localizations.h"
#include "features/player/domain/playback_track.h"
#include "features/player/presentation/player_menu_model.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class PlaybackEngine;

// The speed, audio, subtitle and quality menus of the player: they follow what the
// current player reports and hand a pick straight back to it. Track rows start with
// "Auto" (the engine's own choice); the subtitle menu starts with "Off".
class PlayerMenus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(PlayerMenuModel* speedMenu READ speedMenu CONSTANT)
    Q_PROPERTY(PlayerMenuModel* audioMenu READ audioMenu CONSTANT)
    Q_PROPERTY(PlayerMenuModel* subtitleMenu READ subtitleMenu CONSTANT)
    Q_PROPERTY(PlayerMenuModel* qualityMenu READ qualityMenu CONSTANT)
    // No subtitle track, or subtitles switched off: the button shows the crossed-out glyph.
    Q_PROPERTY(bool subtitlesOff READ subtitlesOff NOTIFY subtitlesOffChanged)

public:
    static constexpr double kSpeeds[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
    static inline const QString kAutomatic = QStringLiteral("auto");
    static inline const QString kOff = QStringLiteral("no");

    explicit PlayerMenus(QObject* parent = nullptr);

    PlayerMenuModel* speedMenu() { return &m_speed; }
    PlayerMenuModel* audioMenu() { return &m_audio; }
    PlayerMenuModel* subtitleMenu() { return &m_subtitles; }
    PlayerMenuModel* qualityMenu() { return &m_quality; }
    bool subtitlesOff() const { return m_subtitlesOff; }

    void setPlayer(PlaybackEngine* player);
    void setTexts(const AppLocalizations& texts);

    // `value` is a row's value.
    Q_INVOKABLE void chooseSpeed(const QString& value);
    Q_INVOKABLE void chooseAudio(const QString& value) { chooseTrack(PlaybackTrack::Kind::Audio, value); }
    Q_INVOKABLE void chooseSubtitle(const QString& value) { chooseTrack(PlaybackTrack::Kind::Subtitle, value); }
    Q_INVOKABLE void chooseQuality(const QString& value) { chooseTrack(PlaybackTrack::Kind::Video, value); }

    static QList<PlayerMenuModel::Row> speedRows(double rate, const AppLocalizations& texts);
    static QList<PlayerMenuModel::Row> trackRows(
        PlaybackTrack::Kind kind, const QList<PlaybackTrack>& tracks, const AppLocalizations& texts);
    // Whether the menu of that kind has anything to choose.
    static bool trackMenuEnabled(PlaybackTrack::Kind kind, const QList<PlaybackTrack>& tracks);

signals:
    void subtitlesOffChanged();

private:
    void chooseTrack(PlaybackTrack::Kind kind, const QString& value);
    void rebuildSpeed();
    void rebuildTracks();

    QPointer<PlaybackEngine> m_player;
    QList<QMetaObject::Connection> m_connections;
    AppLocalizations m_texts;
    PlayerMenuModel m_speed;
    PlayerMenuModel m_audio;
    PlayerMenuModel m_subtitles;
    PlayerMenuModel m_quality;
    bool m_subtitlesOff = true;
};
