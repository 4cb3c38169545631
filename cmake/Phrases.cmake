# ohm_phrases(NAME TARGET <library the catalogues are compiled into>
#             CATALOGUE <committed Russian .ts> ENGLISH <committed English .ts>
#             PHRASES <phrase files> SCAN <folders> [SHARED])
#
# Words go through Qt's translation system. Russian is the sources' language;
# its catalogue lists them. The English catalogue holds their translations.
# Both are compiled into TARGET (":/i18n/<name>.qm"); ui::setLanguage()
# installs every catalogue there is for the language.
#
# There is one catalogue for what both programs say (SHARED: the window
# layer's, the practice kit's and the worked solutions' words, platform/),
# compiled once into the ui library, and one for each program's own words,
# from its folder alone. A program's phrase that repeats a shared one's words
# fails its check (below): a phrase both say lives in the shared catalogue.
#
# Every build regenerates the Russian catalogue from the sources with lupdate
# into the build folder; the test <NAME>_phrases then checks that no
# student-visible literal stands outside the phrase files, that the generated
# catalogue has every phrase, and that the committed one lists the same
# messages. Every build also merges the sources into a copy of the English
# catalogue and FAILS when an entry there is unfinished (a phrase without
# English) or no phrase any more (cmake/CheckCatalogue.cmake), or when a
# program's message has the source text of a shared one
# (cmake/CheckShared.cmake). The target
# <NAME>_catalogue_update refreshes both committed catalogues.
function(ohm_phrases program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "TARGET;CATALOGUE;ENGLISH" "PHRASES;SCAN")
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
  # A program's catalogue against the shared one: no words of it repeated.
  set(shared_check)
  if(arg_SHARED)
    set_property(GLOBAL PROPERTY OHM_SHARED_CATALOGUE ${generated})
  else()
    get_property(shared GLOBAL PROPERTY OHM_SHARED_CATALOGUE)
    set(shared_check COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${generated} -DSHARED=${shared}
                             -DUPDATE=${program}_catalogue_update -P ${PROJECT_SOURCE_DIR}/cmake/CheckShared.cmake)
  endif()
  # The stamp is written only when the checks pass, so a failed check fails every build.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/catalogue/${english}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${merged} -DCOMMITTED=${arg_ENGLISH}
            -DUPDATE=${program}_catalogue_update -P ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
    ${shared_check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${merged} ${generated} ${shared} ${PROJECT_SOURCE_DIR}/cmake/CheckCatalogue.cmake
            ${PROJECT_SOURCE_DIR}/cmake/CheckShared.cmake
    COMMENT "Checking the English catalogue of ${program}"
    VERBATIM)
  add_custom_target(${program}_catalogue ALL DEPENDS ${generated} ${stamp})
  if(TARGET ${program})
    add_dependencies(${program} ${program}_catalogue)
  else()
    add_dependencies(${arg_TARGET} ${program}_catalogue)
  endif()
  add_custom_target(${program}_catalogue_update
    COMMAND ${CMAKE_COMMAND} -E copy ${generated} ${arg_CATALOGUE}
    COMMAND ${lupdate} -no-obsolete -target-language en ${arg_SCAN} -ts ${arg_ENGLISH}
    DEPENDS ${generated}
    VERBATIM)

  # A check of the sources: once, in the Linux build.
  if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME ${program}_phrases
      COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/check-phrases.py
              --generated ${generated} --committed ${arg_CATALOGUE}
              --phrases ${arg_PHRASES} --scan ${arg_SCAN})
  endif()
endfunction()
