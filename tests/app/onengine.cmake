# Tests of the drawing toolkit and the sound members on the engine layer (headless, no device).
nuri_add_test(app_draw ${CMAKE_CURRENT_LIST_DIR}/CDrawTest.cpp LIBS nuri_app)
nuri_add_test(app_sound ${CMAKE_CURRENT_LIST_DIR}/SoundTest.cpp LIBS nuri_app nuri_bridge)
