# cmake -DCATALOGUE=<a program's generated .ts> -DSHARED=<the shared generated .ts> -DUPDATE=<target> -P CheckShared.cmake
#
# Fails when a program's catalogue has a message whose source text is one of
# the shared catalogue's: the words both programs say are translated once,
# in the shared catalogue (platform/), and a program's phrase file uses them
# from there instead of repeating them. Each repeat is named.
cmake_minimum_required(VERSION 3.25)
file(READ "${CATALOGUE}" own)
file(READ "${SHARED}" shared)
set(repeats "")
set(rest "${shared}")
string(FIND "${rest}" "<source>" start)
while(NOT start EQUAL -1)
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "</source>" end)
  math(EXPR length "${end} + 9")
  string(SUBSTRING "${rest}" 0 ${length} source)
  string(SUBSTRING "${rest}" ${length} -1 rest)
  string(FIND "${own}" "${source}" at)
  if(NOT at EQUAL -1)
    string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" words "${source}")
    string(APPEND repeats "  \"${words}\"\n")
  endif()
  string(FIND "${rest}" "<source>" start)
endwhile()

if(NOT repeats STREQUAL "")
  message(FATAL_ERROR
    "${CATALOGUE} repeats words of the shared catalogue:\n${repeats}"
    "Use the shared phrase (platform/ui/include/ui/phrases.h, platform/text/include/text/phrases.h) "
    "instead of a program's own, then bring the catalogues up to date (${UPDATE}).")
endif()
