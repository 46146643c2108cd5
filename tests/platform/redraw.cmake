# What the window host compares to skip drawing a frame that would show the same picture.
nuri_add_test(host_frame_signature ${CMAKE_CURRENT_LIST_DIR}/FrameSignatureTest.cpp LIBS nuri_host)
# Frames drawn by changed rectangles against the same frames drawn whole, over real runs; one
# CTest entry per run, so that they run side by side.
add_executable(host_redraw_check ${CMAKE_CURRENT_LIST_DIR}/HostRedrawCheckTest.cpp)
target_link_libraries(host_redraw_check PRIVATE nuri_engine GTest::gtest GTest::gtest_main Threads::Threads)
target_compile_definitions(host_redraw_check PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>"
                           NURI_RESOURCE_DIR="${NURI_RESOURCE_DIR}")
add_dependencies(host_redraw_check nuripae)
foreach(run TableScaledDown MenusUnscaled MenusScaledUp)
  add_test(NAME host_redraw_check_${run} COMMAND host_redraw_check --gtest_filter=HostRedrawCheck.${run})
endforeach()
