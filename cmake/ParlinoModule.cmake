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

# Link-time optimisation (PARLINO_LTO). The units of the libraries on the
# translation path carry gcc's intermediate code beside their machine code
# (fat objects): the programs users run are optimised across those units at
# link time, and every other link, the tests' among them, takes the machine
# code as it would without it (-fno-lto), so the tests stay quick to link.
# Not under the sanitizers, the fuzz build or clang, whose builds check code
# rather than time it.
set(PARLINO_LTO_ACTIVE OFF)
if(PARLINO_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT PARLINO_SANITIZE
   AND NOT PARLINO_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  execute_process(COMMAND ${CMAKE_AR} --version OUTPUT_VARIABLE _parlino_ar_version ERROR_QUIET)
  if(_parlino_ar_version MATCHES "^GNU ar")
    set(PARLINO_LTO_ACTIVE ON)
  else()
    message(STATUS "Link-time optimisation off: ${CMAKE_AR} is not GNU ar")
  endif()
endif()
if(PARLINO_LTO_ACTIVE)
  # Every link but those parlino_lto_link marks takes the machine code (a
  # -fno-lto anywhere on a link line turns the optimisation off).
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:PARLINO_LTO_LINK>>>:-fno-lto>")
  # An archive's index lists what the machine code defines, not what the
  # intermediate code names (the default once the linker plugin is installed):
  # a plain link that meets an archive twice would otherwise take a unit again
  # for a standard-library function the machine code inlined, and define
  # everything in it twice.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> --target=default qcs <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> --target=default qs <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH "")
  # The link runs the optimiser again, and with it the warnings, which are
  # errors there as in the units. gcc 12 warns at that point of std::string's
  # own copies of a long text ("reading 34 bytes from a region of size 16" for
  # std::string out(s.substr(0, 30)); out += "...";): each unit is still
  # checked for it when it is compiled.
  set(PARLINO_LTO_LINK_WARNINGS ${PARLINO_WARNINGS})
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND PARLINO_LTO_LINK_WARNINGS -Wno-stringop-overread)
  endif()
endif()

# The units on the translation path are compiled at -O3 where they are
# optimised at link time (release-type builds only): it takes the parse's
# per-sentence work down by a few per cent more than -O2 with the same output.
set(PARLINO_LTO_OPTIMISE)
if(PARLINO_LTO_ACTIVE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(PARLINO_LTO_OPTIMISE -O3)
endif()

# parlino_lto_units(<target>...): the targets' own units carry the
# intermediate code too.
function(parlino_lto_units)
  if(PARLINO_LTO_ACTIVE)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -flto -ffat-lto-objects ${PARLINO_LTO_OPTIMISE})
    endforeach()
  endif()
endfunction()

# parlino_lto_link(<target>): the program or shared library <target> is
# optimised as a whole at link time over every unit that carries the code.
function(parlino_lto_link target)
  if(PARLINO_LTO_ACTIVE)
    parlino_lto_units(${target})
    set_property(TARGET ${target} PROPERTY PARLINO_LTO_LINK ON)
    target_link_options(${target} PRIVATE -flto=${PARLINO_LTO_JOBS} ${PARLINO_LTO_OPTIMISE}
      ${PARLINO_LTO_LINK_WARNINGS})
  endif()
endfunction()
