# Helpers shared by every module's CMakeLists.txt. Modules glob their own
# sources so that adding a file never means editing a list elsewhere.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(PARLINO_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
else()
  # The sanitizer and fuzzing builds use clang, which names the local-shadow
  # warning differently.
  set(PARLINO_WARNINGS -Wall -Wextra -Wshadow-uncaptured-local -Wnon-virtual-dtor
      -Wno-missing-field-initializers)
endif()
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

# parlino_export_only(<target> <header> <macro>): links the shared library
# <target> with a version script that makes the functions <header> declares
# with <macro> (one declaration per line: "<macro> <type> <name>(") its only
# dynamic symbols. Hidden visibility alone lets weak instances of standard
# templates out when the optimiser does not inline them.
function(parlino_export_only target header macro)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines REGEX "^${macro} ")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^${macro} [^(]*[ *&]([A-Za-z_][A-Za-z0-9_]*)\\(")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${header} declares nothing with ${macro}")
  endif()
  list(JOIN names ";\n    " globals)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${globals};\n  local: *;\n};\n")
  # --no-undefined-version: a name the library no longer defines fails the link.
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${script} -Wl,--no-undefined-version)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# A shared library must not leave a symbol undefined, except under the
# sanitizers, whose run-time is linked into the program that loads it.
if(PARLINO_SANITIZE)
  set(PARLINO_SHARED_LIBRARY_CHECK "")
else()
  set(PARLINO_SHARED_LIBRARY_CHECK -Wl,--no-undefined)
endif()
