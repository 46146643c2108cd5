# The decision popup of the table.
target_sources(nuri_table PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CLayerPopGame.cpp)
