# The save file against kills mid-write and failing disks; forks writer processes of its own.
set(save_crash_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/AppTestSupport.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/SaveCrashTest.cpp
)
set(save_crash_libs nuri_appcore)
if(TARGET nuri_rules)
  list(APPEND save_crash_libs nuri_rules)
else()
  list(APPEND save_crash_sources ${CMAKE_SOURCE_DIR}/rules/Random.cpp)
endif()
nuri_add_test(save_crash_tests ${save_crash_sources} LIBS ${save_crash_libs})
