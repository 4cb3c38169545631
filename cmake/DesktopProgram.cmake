# ohm_desktop_program(<target> <desktop id>)
#
# Makes <target> an installable desktop program. Its folder holds, under
# desktop/, <id>.desktop, <id>.metainfo.xml and the icon <id>.svg. Installs the
# program, the desktop entry, the metainfo and the icon (the SVG and PNGs of
# the usual sizes rendered from it here; on Windows the program and its
# console launcher), and puts the PNGs into the program's resources under
# :/icons/<id>/ for its window icon; the program learns its id from
# OHM_DESKTOP_ID.
set(OHM_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(ohm_desktop_program target id)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
  set(svg ${dir}/${id}.svg)
  set(pngs "")
  foreach(size IN LISTS OHM_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size}x${size} icon of ${target}"
      VERBATIM)
    set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
    list(APPEND pngs ${png})
    if(NOT WIN32)
      install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endif()
  endforeach()
  qt_add_resources(${target} ${target}_icon PREFIX /icons/${id} FILES ${pngs})
  target_compile_definitions(${target} PRIVATE OHM_DESKTOP_ID="${id}")

  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(WIN32)
    add_dependencies(${target} windows_runtime)  # its DLLs beside it
    ohm_windows_resources(${target} ${dir}/${id}.desktop "${pngs}")
    # <target>.com beside it: what a console starts for "<target>"
    # (platform/console/launcher.cpp). Needs no DLL.
    add_executable(${target}_console ${PROJECT_SOURCE_DIR}/platform/console/launcher.cpp)
    set_target_properties(${target}_console PROPERTIES OUTPUT_NAME ${target} SUFFIX .com)
    target_compile_options(${target}_console PRIVATE -municode)
    target_link_options(${target}_console PRIVATE -municode -static)
    add_dependencies(${target} ${target}_console)
    install(TARGETS ${target}_console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()  # no desktop entry nor icon theme there
  endif()
  install(FILES ${dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# Windows shows a program's icon (its first) and its name and version from
# the program's own resources: the icon made of the rendered PNGs, the names
# those of the desktop entry.
function(ohm_windows_resources target desktop pngs)
  find_program(ICOTOOL icotool REQUIRED)  # icoutils
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/icons/${target}.ico)
  set(small ${pngs})
  list(FILTER small EXCLUDE REGEX "/256x256/")
  list(FILTER pngs INCLUDE REGEX "/256x256/")
  add_custom_command(OUTPUT ${ico}
    COMMAND ${ICOTOOL} --create --output=${ico} ${small} --raw=${pngs}
    DEPENDS ${small} ${pngs}
    COMMENT "Making the Windows icon of ${target}"
    VERBATIM)
  file(STRINGS ${desktop} name REGEX "^Name=")
  file(STRINGS ${desktop} description REGEX "^GenericName\\[ru\\]=")
  string(REGEX REPLACE "^[^=]*=" "" name "${name}")
  string(REGEX REPLACE "^[^=]*=" "" description "${description}")
  set(version "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  file(CONFIGURE OUTPUT ${rc} @ONLY CONTENT [[
#pragma code_page(65001)
#include <winver.h>
1 ICON "@ico@"
1 VERSIONINFO
FILEVERSION @version@
PRODUCTVERSION @version@
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "041904b0"
    BEGIN
      VALUE "FileDescription", "@description@"
      VALUE "FileVersion", "@PROJECT_VERSION@"
      VALUE "InternalName", "@target@"
      VALUE "OriginalFilename", "@target@.exe"
      VALUE "ProductName", "@name@"
      VALUE "ProductVersion", "@PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x419, 1200
  END
END
]])
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
endfunction()
