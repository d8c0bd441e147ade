# Starts tavrin_iptv and a minimal Qt Quick program beside it, each reporting its own
# first frame.
add_executable(bench_cold_start_minimal "${CMAKE_CURRENT_LIST_DIR}/minimal_window.cpp")
target_include_directories(bench_cold_start_minimal PRIVATE "${PROJECT_SOURCE_DIR}/runner/platform")
target_link_libraries(bench_cold_start_minimal PRIVATE Qt6::Gui Qt6::Quick Qt6::Qml tavrin_warnings)
set_target_properties(bench_cold_start_minimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")

add_executable(bench_cold_start "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
target_link_libraries(bench_cold_start PRIVATE Qt6::Core tavrin_warnings)
target_compile_definitions(bench_cold_start PRIVATE TAVRIN_IPTV_BINARY="$<TARGET_FILE:tavrin_iptv>")
set_target_properties(bench_cold_start PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
add_dependencies(bench_cold_start tavrin_iptv bench_cold_start_minimal)
