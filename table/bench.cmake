# nuri_bench_table: CPU time of one frame of the table in the middle of a game, hardware and
# software renderers. Built with the rest, never run by ctest.
add_executable(nuri_bench_table ${CMAKE_CURRENT_LIST_DIR}/bench/TableFrameBench.cpp)
target_link_libraries(nuri_bench_table PRIVATE nuri_table benchmark::benchmark)
target_compile_definitions(nuri_bench_table PRIVATE NURI_RESOURCE_DIR="${NURI_RESOURCE_DIR}")
set_target_properties(nuri_bench_table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
