# The desktop host's stand-in screens: the overlay over a scene in process, and headless runs
# of the real binary with pictures of it.
nuri_add_test(host_overlay ${CMAKE_CURRENT_LIST_DIR}/HostOverlayTest.cpp LIBS nuri_host)

nuri_add_test(host_overlay_run ${CMAKE_CURRENT_LIST_DIR}/OverlayRunTest.cpp LIBS nuri_engine)
add_dependencies(host_overlay_run nuripae)
target_compile_definitions(host_overlay_run PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>"
                           NURI_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")
