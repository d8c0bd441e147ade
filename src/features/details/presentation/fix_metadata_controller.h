#pragma once

#include "core/state/await_guard.h"
#include "features/details/presentation/tmdb_search_results_model.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ContentRepository;
class NoticeService;

// The metadata-fix dialog of a title: searches TMDB by title through the cloud, or
// takes a TMDB id typed by hand, and saves the chosen id as the viewer's override for
// the title. One message line serves both tabs. While an override is being saved no
// other can be chosen. A saved override raises `saved` (the page reloads), closes the
// dialog and says so.
class FixMetadataController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString contentId MEMBER m_contentId NOTIFY inputChanged)
    // "movie" or "series".
    Q_PROPERTY(QString contentType MEMBER m_contentType NOTIFY inputChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(TmdbSearchResultsModel* results READ results CONSTANT)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY stateChanged)

public:
    explicit FixMetadataController(QObject* parent = nullptr);
    FixMetadataController(ContentRepository* repository, NoticeService* notices, QObject* parent = nullptr);
    ~FixMetadataController() override;

    bool isOpen() const { return m_open; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    TmdbSearchResultsModel* results() const { return m_results; }
    bool hasResults() const;

    // Opens the dialog afresh: no results, no message.
    Q_INVOKABLE void show();
    // Closes without saving.
    Q_INVOKABLE void close();
    Q_INVOKABLE void search(const QString& title);
    // The manual tab's id, as typed.
    Q_INVOKABLE void saveTypedId(const QString& text);
    Q_INVOKABLE void select(qint64 tmdbId);

signals:
    void inputChanged();
    void openChanged();
    void stateChanged();
    void saved();

private:
    QCoro::Task<> runSearch(QString title);
    QCoro::Task<> runSave(qint64 tmdbId);
    void setBusy(bool busy);
    void setErrorText(const QString& text);

    ContentRepository* m_repository;
    NoticeService* m_notices;
    TmdbSearchResultsModel* m_results;
    // Closing the dialog ends what it started: a late answer finds it closed.
    AwaitGuard m_session;
    QString m_contentId;
    QString m_contentType = QStringLiteral("movie");
    bool m_open = false;
    bool m_busy = false;
    // One override at a time: a second choice while one is saved would race it.
    bool m_saving = false;
    QString m_errorText;
};
