# The start, title and advert scenes: in process on the virtual clock, and headless runs of the
# real host from launch (touches, times, sounds, the stand-in's calls, the background), and a
# real window driven by xdotool on a virtual display.
nuri_add_test(platform_scenes ${CMAKE_CURRENT_LIST_DIR}/ScenesTest.cpp LIBS nuri_platform_app)

nuri_add_test(host_start ${CMAKE_CURRENT_LIST_DIR}/HostStartTest.cpp LIBS nuri_engine)
add_dependencies(host_start nuripae)
target_compile_definitions(host_start PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")

# The window test: its helper that presses a window's close button, and the test, which says
# why it is skipped when a tool is missing.
find_program(NURI_XVFB_RUN xvfb-run)
find_program(NURI_XDOTOOL xdotool)
find_program(NURI_XWD xwd)
find_package(X11)
set(nuri_x_close "")
if(X11_FOUND)
  add_executable(nuri_x_close_window ${CMAKE_CURRENT_LIST_DIR}/XCloseWindow.cpp)
  target_link_libraries(nuri_x_close_window PRIVATE X11::X11)
  set(nuri_x_close "$<TARGET_FILE:nuri_x_close_window>")
endif()
nuri_add_test(host_window_drive ${CMAKE_CURRENT_LIST_DIR}/HostWindowDriveTest.cpp LIBS nuri_engine)
add_dependencies(host_window_drive nuripae)
if(X11_FOUND)
  add_dependencies(host_window_drive nuri_x_close_window)
endif()
foreach(tool NURI_XVFB_RUN NURI_XDOTOOL NURI_XWD)
  if(NOT ${tool})
    set(${tool} "")
  endif()
endforeach()
target_compile_definitions(host_window_drive PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>"
                           NURI_XVFB_RUN="${NURI_XVFB_RUN}" NURI_XDOTOOL="${NURI_XDOTOOL}" NURI_XWD="${NURI_XWD}"
                           NURI_X_CLOSE="${nuri_x_close}"
                           NURI_DRIVE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/drive_window.sh"
                           NURI_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")
if(NURI_SANITIZE)
  # As for the other window run (host.cmake): the software renderer under the sanitizers, since
  # the GL driver's unfreed bytes are reported from a module no suppression can name.
  set_tests_properties(host_window_drive PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/host_window.lsan.supp;SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0")
endif()
