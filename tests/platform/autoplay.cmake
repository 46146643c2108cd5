# The scripted player on the real host: a few hundred games through taps, in every ./check.
nuri_add_test(host_autoplay ${CMAKE_CURRENT_LIST_DIR}/HostAutoplayTest.cpp LIBS nuri_engine)
add_dependencies(host_autoplay nuripae)
target_compile_definitions(host_autoplay PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")
# The --deck file and the stock orders it gives the rules.
nuri_add_test(host_deck_file ${CMAKE_CURRENT_LIST_DIR}/DeckFileTest.cpp LIBS nuri_host)
