# The start, title and advert scenes: in process on the virtual clock, and headless runs of the
# real host from launch (touches, times, sounds, the stand-in's calls, the background), and a
# real window driven by xdotool on a virtual display.
nuri_add_test(platform_scenes ${CMAKE_CURRENT_LIST_DIR}/ScenesTest.cpp LIBS nuri_platform_app)

nuri_add_test(host_start ${CMAKE_CURRENT_LIST_DIR}/HostStartTest.cpp LIBS nuri_engine)
add_dependencies(host_start nuripae)
target_compile_definitions(host_start PRIVATE NURI_HOST_BINARY="$<TARGET_FILE:nuripae>")
