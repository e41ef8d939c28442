# One library per source folder; its sources are every .cpp/.h in the folder and its sub-folders.
function(kestrova_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  kestrova_add_library(${name} ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# A library of the program, static or shared as KESTROVA_SHARED_LIBS says; its headers are
# included by their path under src/.
function(kestrova_add_library name)
  add_library(${name} ${KESTROVA_LIBRARY_TYPE} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_property(GLOBAL APPEND PROPERTY KESTROVA_LIBRARIES ${name})
endfunction()

# A module of the program (src/modules/sound, printing, spelling): the only code that uses its
# libraries, loaded at first use from <bin>/../<libdir>/kestrova (platform/program_module.h), so
# the program's start never waits for them. It shares no code with the program but headers.
function(kestrova_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(kestrova_${name} MODULE ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(kestrova_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kestrova_${name} PRIVATE ${ARG_LIBS})
  set_target_properties(kestrova_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/kestrova)
  set_property(GLOBAL APPEND PROPERTY KESTROVA_MODULES kestrova_${name})
endfunction()

# Copies a folder of data/ into the content folder at build time.
function(kestrova_stage_content target source_dir dest_subdir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_dir}/*)
  set(outputs)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${source_dir} ${f})
    set(out ${KESTROVA_CONTENT_DIR}/${dest_subdir}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out} DEPENDS ${f})
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# Checks content files with a build-time tool that also compiles them into a source file of the
# target; content that breaks its rules stops the build. ARGS go to the tool before the inputs.
function(kestrova_compiled_content target)
  cmake_parse_arguments(ARG "" "TOOL;OUTPUT;COMMENT" "INPUTS;ARGS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${ARG_TOOL} --output ${out} ${ARG_ARGS} ${ARG_INPUTS}
    DEPENDS ${ARG_TOOL} ${ARG_INPUTS}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# Checks a content source with a build-time tool that writes the program's file into the content
# folder; content that breaks its rules stops the build. ARGS go to the tool before the inputs.
function(kestrova_content_file target)
  cmake_parse_arguments(ARG "" "TOOL;OUTPUT;COMMENT" "INPUTS;ARGS" ${ARGN})
  set(out ${KESTROVA_CONTENT_DIR}/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${ARG_TOOL}> --output ${out} ${ARG_ARGS} ${ARG_INPUTS}
    DEPENDS ${ARG_TOOL} ${ARG_INPUTS}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out})
endfunction()
