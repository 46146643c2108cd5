# Tests of the desktop host: its command line, headless runs of the real binary, and a run in
# a real window on a virtual X display when xvfb-run is there.
nuri_add_test(host_options ${CMAKE_CURRENT_LIST_DIR}/HostOptionsTest.cpp LIBS nuri_host)

nuri_add_test(host_run ${CMAKE_CURRENT_LIST_DIR}/HostRunTest.cpp LIBS nuri_engine)
add_dependencies(host_run nuripae)
target_compile_definitions(host_run PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>"
                           NURI_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")

find_program(NURI_XVFB_RUN xvfb-run)
if(NURI_XVFB_RUN)
  nuri_add_test(host_window ${CMAKE_CURRENT_LIST_DIR}/HostWindowTest.cpp LIBS nuri_engine)
  add_dependencies(host_window nuripae)
  target_compile_definitions(host_window PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>"
                             NURI_XVFB_RUN="${NURI_XVFB_RUN}"
                             NURI_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")
  if(NURI_SANITIZE)
    # The host inherits these. Leaks inside the system's D-Bus library are not ours to mend.
    # The software GL driver never frees a few hundred bytes and unloads itself when the host
    # closes its display, so the leak checker reports them from a module it can no longer name
    # and no suppression can match: under the sanitizers the window is drawn by SDL's software
    # renderer, and SDL is kept from loading GL to probe for a faster framebuffer. The plain
    # build's run keeps the GL renderer.
    set_tests_properties(host_window PROPERTIES ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/host_window.lsan.supp;SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0")
  endif()
else()
  message(STATUS "No xvfb-run: the desktop host's window test is left out")
endif()

# The application object on a headless view.
nuri_add_test(platform_app ${CMAKE_CURRENT_LIST_DIR}/AppDelegateTest.cpp LIBS nuri_platform_app)

# The window host's back-key filter while a rewarded video stands in.
nuri_add_test(host_back_key ${CMAKE_CURRENT_LIST_DIR}/BackKeyFilterTest.cpp LIBS nuri_host)
