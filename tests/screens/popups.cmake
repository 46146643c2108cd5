# The result, score detail and menu popups over a stand-in parent, headless with the virtual
# clock; their screenshots go to <build>/shots.
nuri_add_test(screens_popups
  ${CMAKE_CURRENT_LIST_DIR}/PopMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDetailTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/AppTestSupport.cpp
  LIBS nuri_screens)
target_compile_definitions(screens_popups PRIVATE NURI_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
