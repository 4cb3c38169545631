# The tests of a Windows build run here under wine, in a private Windows
# made for each ctest run (platform/ui/testing/wine-session.sh: a prefix, a
# display and a Russian locale under the build folder, removed after the
# run). The test programs are Windows programs; ctest starts each through
# wine-run.sh, the build's emulator.
# A test that starts a program of the build by its path names it
# ${OHM_TEST_DRIVE}$<TARGET_FILE:…>: wine runs a path starting with / as
# a Linux program, Z: is its drive for Linux's /. In any other build this
# is empty and the two functions below change nothing.
set(OHM_TEST_DRIVE "")
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
  function(ohm_test_program variable target)
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endfunction()
  function(ohm_wine_tests)
  endfunction()
  return()
endif()

set(OHM_TEST_DRIVE "Z:")
set(OHM_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(OHM_WINE_RUN ${PROJECT_SOURCE_DIR}/platform/ui/testing/wine-run.sh)
add_executable(wine_env ${PROJECT_SOURCE_DIR}/platform/ui/testing/wine_env.cpp)
target_compile_options(wine_env PRIVATE -municode)
target_include_directories(wine_env PRIVATE ${PROJECT_SOURCE_DIR}/platform/console)
target_link_options(wine_env PRIVATE -municode -static)
set_target_properties(wine_env PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(OHM_WINE_ENV ${CMAKE_BINARY_DIR}/bin/wine_env.exe)
set(CMAKE_CROSSCOMPILING_EMULATOR ${OHM_WINE_RUN} ${OHM_WINE_SESSION} ${OHM_WINE_ENV})

add_test(NAME wine_start COMMAND ${PROJECT_SOURCE_DIR}/platform/ui/testing/wine-session.sh start ${OHM_WINE_SESSION})
add_test(NAME wine_stop COMMAND ${PROJECT_SOURCE_DIR}/platform/ui/testing/wine-session.sh stop ${OHM_WINE_SESSION})
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

# ohm_test_program(<variable> <program target>): what a test script runs as
# the program. On Linux the program itself; here a script of the build's
# that runs it under wine through its console launcher (<target>.com), as a
# user at a Windows console does.
function(ohm_test_program variable target)
  set(script ${CMAKE_BINARY_DIR}/wine-programs/${target})
  file(GENERATE OUTPUT ${script}
    CONTENT "#!/bin/sh\nexec '${OHM_WINE_RUN}' '${OHM_WINE_SESSION}' '${OHM_WINE_ENV}' '$<TARGET_FILE:${target}_console>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${variable} ${script} PARENT_SCOPE)
endfunction()

# ohm_wine_tests(): every test of the calling folder made so far runs in
# the session. Each folder with tests calls it after its last test (CMake
# 3.25 sets a test's properties only from the test's own folder); a test
# added after it fails, saying that it has no session.
# A test on Qt's windows platform has the session's one desktop, where the
# windows of two tests at once would take the focus from each other: such
# tests run one at a time (those offscreen beside them). So do the tests
# that keep settings or sessions.
function(ohm_wine_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(NOT test MATCHES "^wine_(start|stop)$")
      set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
      get_property(environment TEST ${test} PROPERTY ENVIRONMENT)
      if(environment MATCHES "QT_QPA_PLATFORM=windows")
        set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK wine_desktop)
      endif()
      # The user's registry and folders are the session's, one for all: a
      # test with folders of its own on Linux has them alone here.
      if(environment MATCHES "XDG_CONFIG_HOME=")
        set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK wine_user)
      endif()
    endif()
  endforeach()
endfunction()
