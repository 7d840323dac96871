# cmake --install: the programs in bin, the RAM library and the programs' modules (every
# target listed in the global property KAVRA_PROGRAM_MODULES: the window modules, the
# chart and report modules) in the private lib/kavra, which is on no linker path: the
# programs open them there by absolute path. The data files install from data/.
# Libraries are read, not run: not executable, as Debian wants them.
set(KAVRA_LIBRARY_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(program IN ITEMS kavratrv kavrabio)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
get_property(KAVRA_MODULES GLOBAL PROPERTY KAVRA_PROGRAM_MODULES)
foreach(module IN LISTS KAVRA_MODULES)
  install(TARGETS ${module} LIBRARY DESTINATION ${KAVRA_INSTALL_LIBDIR}
    PERMISSIONS ${KAVRA_LIBRARY_PERMISSIONS})
endforeach()
if(TARGET risklib)
  install(TARGETS risklib LIBRARY DESTINATION ${KAVRA_INSTALL_LIBDIR}
    PERMISSIONS ${KAVRA_LIBRARY_PERMISSIONS})
endif()

# Desktop integration of each program that has a window: its desktop entry, AppStream
# metainfo, file type and icons (drawn by data/tools/make_icons.py).
set(KAVRA_ICON_SIZES 16 24 32 48 64 128 256)
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
foreach(program IN ITEMS kavratrv kavrabio)
  configure_file(${desktop}/org.kavra.${program}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/desktop/org.kavra.${program}.metainfo.xml @ONLY)
  if(NOT TARGET ${program}_gui)
    continue()
  endif()
  install(FILES ${desktop}/org.kavra.${program}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/desktop/org.kavra.${program}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${desktop}/${program}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  foreach(size IN LISTS KAVRA_ICON_SIZES)
    install(FILES ${desktop}/icons/${program}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${program}.png)
  endforeach()
  install(FILES ${desktop}/icons/${program}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()

# Manual pages, made from each program's --help and --version at build time (not in the
# sanitizer trees, which are never installed and whose programs may not run unaided).
set(KAVRA_MAN_SUMMARY_kavratrv "the coastal-planning program TERVIK-ZOD")
set(KAVRA_MAN_SUMMARY_kavrabio "the coastal ecology training program KAVRA-DUZ")
foreach(program IN ITEMS kavratrv kavrabio)
  if(NOT TARGET ${program} OR KAVRA_SANITIZE OR KAVRA_TSAN)
    continue()
  endif()
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DNAME=${program}
            "-DSUMMARY=${KAVRA_MAN_SUMMARY_${program}}" -DDATE=${KAVRA_RELEASE_DATE}
            -DOUT=${page} -P ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Manual page of ${program}")
  add_custom_target(${program}_man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
