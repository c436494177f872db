# Runs the windows build's tests under Wine: one prefix in the build tree, made once by a
# setup fixture and shared through one persistent wineserver that a cleanup fixture stops.
# GoogleTest is built here from Debian's sources, since no MinGW build of it is packaged.
find_program(WINEBOOT_PROGRAM wineboot REQUIRED)
find_program(WINESERVER_PROGRAM NAMES wineserver PATHS /usr/lib/wine REQUIRED)
set(KIT_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env "WINEPREFIX=${KIT_WINEPREFIX}" WINEDEBUG=-all "${WINE_PROGRAM}")

foreach(step setup cleanup)
  add_test(NAME wine_prefix_${step} COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows/wine-fixture.sh" ${step})
  set_tests_properties(wine_prefix_${step} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${KIT_WINEPREFIX};WINEDEBUG=-all;WINEBOOT=${WINEBOOT_PROGRAM};WINESERVER=${WINESERVER_PROGRAM}")
endforeach()
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine)

# kit_wine_test(<name> <target> [args...]): a test that runs a Windows program under Wine.
function(kit_wine_test name target)
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()

set(INSTALL_GTEST OFF CACHE BOOL "No install rules for the bundled GoogleTest" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
include(GoogleTest)

# Listing a suite's tests would mean running Wine at build time, before the prefix exists,
# so each suite is one CTest test here; its GoogleTest output still names every case.
function(gtest_discover_tests target)
  cmake_parse_arguments(ARG "" "TEST_PREFIX;TEST_SUFFIX;WORKING_DIRECTORY;TEST_FILTER"
                        "EXTRA_ARGS;PROPERTIES" ${ARGN})
  set(name "${ARG_TEST_PREFIX}${target}${ARG_TEST_SUFFIX}")
  set(args ${ARG_EXTRA_ARGS})
  if(ARG_TEST_FILTER)
    list(APPEND args "--gtest_filter=${ARG_TEST_FILTER}")
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  kit_wine_test(${name} ${target} ${args})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}" ${ARG_PROPERTIES})
endfunction()

# kit_dll_probe_test(<dll-target> NOTICES on|off [MANIFEST] [VERSION_OF <module>])
# Loads the DLL under Wine and checks its thread notices, version block and manifest.
function(kit_dll_probe_test target)
  cmake_parse_arguments(ARG "MANIFEST" "NOTICES;VERSION_OF" "" ${ARGN})
  _kit_resource_args(args)
  kit_wine_test(${target}_dll_probe dll_probe $<TARGET_FILE_NAME:${target}> --notices ${ARG_NOTICES} ${args})
endfunction()
