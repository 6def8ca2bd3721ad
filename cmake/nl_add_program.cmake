# nl_add_program(<name>
#   [MODEL_SOURCES <file>...]  Qt-free model sources: library <name>_model (links nl_model and
#                              nl_analysis_core, for the example record's layout); tests link it
#   SOURCES <file>...          window sources: library <name>_program (links <name>_model, nl_views)
#   [DATA <file>...])          files copied beside the executables (example sets, tables)
# The executable and its data files are installed together into <prefix>/bin.
# main.cpp of the calling folder becomes the executable <name>. The libraries
# export the calling folder as their include folder, so tests and benchmarks
# that link them include the program's headers by name.
function(nl_add_program name)
  cmake_parse_arguments(P "" "" "MODEL_SOURCES;SOURCES;DATA" ${ARGN})
  if(P_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "nl_add_program(${name}): unknown arguments ${P_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT P_SOURCES)
    message(FATAL_ERROR "nl_add_program(${name}): SOURCES names no window sources")
  endif()

  set(window_links nl_views)
  if(P_MODEL_SOURCES)
    add_library(${name}_model STATIC ${P_MODEL_SOURCES})
    target_include_directories(${name}_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_model PUBLIC nl_model nl_analysis_core)
    target_compile_options(${name}_model PRIVATE ${NONLINEAR_WARNINGS})
    list(PREPEND window_links ${name}_model)
    # Every program's model library, for the targets that take all of them
    # (the fuzz target of the readers).
    set_property(GLOBAL APPEND PROPERTY NL_MODEL_LIBRARIES ${name}_model)
  endif()

  add_library(${name}_program STATIC ${P_SOURCES})
  target_include_directories(${name}_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_program PUBLIC ${window_links})
  target_compile_options(${name}_program PRIVATE ${NONLINEAR_WARNINGS})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)
  target_compile_options(${name} PRIVATE ${NONLINEAR_WARNINGS})

  # The program looks for its files beside the executable, in the build and
  # where the package is installed (all programs and the launcher in one folder).
  foreach(file IN LISTS P_DATA)
    get_filename_component(file_name ${file} NAME)
    configure_file(${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file_name} COPYONLY)
  endforeach()
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  if(P_DATA)
    install(FILES ${P_DATA} DESTINATION bin)
  endif()
endfunction()
