# Helpers shared by every module's CMakeLists.txt. Modules glob their own
# sources so that adding a file never means editing a list elsewhere.

set(PARLINO_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(PARLINO_WERROR)
  list(APPEND PARLINO_WARNINGS -Werror)
endif()

function(parlino_warnings target)
  target_compile_options(${target} PRIVATE ${PARLINO_WARNINGS})
endfunction()

# parlino_sources(<var> <dir>...): the .cpp files of the given folders.
function(parlino_sources var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# parlino_test(<name> LIBS <libs...> [DIRS <dirs...>] [ENV <k=v...>])
# One GoogleTest binary from the tests/ folder of the calling module.
function(parlino_test name)
  cmake_parse_arguments(T "" "" "LIBS;DIRS;ENV" ${ARGN})
  if(NOT T_DIRS)
    set(T_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  parlino_sources(srcs ${T_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  parlino_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(env "QT_QPA_PLATFORM=offscreen" ${T_ENV})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
