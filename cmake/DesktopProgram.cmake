# ohm_desktop_program(<target> <desktop id>)
#
# Makes <target> an installable desktop program. Its folder holds, under
# desktop/, <id>.desktop, <id>.metainfo.xml and the icon <id>.svg. Installs the
# program, the desktop entry, the metainfo and the icon (the SVG and PNGs of
# the usual sizes rendered from it here), and puts the PNGs into the program's
# resources under :/icons/<id>/ for its window icon; the program learns its id
# from OHM_DESKTOP_ID.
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
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  qt_add_resources(${target} ${target}_icon PREFIX /icons/${id} FILES ${pngs})
  target_compile_definitions(${target} PRIVATE OHM_DESKTOP_ID="${id}")

  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()
