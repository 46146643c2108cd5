# The player panels and the game bar.
target_sources(nuri_table PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CNodeGUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CNodeBar.cpp
)
