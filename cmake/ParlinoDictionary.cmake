# Building dictionary database folders with the builder `dicbuild`
# (dictionary/; the source format is dictionary/SOURCES.md).
#
# parlino_build_database(<target> <sources-dir> <output-dir>
#                        [VERBOS <verbos.dic>] [SOURCES <file>...] [DEPENDS <dep>...])
#   Adds the target <target> (built by default) that turns the TSV files of
#   <sources-dir> into a complete database folder <output-dir>. The build is
#   redone when a source, the builder or a dependency changes. SOURCES names
#   the source files when they are generated at build time (otherwise the
#   folder's *.tsv files are found at configure time). VERBOS, the conjugation
#   library's data, becomes the database's verbos.dic with the database's
#   Spanish verbs added; without it the library's data is taken from the
#   global properties PARLINO_VERBOS_DIC (the file) and PARLINO_VERBOS_TARGET
#   (the target that makes it) when its CMakeLists sets them, else the
#   database gets an empty verbos.dic.
function(parlino_build_database target sources output)
  cmake_parse_arguments(DB "" "VERBOS" "SOURCES;DEPENDS" ${ARGN})
  if(DB_SOURCES)
    set(inputs ${DB_SOURCES})
  else()
    file(GLOB inputs CONFIGURE_DEPENDS ${sources}/*.tsv)
  endif()
  set(args build ${sources} ${output})
  set(deps dicbuild ${inputs} ${DB_DEPENDS})
  set(verbos ${DB_VERBOS})
  if(NOT verbos)
    get_property(verbos GLOBAL PROPERTY PARLINO_VERBOS_DIC)
    get_property(verbos_target GLOBAL PROPERTY PARLINO_VERBOS_TARGET)
    if(verbos_target)
      list(APPEND deps ${verbos_target})
    endif()
  endif()
  if(verbos)
    list(APPEND args --verbos ${verbos})
    list(APPEND deps ${verbos})
  endif()
  add_custom_command(
    OUTPUT ${output}/summary.dic
    COMMAND dicbuild ${args}
    DEPENDS ${deps}
    COMMENT "Building dictionary database ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output}/summary.dic)
endfunction()
