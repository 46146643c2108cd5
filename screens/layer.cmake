# The layer base every scene's main layer and every popup derives from.
target_sources(nuri_screens PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CHbLayer.cpp)
