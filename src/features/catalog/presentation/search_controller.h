#pragma once

#include "core/content/catalog_search_results.h"
#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "core/utils/one_shot_timer.h"
#include "features/catalog/presentation/catalog_cards_model.h"
#include "features/catalog/presentation/catalog_page_services.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

// The search page: the typed text, once it holds 2 characters or more and typing
// paused for 350 ms, is sent to the cloud's search (50 results, one page), and the
// answer fills three rails: movies, series, live channels. Only the newest search is
// shown; an older answer arriving late is dropped. A failed search shows as no results.
class SearchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CatalogCardsModel* movies READ movies CONSTANT)
    Q_PROPERTY(CatalogCardsModel* series READ series CONSTANT)
    Q_PROPERTY(CatalogCardsModel* channels READ channels CONSTANT)
    // The trimmed text the results belong to.
    Q_PROPERTY(QString query READ query NOTIFY resultsChanged)
    // Loading while a search runs, Empty without results, Content with some.
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY resultsChanged)
    // "Search Screen" before any query, else "No results for …".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY resultsChanged)

public:
    static constexpr std::chrono::milliseconds debounce{350};
    static constexpr int resultLimit = 50;
    // Shorter queries are never sent.
    static constexpr int minimumQueryLength = 2;

    explicit SearchController(QObject* parent = nullptr);
    SearchController(CatalogPageServices services, std::unique_ptr<OneShotTimer> timer, QObject* parent = nullptr);
    ~SearchController() override;

    CatalogCardsModel* movies() const { return m_movies; }
    CatalogCardsModel* series() const { return m_series; }
    CatalogCardsModel* channels() const { return m_channels; }
    QString query() const { return m_query; }
    ViewCase view() const;
    QString emptyText() const;

    // Every change of the field's text.
    Q_INVOKABLE void textEdited(const QString& text);
    // The TV "Clear" chip: no query, no results, no pending search.
    Q_INVOKABLE void clear();

signals:
    void resultsChanged();

private:
    QCoro::Task<> search(QString query);
    void showResults(const QString& query, const CatalogSearchResults& results);

    CatalogPageServices m_services;
    std::unique_ptr<OneShotTimer> m_timer;
    CatalogCardsModel* m_movies;
    CatalogCardsModel* m_series;
    CatalogCardsModel* m_channels;
    QString m_query;
    bool m_searching = false;
    AwaitGuard m_searches;
};
