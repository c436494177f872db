# Windows build of linkern.dll: no C runtime, OpenBLAS's DLL for the arithmetic, the host's
# textsink.dll and mathbase.dll bound at load; checked offline and under Wine.
if(NOT WIN32)
  return()
endif()
kit_windows_dll(linkern)
# Without a C library: square roots as the processor's instruction, and libgcc's stack probe
# for the reporter's 4 KiB line.
target_compile_options(linkern PRIVATE -fno-math-errno)
target_link_libraries(linkern PRIVATE gcc)

file(STRINGS windows/openblas.def blas_routines REGEX "^  cblas_")
list(TRANSFORM blas_routines STRIP)
list(JOIN blas_routines "," blas_imports)
kit_pe_check(linkern IMPORTS
  KERNEL32.dll=DisableThreadLibraryCalls libopenblas.dll=${blas_imports}
  textsink.dll=basout_,error_ mathbase.dll=lnblnk_)

if(NOT BUILD_TESTING)
  return()
endif()
# The stand-in's routines, one for each name of our .def.
list(TRANSFORM blas_routines REPLACE "^(.+)$" "BLAS_STANDIN(\\1)")
list(JOIN blas_routines "\n" routines)
set(standin_dir "${CMAKE_CURRENT_BINARY_DIR}/blas_standin")
file(CONFIGURE OUTPUT "${standin_dir}/blas_standin_routines.inc" CONTENT "${routines}\n")
add_library(linkern_blas_standin SHARED windows/blas_standin.cpp)
set_target_properties(linkern_blas_standin PROPERTIES OUTPUT_NAME libopenblas)
target_include_directories(linkern_blas_standin
  PUBLIC windows PRIVATE "${standin_dir}" tests/host)

linkern_test(linkern_windows_test SOURCES windows/library_test.cpp
  LIBRARIES linkern linkern_textsink linkern_mathbase linkern_blas_standin)
target_compile_definitions(linkern_windows_test PRIVATE
  EXPORT_LIST="${CMAKE_CURRENT_SOURCE_DIR}/exports.list")
# linkern.dll loads the stand-in in every test program.
foreach(test reporter first_call concurrency)
  add_dependencies(linkern_${test}_test linkern_blas_standin)
endforeach()

# Loads copies of the library, each in a probe process that links to none of the stand-ins.
add_executable(linkern_load_probe windows/load_probe.cpp)
target_link_options(linkern_load_probe PRIVATE -municode)
linkern_test(linkern_windows_loading_test SOURCES windows/loading_test.cpp)
target_compile_definitions(linkern_windows_loading_test PRIVATE
  LOAD_PROBE=L"$<TARGET_FILE_NAME:linkern_load_probe>")
add_dependencies(linkern_windows_loading_test linkern_load_probe
  linkern linkern_blas_standin linkern_textsink linkern_mathbase linkern_textsink_without_error)
