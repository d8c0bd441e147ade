# Serves its media with the fake cloud and builds the page's services from the test support library.
if(NOT TARGET tavrin_test_support)
    message(STATUS "bench_playback_page needs TAVRIN_BUILD_TESTS=ON")
    return()
endif()
add_executable(bench_playback_page "${CMAKE_CURRENT_LIST_DIR}/main.cpp"
    "${CMAKE_SOURCE_DIR}/tests/features/player/fake_playback_engine.cpp")
target_link_libraries(bench_playback_page PRIVATE tavrin_test_support tavrin_warnings)
set_target_properties(bench_playback_page PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
