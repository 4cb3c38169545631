# ohm_phrases(PROGRAM TARGET <library holding the windows>
#             CATALOGUE <committed Russian .ts> ENGLISH <committed English .ts>
#             PHRASES <the program's phrase file> SCAN <the program's folder>)
#
# The window layer's and the worked solutions' shared phrases, and their
# folders, count for every program.
# A program's words go through Qt's translation system. Russian is the
# sources' language; its catalogue lists them. The English catalogue holds
# their translations. Both are compiled into TARGET (":/i18n/<name>.qm"), so
# the program and its tests carry the same words.
#
# Every build regenerates the Russian catalogue from the sources with lupdate
# into the build folder; the test <PROGRAM>_phrases then checks that no
# student-visible literal stands outside the phrase files, that the generated
# catalogue has every phrase, and that the committed one lists the same
# messages. Every build also merges the sources into a copy of the English
# catalogue and FAILS when an entry there is unfinished (a phrase without
# English) or no phrase any more (cmake/CheckCatalogue.cmake). The target
# <PROGRAM>_catalogue_update refreshes both committed catalogues.
function(ohm_phrases program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;CATALOGUE;ENGLISH" "PHRASES;SCAN")
  list(APPEND arg_PHRASES ${PROJECT_SOURCE_DIR}/platform/ui/include/ui/phrases.h
       ${PROJECT_SOURCE_DIR}/platform/text/include/text/phrases.h)
  list(APPEND arg_SCAN ${PROJECT_SOURCE_DIR}/platform/ui ${PROJECT_SOURCE_DIR}/platform/text
       ${PROJECT_SOURCE_DIR}/platform/numeric)
  get_filename_component(name ${arg_CATALOGUE} NAME)
  get_filename_component(english ${arg_ENGLISH} NAME)
  qt_add_translations(${arg_TARGET} TS_FILES ${arg_CATALOGUE} ${arg_ENGLISH})

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/catalogue/${name})
  set(merged ${CMAKE_CURRENT_BINARY_DIR}/catalogue/${english})
  set(sources)
  foreach(dir ${arg_SCAN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/(tests|testing|tools)/")
  set(lupdate Qt6::lupdate -silent -locations none -source-language ru_RU)
  add_custom_command(OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogue
    COMMAND ${lupdate} -no-obsolete -target-language ru_RU ${arg_SCAN} -ts ${generated}
    DEPENDS ${sources}
    COMMENT "Listing the phrases of ${program}"
    VERBATIM)
  # Obsolete entries are kept here, so that the check sees them.
  add_custom_command(OUTPUT ${merged}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogue
    COMMAND ${CMAKE_COMMAND} -E copy ${arg_ENGLISH} ${merged}
    COMMAND ${lupdate} -target-language en ${arg_SCAN} -ts ${merged}
    DEPENDS ${sources} ${arg_ENGLISH}
    COMMENT "Merging the phrases of ${program} into its English catalogue"
    VERBATIM)
  # The stamp is written only when the check passes, so a failed check fails every build.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/catalogue/${english}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${merged} -DCOMMITTED=${arg_ENGLISH}
            -DUPDATE=${program}_catalogue_update -P ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${merged} ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
    COMMENT "Checking the English catalogue of ${program}"
    VERBATIM)
  add_custom_target(${program}_catalogue ALL DEPENDS ${generated} ${stamp})
  add_dependencies(${program} ${program}_catalogue)
  add_custom_target(${program}_catalogue_update
    COMMAND ${CMAKE_COMMAND} -E copy ${generated} ${arg_CATALOGUE}
    COMMAND ${lupdate} -no-obsolete -target-language en ${arg_SCAN} -ts ${arg_ENGLISH}
    DEPENDS ${generated}
    VERBATIM)

  if(BUILD_TESTING)
    add_test(NAME ${program}_phrases
      COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/check-phrases.py
              --generated ${generated} --committed ${arg_CATALOGUE}
              --phrases ${arg_PHRASES} --scan ${arg_SCAN})
  endif()
endfunction()
