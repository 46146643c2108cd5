# The channel menu and its own popups: the attendance board and the options.
target_sources(nuri_screens PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CSceneMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerDaily.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerOption.cpp)
# Choosing a channel starts the table scene, which lives in the game layer above this one; the
# two static libraries then depend on each other, which CMake resolves at the link.
target_link_libraries(nuri_screens PUBLIC nuri_game)
