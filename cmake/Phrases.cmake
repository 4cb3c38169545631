# ohm_phrases(PROGRAM CATALOGUE <committed .ts> PHRASES <the program's phrase file>
#             SCAN <the program's folder>)
#
# The window layer's and the worked solutions' shared phrases, and their
# folders, count for every program.
# A program's words go through Qt's translation system: its committed
# catalogue is compiled into the program (":/i18n/<name>.qm"). Every build
# regenerates the catalogue from the sources with lupdate into the build
# folder; the test <PROGRAM>_phrases then checks that no student-visible
# literal stands outside the phrase files, that the generated catalogue has
# every phrase, and that the committed one lists the same messages. The
# target <PROGRAM>_catalogue_update copies the generated one over it.
function(ohm_phrases program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CATALOGUE" "PHRASES;SCAN")
  list(APPEND arg_PHRASES ${PROJECT_SOURCE_DIR}/platform/ui/include/ui/phrases.h
       ${PROJECT_SOURCE_DIR}/platform/text/include/text/phrases.h)
  list(APPEND arg_SCAN ${PROJECT_SOURCE_DIR}/platform/ui ${PROJECT_SOURCE_DIR}/platform/text
       ${PROJECT_SOURCE_DIR}/platform/numeric)
  get_filename_component(name ${arg_CATALOGUE} NAME)
  qt_add_translations(${program} TS_FILES ${arg_CATALOGUE})

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/catalogue/${name})
  set(sources)
  foreach(dir ${arg_SCAN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/(tests|testing|tools)/")
  add_custom_command(OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogue
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete -source-language ru_RU -target-language ru_RU
            ${arg_SCAN} -ts ${generated}
    DEPENDS ${sources}
    COMMENT "Listing the phrases of ${program}"
    VERBATIM)
  add_custom_target(${program}_catalogue ALL DEPENDS ${generated})
  add_custom_target(${program}_catalogue_update
    COMMAND ${CMAKE_COMMAND} -E copy ${generated} ${arg_CATALOGUE}
    DEPENDS ${generated}
    VERBATIM)

  if(BUILD_TESTING)
    add_test(NAME ${program}_phrases
      COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/check-phrases.py
              --generated ${generated} --committed ${arg_CATALOGUE}
              --phrases ${arg_PHRASES} --scan ${arg_SCAN})
  endif()
endfunction()
