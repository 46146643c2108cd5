# The random user on the real host: a short run of it in every ./check, its replay by the same
# seed and clock, a failure that names the event, and the options that start it.
nuri_add_test(host_monkey ${CMAKE_CURRENT_LIST_DIR}/HostMonkeyTest.cpp LIBS nuri_host)
add_dependencies(host_monkey nuripae)
target_compile_definitions(host_monkey PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")
