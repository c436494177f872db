# The BLAS backend on Windows. No MinGW build of a BLAS is packaged, so the library links
# against OpenBLAS's DLL through an import library from our .def. It compiles against the
# reference CBLAS header of Debian's libblas-dev, which OpenBLAS implements: OpenBLAS's own
# header is configured for Linux and does not compile for Windows.
find_file(LINKERN_CBLAS_HEADER cblas-netlib.h PATHS /usr/include/x86_64-linux-gnu
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT LINKERN_CBLAS_HEADER)
  message(FATAL_ERROR "linkern's Windows build needs the reference CBLAS header (libblas-dev)")
endif()
# A cblas.h of its own folder: the host's include folder holds its C library's headers too.
set(cblas_dir "${CMAKE_CURRENT_BINARY_DIR}/cblas")
file(CONFIGURE OUTPUT "${cblas_dir}/cblas.h" CONTENT "#include \"${LINKERN_CBLAS_HEADER}\"\n")
kit_import_library(openblas "${CMAKE_CURRENT_LIST_DIR}/openblas.def")
add_library(linkern_blas INTERFACE)
target_include_directories(linkern_blas SYSTEM INTERFACE "${cblas_dir}")
target_link_libraries(linkern_blas INTERFACE "${KIT_IMPORT_LIBRARY}")
set(LINKERN_BLAS linkern_blas)

# The library, its stand-ins and its tests in a folder of their own: the textsink.dll here
# is not the one beside the placeholder modules.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${LINKERN_OUTPUT_DIR}")
