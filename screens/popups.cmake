# The popups over the menu and the table: the result, the score detail and the small dialogs.
target_sources(nuri_screens PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CLayerResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerGameDetail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CLayerPopMenu.cpp)
