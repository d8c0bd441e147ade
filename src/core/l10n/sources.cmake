tavrin_sources(
    app_localizations.h app_localizations.cpp
    bidi_isolation.h bidi_isolation.cpp
    l10n_logging.h l10n_logging.cpp
    localizer.h localizer.cpp
    message_table.h message_table.cpp
    messages.h messages.cpp
    view_language.h view_language.cpp
)
tavrin_resources(
    messages.json
)

# One C++ getter per message without placeholders, generated from the table so the
# table stays the only list of keys.
set(TAVRIN_MESSAGE_GETTERS "${CMAKE_CURRENT_BINARY_DIR}/generated/message_getters.inc")
add_custom_command(
    OUTPUT "${TAVRIN_MESSAGE_GETTERS}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${CMAKE_CURRENT_LIST_DIR}/messages.json -DOUTPUT=${TAVRIN_MESSAGE_GETTERS}
            -P "${CMAKE_CURRENT_LIST_DIR}/generate_message_getters.cmake"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/messages.json" "${CMAKE_CURRENT_LIST_DIR}/generate_message_getters.cmake"
    COMMENT "Generating the message getters"
    VERBATIM)
add_custom_target(tavrin_message_getters DEPENDS "${TAVRIN_MESSAGE_GETTERS}")
# The App target is created after every sources.cmake has been read.
cmake_language(DEFER CALL add_dependencies App tavrin_message_getters)
