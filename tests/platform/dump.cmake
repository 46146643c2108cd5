# The desktop host's scene dump and sound log: the writer on small scenes in process, the log
# under the game's sound members, and headless runs of the real binary that use both.
nuri_add_test(host_scene_dump ${CMAKE_CURRENT_LIST_DIR}/SceneDumpTest.cpp LIBS nuri_host)
nuri_add_test(host_sound_log ${CMAKE_CURRENT_LIST_DIR}/SoundLogTest.cpp LIBS nuri_host)

nuri_add_test(host_dump_run ${CMAKE_CURRENT_LIST_DIR}/HostDumpTest.cpp LIBS nuri_host)
add_dependencies(host_dump_run nuripae)
target_compile_definitions(host_dump_run PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")
