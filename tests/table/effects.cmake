# The event effects of the card node: pictures, removal, durations and sounds.
nuri_add_test(table_effects ${CMAKE_CURRENT_LIST_DIR}/EffectsTest.cpp LIBS nuri_table)
target_compile_definitions(table_effects PRIVATE NURI_SHOT_DIR="${CMAKE_BINARY_DIR}/shots")
