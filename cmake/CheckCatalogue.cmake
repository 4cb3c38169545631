# cmake -DCATALOGUE=<merged .ts> -DCOMMITTED=<committed .ts> -DUPDATE=<target> -P CheckCatalogue.cmake
#
# Fails when the catalogue that lupdate merged from the sources into a copy
# of the committed one has an entry that is not finished: a phrase with no
# translation yet (new, or missing from the committed catalogue), or one whose
# source text no phrase has any more (vanished or obsolete). Each is named,
# with the way to mend it.
cmake_minimum_required(VERSION 3.25)
file(READ "${CATALOGUE}" ts)
set(faults "")
set(count 0)
set(rest "${ts}")
string(FIND "${rest}" "<message" start)
while(NOT start EQUAL -1)
  string(FIND "${rest}" "</message>" end)
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${rest}" ${start} ${length} message)
  math(EXPR after "${end} + 10")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(FIND "${rest}" "<message" start)
  math(EXPR count "${count} + 1")

  string(REGEX MATCH "<source>([^<]*)</source>" found "${message}")
  set(source "${CMAKE_MATCH_1}")
  string(REGEX MATCH "<translation( type=\"([a-z]+)\")?>([^<]*)</translation>" found "${message}")
  set(type "${CMAKE_MATCH_2}")
  set(translation "${CMAKE_MATCH_3}")
  foreach(entity "&lt;:<" "&gt;:>" "&quot;:\"" "&apos;:'" "&amp;:&")
    string(REPLACE ":" ";" pair "${entity}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}" "${to}" source "${source}")
  endforeach()
  if(NOT found)
    set(why "has no plain translation")
  elseif(type STREQUAL "unfinished")
    set(why "has no English yet")
  elseif(type STREQUAL "vanished" OR type STREQUAL "obsolete")
    set(why "is no phrase any more")
  elseif(NOT type STREQUAL "" OR translation STREQUAL "")
    set(why "is not finished")
  else()
    continue()
  endif()
  string(APPEND faults "  \"${source}\" ${why}\n")
endwhile()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR
    "The English catalogue ${COMMITTED} is not finished:\n${faults}"
    "Bring it up to date with the phrases (cmake --build <build folder> --target ${UPDATE}): "
    "new phrases then stand in it as type=\"unfinished\" and removed ones are gone. Write each new "
    "one's English in its <translation> (Qt Linguist, or any editor: then also delete type=\"unfinished\") "
    "and commit the catalogue.")
endif()
message(STATUS "English catalogue: ${count} phrases, all translated")
