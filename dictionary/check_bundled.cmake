# Test of the bundled dictionary: the built database holds every file the
# program opens and at least MINIMUM entries per language.
#   cmake -DDATABASE=<folder> -DMINIMUM=<n> -P check_bundled.cmake
foreach(name english.dic spanish.dic refeng.dic refspa.dic extend.dic extra.dic
             indexes.dic indices.dic irreging.dic summary.dic fields.dic)
  if(NOT EXISTS ${DATABASE}/${name})
    message(FATAL_ERROR "${DATABASE}/${name} is missing")
  endif()
endforeach()
file(SIZE ${DATABASE}/english.dic english_bytes)
file(SIZE ${DATABASE}/spanish.dic spanish_bytes)
math(EXPR english_entries "${english_bytes} / 40")
math(EXPR spanish_entries "${spanish_bytes} / 41")
message(STATUS "bundled dictionary: ${english_entries} English and ${spanish_entries} Spanish entries")
if(english_entries LESS MINIMUM OR spanish_entries LESS MINIMUM)
  message(FATAL_ERROR "fewer than ${MINIMUM} entries in a language")
endif()
