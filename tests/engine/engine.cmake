# The engine layer: action timings, the scene graph, input dispatch, resources and headless frames.
nuri_add_test(nuri_engine_tests
    ${CMAKE_CURRENT_LIST_DIR}/ActionTimingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneGraphTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventDispatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadlessFrameTest.cpp
    LIBS nuri_engine)
# Pictures the frame tests write, kept for people to look at.
target_compile_definitions(nuri_engine_tests PRIVATE NURI_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
