#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>
#include <memory>
#include <optional>

class PageNavigator;

// Starts playback of a movie or an episode from a card or a title page: asks
// "Continue watching?" when the saved position calls for it, then pushes the
// playback page. While `asking`, the page shows the question and answers
// with continueWatching(), startOver() or cancel(). Gone with its page, it opens
// nothing, also when it was asking.
class ResumePlaybackLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool asking READ isAsking NOTIFY askingChanged)
    Q_PROPERTY(QString leftOff READ leftOff NOTIFY askingChanged)

public:
    explicit ResumePlaybackLauncher(QObject* parent = nullptr);
    explicit ResumePlaybackLauncher(PageNavigator& navigator, QObject* parent = nullptr);
    ~ResumePlaybackLauncher() override;

    bool isAsking() const { return m_question != nullptr; }
    QString leftOff() const;

    // An unknown duration is given as 0 or less; an absent series as "" and 0.
    Q_INVOKABLE void open(const QString& contentId, const QString& contentType, int resumeSeconds, int durationSeconds,
        bool isFullyWatched, const QString& seriesId, int seriesTmdbId);
    Q_INVOKABLE void continueWatching();
    Q_INVOKABLE void startOver() { answer(0); }
    Q_INVOKABLE void cancel() { answer(std::nullopt); }

    struct Question;

signals:
    void askingChanged();

private:
    class Host;
    friend class Host;

    void ask(std::shared_ptr<Question> question);
    void answer(std::optional<int> answer);

    PageNavigator& m_navigator;
    std::shared_ptr<Question> m_question;
};
