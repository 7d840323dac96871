# cmake --install: the programs in bin, the RAM library and each program's window module
# (a target named <program>_gui, when the program has one) in the private lib/kavra,
# which is on no linker path: the programs open them there by absolute path. The data
# files install from data/.
foreach(program IN ITEMS kavratrv kavrabio)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  if(TARGET ${program}_gui)
    install(TARGETS ${program}_gui LIBRARY DESTINATION ${KAVRA_INSTALL_LIBDIR})
  endif()
endforeach()
if(TARGET risklib)
  install(TARGETS risklib LIBRARY DESTINATION ${KAVRA_INSTALL_LIBDIR})
endif()
