#pragma once

#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "features/catalog/presentation/catalog_cards_model.h"
#include "features/catalog/presentation/catalog_page_services.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The favorites page: the profile's favorite movies, series and live channels found in
// the catalogue, and the series favorites the playlist no longer offers (orphans), each
// removable. The four requests of a load run together; a newer load replaces an older.
class FavoritesController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(CatalogCardsModel* movies READ movies CONSTANT)
    Q_PROPERTY(CatalogCardsModel* series READ series CONSTANT)
    Q_PROPERTY(CatalogCardsModel* channels READ channels CONSTANT)
    // Orphan series favorites: the full id, and the shortened id as the name.
    Q_PROPERTY(CatalogCardsModel* orphans READ orphans CONSTANT)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)

public:
    // The catalogue look-up of series favorites asks for this many; a full answer may be cut off.
    static constexpr int seriesLookupLimit = 5000;

    explicit FavoritesController(QObject* parent = nullptr);
    explicit FavoritesController(CatalogPageServices services, QObject* parent = nullptr);
    ~FavoritesController() override;

    CatalogCardsModel* movies() const { return m_movies; }
    CatalogCardsModel* series() const { return m_series; }
    CatalogCardsModel* channels() const { return m_channels; }
    CatalogCardsModel* orphans() const { return m_orphans; }
    ViewCase view() const;
    QString errorText() const;

    // Loads again with the loading view (the list pulled down).
    Q_INVOKABLE void reload();
    // Removes the orphan favorite `id` and loads again; a failed removal changes nothing.
    Q_INVOKABLE void removeOrphan(const QString& id);

    void classBegin() override { }
    void componentComplete() override { reload(); }

signals:
    void viewChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> remove(QString id);

    CatalogPageServices m_services;
    CatalogCardsModel* m_movies;
    CatalogCardsModel* m_series;
    CatalogCardsModel* m_channels;
    CatalogCardsModel* m_orphans;
    bool m_loading = true;
    std::optional<QString> m_error;
    AwaitGuard m_loads;
};
