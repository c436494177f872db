# Windows DLLs of this project: no C runtime, an entry of our own, resources from templates,
# and an offline check of the built file.
set(_kit_windows "${CMAKE_CURRENT_LIST_DIR}/windows")
# Programs find the DLLs, ours and the stand-ins, beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
# The host loads the libraries as threads.dll and so on, without MinGW's "lib".
set(CMAKE_SHARED_LIBRARY_PREFIX "")
# A path, not the imported target: CTest would run that under the emulator.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# kit_windows_dll(<target> [OWN_DLLMAIN] [MANIFEST] [VERSION_OF <module>])
# Links without the C runtime. The entry switches the thread notices off, or with
# OWN_DLLMAIN is the library's own DllMain.
function(kit_windows_dll target)
  cmake_parse_arguments(ARG "OWN_DLLMAIN;MANIFEST" "VERSION_OF" "" ${ARGN})
  set(entry DllMain)
  if(NOT ARG_OWN_DLLMAIN)
    set(entry QuietDllEntry)
    target_sources(${target} PRIVATE "${_kit_windows}/quiet_dll_entry.c")
  endif()
  target_link_options(${target} PRIVATE -nostdlib "LINKER:--entry=${entry}")
  target_link_libraries(${target} PRIVATE kernel32)

  set(KIT_MODULE "${ARG_VERSION_OF}")
  set(KIT_MANIFEST "${_kit_windows}/asinvoker.manifest")
  set(pieces)
  if(ARG_VERSION_OF)
    list(APPEND pieces version)
  endif()
  if(ARG_MANIFEST)
    list(APPEND pieces manifest)
  endif()
  set(rc "")
  foreach(piece IN LISTS pieces)
    file(READ "${_kit_windows}/${piece}.rc.in" text)
    string(APPEND rc "${text}")
  endforeach()
  if(rc)
    set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources/${target}.rc")
    file(CONFIGURE OUTPUT "${rc_file}" CONTENT "${rc}" @ONLY)
    set_source_files_properties("${rc_file}" PROPERTIES OBJECT_DEPENDS "${KIT_MANIFEST}")
    target_sources(${target} PRIVATE "${rc_file}")
  endif()
endfunction()

# The checkers' options for the resources that the caller's MANIFEST and VERSION_OF promise.
macro(_kit_resource_args out)
  set(${out})
  if(ARG_MANIFEST)
    list(APPEND ${out} --manifest)
  endif()
  if(ARG_VERSION_OF)
    list(APPEND ${out} --version-of "${ARG_VERSION_OF}")
  endif()
endmacro()

# kit_pe_check(<target> [MANIFEST] [VERSION_OF <module>] [IMPORTS <dll>=<name>,... ...])
# Checks the built DLL against its export list and the imports and resources given here.
function(kit_pe_check target)
  cmake_parse_arguments(ARG "MANIFEST" "VERSION_OF" "IMPORTS" ${ARGN})
  get_target_property(list_file ${target} KIT_EXPORT_LIST)
  _kit_resource_args(args)
  add_test(NAME ${target}_pe_check
           COMMAND "${Python3_EXECUTABLE}" "${_kit_windows}/pecheck.py" $<TARGET_FILE:${target}>
                   --dll-name $<TARGET_FILE_NAME:${target}> --export-list "${list_file}"
                   ${args} --imports ${ARG_IMPORTS})
endfunction()

# kit_import_library(<name> <def-file>): makes lib<name>.a, an import library for a DLL
# outside this system, from a .def file of ours; sets KIT_IMPORT_LIBRARY to its path.
# Made at configure time, so that find modules may take it as a found library.
function(kit_import_library name def_file)
  set(lib "${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def_file}")
  execute_process(COMMAND "${CMAKE_DLLTOOL}" --input-def "${def_file}" --output-lib "${lib}"
                  COMMAND_ERROR_IS_FATAL ANY)
  set(KIT_IMPORT_LIBRARY "${lib}" PARENT_SCOPE)
endfunction()
