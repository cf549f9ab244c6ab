# The start-up benchmark's two programs (included from bench/CMakeLists.txt);
# run.sh times them as whole processes.
add_executable(pluvarin_startup_probe "${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp")
set_target_properties(pluvarin_startup_probe PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
target_link_libraries(pluvarin_startup_probe PRIVATE pluvarin_start_up pluvarin_bench_support)
add_dependencies(pluvarin_startup_probe pluvarin_program_data)

add_executable(pluvarin_startup_baseline
    "${CMAKE_CURRENT_LIST_DIR}/startup_baseline.cpp")
set_target_properties(pluvarin_startup_baseline PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
target_link_libraries(pluvarin_startup_baseline PRIVATE pluvarin_shared Qt6::Widgets)
