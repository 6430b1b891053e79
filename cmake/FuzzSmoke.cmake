# `make test` runs every fuzzer for a few seconds. The default build is GCC's, which has no libFuzzer, so
# when clang is installed the fuzzers come from a clang sub-build of this tree that makes only them
# (with Address Sanitizer, light optimisation and line tables only, to keep its build short). The tree's
# warnings are GCC-clean; clang's own extra warnings are shown there but do not stop the sub-build.
find_program(IRONPACT_CLANG clang)
find_program(IRONPACT_CLANGXX clang++)
if(NOT IRONPACT_CLANG OR NOT IRONPACT_CLANGXX)
  message(STATUS "clang not found: the fuzzers' short runs are left out of the tests")
  return()
endif()

# Half the machine: the sub-build runs beside the main build's own jobs.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR half_the_cores "(${cores} + 1) / 2")
set(IRONPACT_FUZZ_JOBS ${half_the_cores} CACHE STRING "Parallel jobs of the fuzzers' clang sub-build")
set(fuzz_dir ${CMAKE_BINARY_DIR}/fuzz-build)
set(fuzz_targets fuzz_save_reader fuzz_data_loader fuzz_settings_file)
include(ExternalProject)
ExternalProject_Add(
  fuzzers
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${fuzz_dir}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_CACHE_ARGS
    -DCMAKE_C_COMPILER:FILEPATH=${IRONPACT_CLANG}
    -DCMAKE_CXX_COMPILER:FILEPATH=${IRONPACT_CLANGXX}
    -DCMAKE_C_COMPILER_LAUNCHER:STRING=${CMAKE_C_COMPILER_LAUNCHER}
    -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DCMAKE_BUILD_TYPE:STRING=FuzzSmoke
    -DCMAKE_C_FLAGS:STRING=-fsanitize=fuzzer-no-link,address
    -DCMAKE_CXX_FLAGS:STRING=-fsanitize=fuzzer-no-link,address
    -DCMAKE_C_FLAGS_FUZZSMOKE:STRING=-O1\ -gline-tables-only
    -DCMAKE_CXX_FLAGS_FUZZSMOKE:STRING=-O1\ -gline-tables-only
    -DIRONPACT_FUZZ:BOOL=ON
    -DIRONPACT_WERROR:BOOL=OFF
    -DIRONPACT_BUILD_TESTS:BOOL=OFF
    -DIRONPACT_BUILD_BENCH:BOOL=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_dir} -j ${IRONPACT_FUZZ_JOBS} --target ${fuzz_targets}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# The sub-build's short runs join this build's tests once it has made them.
file(WRITE ${CMAKE_BINARY_DIR}/FuzzTests.cmake
     "if(EXISTS \"${fuzz_dir}/fuzz/CTestTestfile.cmake\")\n"
     "  include(\"${fuzz_dir}/fuzz/CTestTestfile.cmake\")\n"
     "endif()\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/FuzzTests.cmake)
