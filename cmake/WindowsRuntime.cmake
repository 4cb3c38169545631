# Windows: a program finds its DLLs beside it, and Qt finds its plugins in
# folders beside the program (windeployqt's layout; windeployqt itself does
# not run on a cross build). Every program of the build goes to bin/, and the
# target windows_runtime copies there Qt's DLLs, the plugins the programs use
# and MinGW-w64's runtime (posix threads). They are installed the same way.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(OHM_WINDOWS_DLLS "")
foreach(module Core Gui Widgets PrintSupport)
  list(APPEND OHM_WINDOWS_DLLS "$<TARGET_FILE:Qt6::${module}>")
endforeach()
# The MinGW runtime the compiler links against, found where it looks itself.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${dll}: is it MinGW-w64 with posix threads?")
  endif()
  list(APPEND OHM_WINDOWS_DLLS "${path}")
endforeach()

# Plugin folder, then the plugin's target: the platform (offscreen for a
# worksheet written without a window), printing, and the native widget style.
set(OHM_WINDOWS_PLUGINS
  platforms QWindowsIntegrationPlugin
  platforms QOffscreenIntegrationPlugin
  printsupport QWindowsPrinterSupportPlugin
  styles QWindowsVistaStylePlugin)

set(copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OHM_WINDOWS_DLLS} ${CMAKE_BINARY_DIR}/bin)
install(FILES ${OHM_WINDOWS_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
while(OHM_WINDOWS_PLUGINS)
  list(POP_FRONT OHM_WINDOWS_PLUGINS folder plugin)
  if(NOT TARGET Qt6::${plugin})
    message(FATAL_ERROR "Qt for Windows has no ${plugin}: build it with scripts/windows-qt.sh")
  endif()
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::${plugin}> ${CMAKE_BINARY_DIR}/bin/${folder})
  install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()
add_custom_target(windows_runtime ALL ${copies} COMMENT "Copying Qt and the MinGW runtime beside the programs" VERBATIM)
