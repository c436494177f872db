# Windows build of the placeholder modules: no C runtime, an entry of our own or the
# module's DllMain, version block and manifest, checked offline and under Wine.
if(NOT WIN32)
  return()
endif()
set(gateway_imports libintl-8.dll=gettext textsink.dll=Korerror)
set(quiet_imports KERNEL32.dll=DisableThreadLibraryCalls)

foreach(module spectral_stub vmbridge_stub window_stub)
  kit_windows_dll(${module} MANIFEST VERSION_OF ${module})
endforeach()
kit_windows_dll(browser_stub OWN_DLLMAIN MANIFEST VERSION_OF browser_stub)
kit_windows_dll(figure_stub OWN_DLLMAIN MANIFEST)

kit_pe_check(spectral_stub MANIFEST VERSION_OF spectral_stub IMPORTS ${quiet_imports} ${gateway_imports})
kit_pe_check(vmbridge_stub MANIFEST VERSION_OF vmbridge_stub IMPORTS ${quiet_imports})
kit_pe_check(browser_stub MANIFEST VERSION_OF browser_stub)
kit_pe_check(window_stub MANIFEST VERSION_OF window_stub IMPORTS ${quiet_imports} ${gateway_imports})
kit_pe_check(figure_stub MANIFEST IMPORTS ${gateway_imports})

if(BUILD_TESTING)
  kit_dll_probe_test(spectral_stub NOTICES off MANIFEST VERSION_OF spectral_stub)
  kit_dll_probe_test(vmbridge_stub NOTICES off MANIFEST VERSION_OF vmbridge_stub)
  kit_dll_probe_test(browser_stub NOTICES on MANIFEST VERSION_OF browser_stub)
  kit_dll_probe_test(window_stub NOTICES off MANIFEST VERSION_OF window_stub)
  kit_dll_probe_test(figure_stub NOTICES on MANIFEST)

  add_executable(stubs_windows_tests windows/modules_test.cpp tests/support/expected_answer.cpp)
  target_include_directories(stubs_windows_tests PRIVATE tests/support)
  target_compile_definitions(stubs_windows_tests PRIVATE STUBS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(stubs_windows_tests PRIVATE GTest::gtest_main textsink libintl_standin)
  add_dependencies(stubs_windows_tests
    spectral_stub vmbridge_stub browser_stub window_stub figure_stub)
  gtest_discover_tests(stubs_windows_tests)
endif()
