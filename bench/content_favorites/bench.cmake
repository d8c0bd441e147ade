# Needs the fake cloud of the test support library.
if(TARGET tavrin_test_support)
    add_executable(bench_content_favorites "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
    target_link_libraries(bench_content_favorites PRIVATE App tavrin_test_support tavrin_warnings)
    set_target_properties(bench_content_favorites PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endif()
