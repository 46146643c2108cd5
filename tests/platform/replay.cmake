# Replays of the scripted player on the real host under different heap layouts.
nuri_add_test(host_replay ${CMAKE_CURRENT_LIST_DIR}/HostReplayTest.cpp LIBS nuri_engine)
add_dependencies(host_replay nuripae)
target_compile_definitions(host_replay PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")
