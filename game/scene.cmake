# The table scene: the game's driver, its turn steps and the user's input.
target_sources(nuri_game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CSceneGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSceneGame_turn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSceneGame_input.cpp
)
