# The build's reading of IMPORTS (win16_def_imports), on the programs' files and on the forms a
# .def may take. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)
include(${WIN16_PROGRAM_CMAKE})

function(expect_imports what def_file expected)
  win16_def_imports("${def_file}" got)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${what}: got '${got}', expected '${expected}'")
  endif()
endfunction()

expect_imports(general ${WINDEMO_DIR}/general/general.def "KERNEL;USER;GDI")
expect_imports(sulvo ${WINDEMO_DIR}/sulvo/sulvo.def "KERNEL;USER;GDI;COMMDLG")
expect_imports(brelo ${WINDEMO_DIR}/brelo/brelo.def "KERNEL;USER;GDI;COMMDLG")

# name | .def text (\n, \r for line breaks, {sc} for a semicolon) | expected modules, by commas
set(cases
  "one line|NAME X\nIMPORTS KERNEL USER\nEXPORTS WNDPROC @1\n|KERNEL,USER"
  "functions, case, repeats|imports\n  kernel.GlobalFree\n  COMMDLG.PrintDlg commdlg.GetOpenFileName\n|KERNEL,COMMDLG"
  "internal names|IMPORTS\n  Print = COMMDLG.PRINTDLG\n  Other=USER.MessageBox\n|COMMDLG,USER"
  "comments and CR LF|{sc} IMPORTS FAKE\r\nIMPORTS GDI {sc} USER\r\n{sc} KERNEL\r\n|GDI"
  "two sections|IMPORTS GDI\nSTUB 'WINSTUB.EXE'\nIMPORTS USER\n|GDI,USER"
  "exports are not imports|EXPORTS\n  KERNEL @1\nHEAPSIZE 8192\n|"
  "none|NAME X\n|"
)
file(MAKE_DIRECTORY ${SCRATCH_DIR})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 expected)
  string(REPLACE "," ";" expected "${expected}")
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\r" "\r" text "${text}")
  string(REPLACE "{sc}" ";" text "${text}")
  file(WRITE ${SCRATCH_DIR}/case.def "${text}")
  expect_imports("${name}" ${SCRATCH_DIR}/case.def "${expected}")
endforeach()
