# Serves its catalogue with the fake cloud and builds the page's services from the test support library.
if(NOT TARGET tavrin_test_support)
    message(STATUS "bench_catalog_grid needs TAVRIN_BUILD_TESTS=ON")
    return()
endif()
add_executable(bench_catalog_grid "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
target_link_libraries(bench_catalog_grid PRIVATE tavrin_test_support tavrin_warnings Qt6::Quick)
set_target_properties(bench_catalog_grid PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
