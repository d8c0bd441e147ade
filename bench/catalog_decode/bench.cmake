add_executable(bench_catalog_decode "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
target_link_libraries(bench_catalog_decode PRIVATE App tavrin_warnings)
set_target_properties(bench_catalog_decode PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
