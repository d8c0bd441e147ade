tavrin_add_test(NAME core.l10n.message_table SOURCES tst_message_table.cpp)
tavrin_add_test(NAME core.l10n.app_localizations SOURCES tst_app_localizations.cpp)
tavrin_add_test(NAME core.l10n.message_resolvers SOURCES tst_message_resolvers.cpp)
tavrin_add_test(NAME core.l10n.messages_qml SOURCES tst_messages_qml.cpp LABELS qml LIBRARIES Qt6::Quick)
