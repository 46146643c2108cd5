# The event effects of the card node: impacts, turn and game events, set and bak marks.
target_sources(nuri_table PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CNodeCard_effect.cpp)
