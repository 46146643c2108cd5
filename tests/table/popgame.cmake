# The decision popup of the table over a stand-in table scene, headless with the virtual clock;
# its screenshots go to <build>/shots.
nuri_add_test(table_popgame
  ${CMAKE_CURRENT_LIST_DIR}/PopGameTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/AppTestSupport.cpp
  LIBS nuri_table)
target_compile_definitions(table_popgame PRIVATE NURI_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
