# Tests of the engine-free app core: save record and files, text, calendar, economy.
set(appcore_test_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/AppTestSupport.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/HbUtilTextTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/HbUtilTimeTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/SaveTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/EconomyTest.cpp
)
set(appcore_test_libs nuri_appcore)
# The random source normally comes with the rules library; before that exists, build it in.
if(TARGET nuri_rules)
  list(APPEND appcore_test_libs nuri_rules)
else()
  list(APPEND appcore_test_sources ${CMAKE_SOURCE_DIR}/rules/Random.cpp)
endif()
nuri_add_test(appcore_tests ${appcore_test_sources} LIBS ${appcore_test_libs})
