# Compiler flags shared by every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
if(NURI_WERROR)
  add_compile_options(-Werror)
endif()

if(NURI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# nuri_add_test(NAME source... LIBS lib... [NO_TEST]): one GoogleTest binary, one CTest entry;
# with NO_TEST the caller adds the entries itself (several, each with its own filter).
function(nuri_add_test name)
  cmake_parse_arguments(T "NO_TEST" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
      NURI_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      NURI_RESOURCE_DIR="${NURI_RESOURCE_DIR}")
  if(NOT T_NO_TEST)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
