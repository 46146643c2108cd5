# The table scene on the headless engine: rigged games played through taps and keys.
nuri_add_test(game_scene ${CMAKE_CURRENT_LIST_DIR}/SceneTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SceneEventsTest.cpp LIBS nuri_game nuri_platform_app)
target_compile_definitions(game_scene PRIVATE NURI_SHOT_DIR="${CMAKE_BINARY_DIR}/shots")
