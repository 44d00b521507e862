# The CMake package of the Windows 3.1 session's SDK, for programs built outside this tree:
#
#   find_package(Win16 REQUIRED)          # with CMAKE_PREFIX_PATH or Win16_DIR naming the install
#   win16_add_program(hello SOURCES hello.c DEF hello.def RC hello.rc
#                     [INCLUDE_DIRECTORIES dir...] [DEFINITIONS NAME[=VALUE]...])
#
# makes the program bin/NAME in the build folder (the target is NAME) with the installed wincc,
# which compiles, links and carries the module image as it does on the command line; run it with
# ${WIN16_WIN} bin/NAME. Sets WIN16_WINCC, WIN16_WIN and WIN16_INCLUDE_DIR.
get_filename_component(_win16_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(WIN16_WINCC "${_win16_prefix}/bin/wincc")
set(WIN16_WIN "${_win16_prefix}/bin/win")
set(WIN16_INCLUDE_DIR "${_win16_prefix}/include/win16")
if(NOT EXISTS "${WIN16_WINCC}")
  set(Win16_FOUND FALSE)
  set(Win16_NOT_FOUND_MESSAGE "wincc is not at ${WIN16_WINCC}")
  return()
endif()
set(Win16_FOUND TRUE)

function(win16_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEF" "SOURCES;RC;INCLUDE_DIRECTORIES;DEFINITIONS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
    message(FATAL_ERROR "win16_add_program(NAME SOURCES src... [DEF file.def] [RC file.rc...] "
                        "[INCLUDE_DIRECTORIES dir...] [DEFINITIONS NAME[=VALUE]...])")
  endif()
  set(inputs "")
  foreach(file IN LISTS arg_SOURCES arg_DEF arg_RC)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    list(APPEND inputs "${path}")
  endforeach()
  set(options "")
  foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    list(APPEND options "-I${path}")
  endforeach()
  foreach(definition IN LISTS arg_DEFINITIONS)
    list(APPEND options "-D${definition}")
  endforeach()
  set(output "${CMAKE_BINARY_DIR}/bin/${name}")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${WIN16_WINCC}" -o "${output}" ${options} ${inputs}
    DEPENDS ${inputs}
    COMMENT "Building the Windows program ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${output}")
endfunction()
