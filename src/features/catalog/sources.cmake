tavrin_sources(
    domain/catalog_content_kind.h domain/catalog_content_kind.cpp
    domain/catalog_sort.h domain/catalog_sort.cpp
    presentation/catalog_card.h presentation/catalog_card.cpp
    presentation/catalog_card_rows.h
    presentation/catalog_cards_model.h presentation/catalog_cards_model.cpp
    presentation/catalog_page_model.h presentation/catalog_page_model.cpp
    presentation/catalog_filter_row.h
    presentation/catalog_filters_model.h presentation/catalog_filters_model.cpp
    presentation/catalog_sort_model.h presentation/catalog_sort_model.cpp
    presentation/catalog_page_services.h presentation/catalog_page_services.cpp
    presentation/categorized_catalog_controller.h presentation/categorized_catalog_controller.cpp
    presentation/search_controller.h presentation/search_controller.cpp
    domain/favorite_orphans.h domain/favorite_orphans.cpp
    presentation/favorites_controller.h presentation/favorites_controller.cpp
)
tavrin_qml(
    presentation/CategorizedCatalogScreen.qml
    presentation/CatalogCategoryRow.qml
    presentation/CatalogFilterChips.qml
    presentation/CatalogGrid.qml
    presentation/CatalogSidebar.qml
    presentation/CatalogSortBar.qml
    presentation/CatalogSortDropDown.qml
    presentation/CatalogTvSortButton.qml
    presentation/CatalogSortLabel.qml
    presentation/CatalogSortDialog.qml
    presentation/LiveTvScreen.qml
    presentation/MoviesScreen.qml
    presentation/SeriesScreen.qml
    presentation/HubPage.qml
    presentation/LibraryHubScreen.qml
    presentation/SavedHubScreen.qml
    presentation/LibraryTabScreen.qml
    presentation/CatalogMovieCard.qml
    presentation/CatalogSeriesCard.qml
    presentation/CatalogChannelCard.qml
    presentation/CatalogRails.qml
    presentation/SearchScreen.qml
    presentation/FavoritesScreen.qml
    presentation/FavoriteOrphanRail.qml
    presentation/SavedTabScreen.qml
    presentation/CatalogContentPane.qml
    presentation/CatalogPhoneLayout.qml
    presentation/CatalogWideLayout.qml
    presentation/CatalogAppBar.qml
)
