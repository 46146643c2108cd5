# The shared UI builders and toasts on the headless engine, with the generated pictures.
nuri_add_test(app_ui ${CMAKE_CURRENT_LIST_DIR}/UiBuildersTest.cpp LIBS nuri_app nuri_bridge)
target_compile_definitions(app_ui PRIVATE NURI_SHOT_DIR="${CMAKE_BINARY_DIR}/shots")
