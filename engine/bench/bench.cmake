# nuri_bench_frame: CPU time of one frame of a busy scene, hardware and software renderers.
add_executable(nuri_bench_frame ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp)
target_link_libraries(nuri_bench_frame PRIVATE nuri_engine benchmark::benchmark)
