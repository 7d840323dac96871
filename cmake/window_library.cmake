# The build recipes of the Qt layer, written once:
#   kavra_window_library(<name> SOURCES ... [RESOURCES a.qrc ...] LIBS ...)
#     a static library of dialogs and views: moc, hidden visibility (it ends up in a
#     module that exports one entry), and the layouts and pictures it builds from as
#     its own resources, registered in every target that links it.
#   kavra_module(<name> SOURCES ... LIBS ... MAP <version script>)
#     a module beside the program, loaded with dlopen: no "lib" prefix, hidden
#     visibility, only the entry named in the version script exported, installed with
#     the programs (global property KAVRA_PROGRAM_MODULES).

function(kavra_window_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  kavra_warnings(${name})
  if(ARG_RESOURCES)
    # Compiled resources register themselves from a static initialiser, which a linker
    # drops from an archive because nothing refers to it: their object goes straight
    # into each target that links the library.
    add_library(${name}_resources OBJECT ${ARG_RESOURCES})
    target_link_libraries(${name}_resources PRIVATE Qt6::Core)
    set_target_properties(${name}_resources PROPERTIES AUTORCC ON)
    target_link_libraries(${name} INTERFACE "$<TARGET_OBJECTS:${name}_resources>")
  endif()
endfunction()

function(kavra_module name)
  cmake_parse_arguments(ARG "" "MAP" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX ""
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON LINK_DEPENDS ${ARG_MAP})
  target_link_options(${name} PRIVATE -Wl,--version-script=${ARG_MAP})
  kavra_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY KAVRA_PROGRAM_MODULES ${name})
endfunction()
