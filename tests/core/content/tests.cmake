tavrin_add_test(NAME core.content.catalog_models SOURCES tst_catalog_models.cpp)
tavrin_add_test(NAME core.content.episode_continue SOURCES tst_episode_continue.cpp)
tavrin_add_test(NAME core.content.change_notifiers SOURCES tst_change_notifiers.cpp)
