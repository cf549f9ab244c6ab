# Small tools beside the benchmarks (included from bench/CMakeLists.txt).

# pluvarin_rtf_count FILE: the RTF reader as a whole process, timed against unrtf.
add_executable(pluvarin_rtf_count "${CMAKE_CURRENT_LIST_DIR}/rtf_count.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/rtf_layout.cpp" "${CMAKE_CURRENT_LIST_DIR}/rtf_layout.h")
set_target_properties(pluvarin_rtf_count PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
target_link_libraries(pluvarin_rtf_count PRIVATE pluvarin_rtf Qt6::Gui)
