# Shared build helpers. Each area of the tree owns a small CMakeLists.txt that calls these.

# Warnings on our own code only (errors with SALVO_WERROR); third-party headers come in as system
# headers.
function(salvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(SALVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports overlapping copies inside the standard library's string concatenation
  # that cannot happen (a false -Wrestrict, fixed in GCC 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# salvo_library(NAME DIR <dir> [DEPS ...]): a static library from every .cpp directly in DIR; an area
# of headers only becomes an interface library.
function(salvo_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  salvo_warnings(${name})
endfunction()

# salvo_test(NAME DIR <dir>... | SOURCES <file>... [DEPS ...]): one GoogleTest binary from every .cpp
# directly in each DIR, or from the SOURCES given.
function(salvo_test name)
  cmake_parse_arguments(ARG "" "" "DIR;SOURCES;DEPS" ${ARGN})
  set(sources ${ARG_SOURCES})
  foreach(dir ${ARG_DIR})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} salvo_testing GTest::gtest_main)
  salvo_warnings(${name})
  # Labelled with the binary's name, so one binary's tests can be run alone (ctest -L).
  # Each test's temporary folder is the run's own (see tests/CMakeLists.txt), checked empty at the end.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${name}
    ENVIRONMENT "SALVO_CONTENT=${PROJECT_SOURCE_DIR}/content"
    ENVIRONMENT_MODIFICATION "TMPDIR=set:${SALVO_TEST_TMP}" FIXTURES_REQUIRED salvo_tmp)
endfunction()

# salvo_bench(NAME SOURCES ... DEPS ...): a Google Benchmark binary.
function(salvo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  salvo_warnings(${name})
endfunction()

# Adds every direct subdirectory of the current source directory that has a CMakeLists.txt.
function(salvo_add_area_dirs)
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
