# The player panels and the game bar.
nuri_add_test(table_panels ${CMAKE_CURRENT_LIST_DIR}/PanelsTest.cpp LIBS nuri_table)
target_compile_definitions(table_panels PRIVATE NURI_SHOT_DIR="${CMAKE_BINARY_DIR}/shots")
