# Building a Windows program of this session:
#
#   win16_add_program(NAME DEF file.def [RC file.rc] [SHELL] SOURCES src...)
#
# makes the executable NAME (in <build>/bin) from SOURCES and the module descriptor that
# win16_modc makes at build time from the .def (and .rc), and links it with the start-up and
# session (win16_system), exactly the modules that the .def's IMPORTS name, and, with SHELL, the
# application shell (win16_shell).
include_guard(GLOBAL)

# Functions are global but variables are not: keep this folder where every caller finds it.
set_property(GLOBAL PROPERTY WIN16_TOOLS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The modules a program may import, and the libraries that are those modules.
set_property(GLOBAL PROPERTY WIN16_MODULE_TARGETS
  "KERNEL=win16_kernel;USER=win16_user;GDI=win16_gdi;COMMDLG=win16_commdlg")

# The module names that the IMPORTS statement of `def_file` names, upper case, each once, in the
# order first named. The link line has to be known when the build is configured, before the tool
# exists, so this reads IMPORTS here; win16_modc checks at build time that it reads the same.
function(win16_def_imports def_file out_var)
  file(READ "${def_file}" text)
  string(ASCII 26 ctrl_z)   # ends the file, as MS-DOS editors wrote it
  string(FIND "${text}" "${ctrl_z}" end)
  if(end GREATER_EQUAL 0)
    string(SUBSTRING "${text}" 0 ${end} text)
  endif()
  string(REGEX REPLACE ";[^\n]*" "" text "${text}")   # comments; no ';' is left to split lists
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "=" " = " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(statements NAME DESCRIPTION EXETYPE PROTMODE STUB CODE DATA HEAPSIZE STACKSIZE EXPORTS
      IMPORTS LIBRARY SEGMENTS REALMODE APPLOADER OLD)
  set(in_imports FALSE)
  set(modules "")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    if(NOT words)
      continue()
    endif()
    list(GET words 0 first)
    string(TOUPPER "${first}" first)
    if(first IN_LIST statements)
      if(first STREQUAL "IMPORTS")
        set(in_imports TRUE)
        list(REMOVE_AT words 0)
      else()
        set(in_imports FALSE)
      endif()
    endif()
    if(NOT in_imports)
      continue()
    endif()
    # [internal =] module[.function]: the word after '=' replaces the one before it.
    set(refs "")
    foreach(word IN LISTS words)
      if(word STREQUAL "=")
        list(POP_BACK refs)
        continue()
      endif()
      list(APPEND refs "${word}")
    endforeach()
    foreach(ref IN LISTS refs)
      string(REGEX REPLACE "\\..*" "" module "${ref}")
      string(TOUPPER "${module}" module)
      if(NOT module IN_LIST modules)
        list(APPEND modules "${module}")
      endif()
    endforeach()
  endforeach()
  set(${out_var} "${modules}" PARENT_SCOPE)
endfunction()

# Adds the build step that makes the C++ source `out_file` of a module descriptor, and sets
# `imports_var` to the modules that the .def imports.
#   win16_module_descriptor(out_file imports_var DEF file.def [RC file.rc] [SYMBOL name])
# SYMBOL names the descriptor (win16_module unless given; tests link several side by side).
function(win16_module_descriptor out_file imports_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DEF;RC;SYMBOL" "")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_DEF)
    message(FATAL_ERROR "win16_module_descriptor(${out_file} ${imports_var} DEF file.def [RC file.rc] [SYMBOL name])")
  endif()
  cmake_path(ABSOLUTE_PATH arg_DEF BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE def)
  set(rc_args "")
  set(rc "")
  if(arg_RC)
    cmake_path(ABSOLUTE_PATH arg_RC BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE rc)
    set(rc_args --rc "${rc}")
  endif()
  set(symbol_args "")
  if(arg_SYMBOL)
    set(symbol_args --symbol "${arg_SYMBOL}")
  endif()

  win16_def_imports("${def}" imports)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def}")
  list(JOIN imports "," imports_arg)

  # The .rc's #include <windows.h> finds the session's header; the depfile names every header
  # and resource file the scripts read, so that a change to any of them remakes the descriptor.
  get_property(tools_dir GLOBAL PROPERTY WIN16_TOOLS_DIR)
  add_custom_command(OUTPUT "${out_file}"
    COMMAND win16_modc --def "${def}" ${rc_args} -I "${tools_dir}/../include" --imports "${imports_arg}"
            ${symbol_args} --depfile "${out_file}.d" -o "${out_file}"
    DEPENDS win16_modc "${def}" ${rc}
    DEPFILE "${out_file}.d"
    COMMENT "Making the module descriptor ${out_file}"
    VERBATIM)
  # The generated source alone reaches into the kernel for the descriptor's declaration.
  set_source_files_properties("${out_file}" PROPERTIES
    GENERATED TRUE
    INCLUDE_DIRECTORIES "${tools_dir}/../kernel;${tools_dir}/../include")
  set(${imports_var} "${imports}" PARENT_SCOPE)
endfunction()

function(win16_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHELL" "DEF;RC" "SOURCES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_DEF OR NOT arg_SOURCES)
    message(FATAL_ERROR "win16_add_program(${name} DEF file.def [RC file.rc] [SHELL] SOURCES src...)"
                        "${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(descriptor "${CMAKE_CURRENT_BINARY_DIR}/${name}_module.cpp")
  set(rc_args "")
  if(arg_RC)
    set(rc_args RC "${arg_RC}")
  endif()
  win16_module_descriptor("${descriptor}" imports DEF "${arg_DEF}" ${rc_args})

  add_executable(${name} ${arg_SOURCES} "${descriptor}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  get_property(tools_dir GLOBAL PROPERTY WIN16_TOOLS_DIR)
  target_include_directories(${name} PRIVATE "${tools_dir}/../include")

  get_property(module_targets GLOBAL PROPERTY WIN16_MODULE_TARGETS)
  set(libraries "")
  if(arg_SHELL)
    list(APPEND libraries win16_shell)
  endif()
  list(APPEND libraries win16_system)
  foreach(module IN LISTS imports)
    foreach(pair IN LISTS module_targets)
      if(pair MATCHES "^${module}=(.*)$")
        list(APPEND libraries "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
  target_link_libraries(${name} PRIVATE ${libraries})

  # The module image: the program's own code and data once more, as a shared object that the
  # executable carries in its section .win16image. A session loads one copy of it for each further
  # instance of the program, or for another program started in it, so that each instance has its
  # own data; its calls into the system bind to the executable that runs the session.
  add_library(${name}_image SHARED ${arg_SOURCES} "${descriptor}" "${tools_dir}/../kernel/image_entry.cpp")
  set_target_properties(${name}_image PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/images" OUTPUT_NAME "${name}" PREFIX "" SUFFIX ".mod"
    # Loaded from memory, where $ORIGIN says nothing: it finds the modules by the build's path.
    BUILD_WITH_INSTALL_RPATH OFF)
  target_include_directories(${name}_image PRIVATE "${tools_dir}/../include")
  target_link_options(${name}_image PRIVATE -Wl,-Bsymbolic)
  # The modules it imports, which the session has loaded already or loads with it (COMMDLG).
  foreach(library IN LISTS libraries)
    if(NOT library MATCHES "^win16_(shell|system)$")
      target_link_libraries(${name}_image PRIVATE ${library})
    endif()
  endforeach()
  if(arg_SHELL)
    get_property(shell_dir GLOBAL PROPERTY WIN16_SHELL_DIR)
    target_sources(${name}_image PRIVATE "${shell_dir}/shell.cpp")
    target_include_directories(${name}_image PRIVATE "${shell_dir}")
  endif()
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  add_dependencies(${name} ${name}_image)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --add-section .win16image=$<TARGET_FILE:${name}_image>
            --set-section-flags .win16image=noload,readonly $<TARGET_FILE:${name}>
    COMMENT "Carrying the module image of ${name} in its executable"
    VERBATIM)
endfunction()
