# The bundled dictionary: the lexicon extracted from open data (sources/) with
# the curated core lexicon (core/) laid over it, merged at build time and
# built into ${PARLINO_DATA_DIR}/dictionary, the folder the program opens.
# The merge rules are in merge_sources.py; the refresh of sources/ is in
# README.md.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(ParlinoDictionary)

set(PARLINO_BUNDLED_MERGED ${CMAKE_CURRENT_BINARY_DIR}/bundled-sources)
file(GLOB _bundled_inputs CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/*.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/core/*.tsv)
set(_bundled_outputs)
foreach(name english spanish translations fields irregular idioms combinations
             database noconj similars)
  list(APPEND _bundled_outputs ${PARLINO_BUNDLED_MERGED}/${name}.tsv)
endforeach()

add_custom_command(
  OUTPUT ${_bundled_outputs}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/merge_sources.py
          --out ${PARLINO_BUNDLED_MERGED}
          ${CMAKE_CURRENT_SOURCE_DIR}/sources ${CMAKE_CURRENT_SOURCE_DIR}/core
  DEPENDS ${_bundled_inputs} ${CMAKE_CURRENT_SOURCE_DIR}/merge_sources.py
  COMMENT "Merging the bundled dictionary's sources"
  VERBATIM)

parlino_build_database(parlino_dictionary ${PARLINO_BUNDLED_MERGED}
  ${PARLINO_DATA_DIR}/dictionary SOURCES ${_bundled_outputs})

add_test(NAME bundled_dictionary_entries
  COMMAND ${CMAKE_COMMAND} -DDATABASE=${PARLINO_DATA_DIR}/dictionary -DMINIMUM=20000
          -P ${CMAKE_CURRENT_SOURCE_DIR}/check_bundled.cmake)
