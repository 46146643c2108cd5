# The channel menu and its own popups: the attendance board and the options.
target_sources(nuri_screens PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CSceneMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerDaily.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerOption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneRoutes.cpp)
