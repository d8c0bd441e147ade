#pragma once

#include "core/content/category.h"
#include "core/content/category_kind_totals.h"
#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "features/catalog/domain/catalog_content_kind.h"
#include "features/catalog/presentation/catalog_filters_model.h"
#include "features/catalog/presentation/catalog_page_model.h"
#include "features/catalog/presentation/catalog_page_services.h"
#include "features/catalog/presentation/catalog_sort_model.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The categorized catalogue of one kind: the kind's categories as filters, the sort
// order, and the items page by page (500 a page, the next one asked for as the view
// nears the end). A filter or sort change and a catalogue change start the list over
// from page 1; an answer to a request made before that is dropped.
class CategorizedCatalogController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(CatalogContentKinds::CatalogContentKind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY kindChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY kindChanged)
    Q_PROPERTY(QString emptyTextKey READ emptyTextKey NOTIFY kindChanged)
    Q_PROPERTY(CatalogPageModel* items READ items CONSTANT)
    Q_PROPERTY(CatalogFiltersModel* filters READ filters CONSTANT)
    Q_PROPERTY(CatalogSortModel* sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY filterChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY sortChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY sortChanged)
    // The TV sort dialog is open.
    Q_PROPERTY(bool sortDialogOpen READ sortDialogOpen NOTIFY sortDialogChanged)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    // "Error: " and the failure, for the error view.
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY viewChanged)

public:
    // Items a page asks for; a shorter page is the last.
    static constexpr int pageSize = 500;
    // The next page is asked for once no more than this is left to scroll.
    static constexpr qreal nextPageDistance = 600;

    explicit CategorizedCatalogController(QObject* parent = nullptr);
    explicit CategorizedCatalogController(CatalogPageServices services, QObject* parent = nullptr);
    ~CategorizedCatalogController() override;

    CatalogContentKind kind() const { return m_kind; }
    void setKind(CatalogContentKind kind);
    QString kindIcon() const { return catalogKindIcon(m_kind); }
    QString emptyIcon() const { return catalogEmptyIcon(m_kind); }
    QString emptyTextKey() const { return catalogEmptyTextKey(m_kind); }
    CatalogPageModel* items() const { return m_items; }
    CatalogFiltersModel* filters() const { return m_filters; }
    CatalogSortModel* sortOptions() const { return m_sortOptions; }
    QString selectedCategory() const { return m_selectedCategory.value_or(QString()); }
    QString sortKey() const { return m_sortKey; }
    QString sortLabel() const;
    bool sortDialogOpen() const { return m_sortDialogOpen; }
    // Loading while a start runs with nothing to show, Error when it failed with nothing
    // to show, Empty when the list holds nothing.
    ViewCase view() const;
    QString errorText() const;
    bool loadingMore() const;

    // An empty id is "all".
    Q_INVOKABLE void selectFilter(const QString& categoryId);
    Q_INVOKABLE void changeSort(const QString& key);
    Q_INVOKABLE void openSortDialog();
    // Closes the sort dialog; with a key, that order is taken (the one in force changes nothing).
    Q_INVOKABLE void closeSortDialog(const QString& key = {});
    // The view scrolled; `remaining` is how far the last row still lies below it.
    Q_INVOKABLE void viewScrolled(qreal remaining);
    // The glyph a TV sidebar entry shows for its icon.
    Q_INVOKABLE static QString categoryIcon(const QString& icon, bool selected)
    {
        return catalogCategoryIcon(icon, selected);
    }

    // Loads the categories and the first page; also after every catalogue change.
    void start();

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void kindChanged();
    void filterChanged();
    void sortChanged();
    void sortDialogChanged();
    void viewChanged();

private:
    QCoro::Task<> bootstrap();
    QCoro::Task<CatalogPageModel::Page> fetchPage(int number);
    void restartList();
    void publishFilters();
    void publishSortOptions();
    void setError(const QString& message);

    CatalogPageServices m_services;
    CatalogContentKind m_kind = CatalogContentKind::Movies;
    CatalogPageModel* m_items;
    CatalogFiltersModel* m_filters;
    CatalogSortModel* m_sortOptions;
    QList<Category> m_categories;
    std::optional<CategoryKindTotals> m_totals;
    std::optional<QString> m_selectedCategory;
    QString m_sortKey;
    bool m_bootstrapping = false;
    bool m_sortDialogOpen = false;
    std::optional<QString> m_error;
    AwaitGuard m_starts;
};
