# The menu scene with its start-up chain, channel list, buttons and video rewards, and its own
# popups (the attendance board and the options), headless with the virtual clock; their
# screenshots go to <build>/shots.
nuri_add_test(screens_menu
  ${CMAKE_CURRENT_LIST_DIR}/MenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuPopupsTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/AppTestSupport.cpp
  LIBS nuri_screens nuri_game)
target_compile_definitions(screens_menu PRIVATE NURI_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
