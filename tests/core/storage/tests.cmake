tavrin_add_test(NAME core.storage.keychain_integration SOURCES tst_keychain_integration.cpp LABELS keychain
    LIBRARIES Qt6Keychain::Qt6Keychain)
