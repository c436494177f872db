# Warnings and sanitizers shared by every component.
add_compile_options(-Wall -Wextra)

set(SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined or thread")
if(SANITIZE)
  add_compile_options(-fsanitize=${SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${SANITIZE})
endif()

option(BUILD_BENCHMARKS "Build the Google Benchmark programs under */bench" ON)
if(BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
