# Helpers that keep every layer's build file to a line or two: sources are found by glob,
# so adding a file to a layer never means editing a build file.

# The target name of a layer folder: platform/core -> platform_core, domain -> vrda_domain,
# infrastructure/db -> vrda_db, ui/shell -> vrda_ui_shell, framework -> kestro_framework.
function(vrda_layer_target_name layer out)
  if(layer MATCHES "^platform/(.+)$")
    set(name "platform_${CMAKE_MATCH_1}")
  elseif(layer MATCHES "^infrastructure/(.+)$")
    set(name "vrda_${CMAKE_MATCH_1}")
  elseif(layer STREQUAL "framework")
    set(name "kestro_framework")
  else()
    string(REPLACE "/" "_" flat "${layer}")
    set(name "vrda_${flat}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(vrda_warnings target)
  # The fight and gauge arithmetic depends on exact single and double results: never fuse them.
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(VRDA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(VRDA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VRDA_TSAN)
  # The game clock orders its two slots with fences, which the thread sanitizer does not model; g++ warns
  # about every fence under it, and warnings are errors.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()

# The undefined-behaviour sanitizer is for the code under test. In a suite's own files it checks only the
# tests while it took more than half of their objects and executables, the larger part of the sanitizer
# tree; the address sanitizer stays on them, since a test's own reads and writes are where it sees a
# fault of the code under test.
# In an optimised tree the tests' own code (the suites, their support and precompiled headers) is
# compiled at -O1: the libraries under test keep the tree's level, while at -O2 the expansions of
# gtest's and gmock's macros took two thirds of the tree's build. All of it at one level: g++ crashes
# on a precompiled header used at another level than it was made at.
function(vrda_test_code target)
  if(VRDA_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endfunction()

# Writes a generated source only when its text changed: a file written again at every configure is
# newer than what was built from it, and the build compiles it again with nothing changed.
function(vrda_write_generated path text)
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

option(VRDA_LIBRARY_PCH "Precompile the headers most files of the larger libraries include" ON)

# What nearly every file of a library parses: the standard headers, and for the layers above them
# the task runtime and the result type with its chaining. Never a header of the library's own layer,
# so that its warnings still show. A library of a few files would spend more on the precompiled
# header than it saves. Debug builds only: under a precompiled header g++ 12 at -O2 misreports string
# concatenations as out-of-bounds copies, and the optimised trees are built far less often.
# A precompiled header is some 80 MB: the libraries share one of each kind instead of one each. The
# media libraries' flags define the feature macros below for the libraries that link them (SDL2 the
# first, the sound library's synthesiser, through its terminal library, the others), and g++ refuses a
# header made without them; g++ and clang++ define _GNU_SOURCE for C++, which enables everything these
# ask for, so defining them for every C++ file changes no declaration and lets one header serve all.
add_compile_definitions($<$<COMPILE_LANGUAGE:CXX>:_REENTRANT> $<$<COMPILE_LANGUAGE:CXX>:_DEFAULT_SOURCE>
                        $<$<COMPILE_LANGUAGE:CXX>:_XOPEN_SOURCE=600>)
# The headers of our own are named from the source folder, which every target has among its include
# folders, never by an absolute path: the generated header that includes them, the compiler's command
# (the cache rewrites its include folders relative to the build folder) and so the precompiled header
# are the same in every clone, so the cache serves the header, and every file built with it, to each.
# The target that makes one removes the older header first (cmake/pch-fresh.sh says why).
function(vrda_pch_target_launcher target)
  if(CCACHE_PROGRAM)
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
      set(launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "sh;${CMAKE_SOURCE_DIR}/cmake/pch-fresh.sh;${launcher}")
  endif()
endfunction()

function(vrda_library_pch target layer count)
  if(NOT VRDA_LIBRARY_PCH OR count LESS 6 OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  set(headers <algorithm> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional> <string>
      <string_view> <unordered_map> <utility> <variant> <vector>)
  set(pch vrda_library_pch_std)
  list(FIND VRDA_LAYERS ${layer} own)
  list(FIND VRDA_LAYERS platform/async async)
  list(FIND VRDA_LAYERS domain domain)
  if(own GREATER async)
    list(APPEND headers [["platform/async/Task.h"]])
    set(pch vrda_library_pch_task)
  endif()
  if(own GREATER domain)
    list(APPEND headers [["domain/system/Result.h"]] [["domain/system/ResultExt.h"]])
    set(pch vrda_library_pch_result)
  endif()
  if(NOT TARGET ${pch})
    vrda_write_generated(${CMAKE_BINARY_DIR}/${pch}.cpp "// The precompiled header's own translation unit.\n")
    add_library(${pch} OBJECT ${CMAKE_BINARY_DIR}/${pch}.cpp)
    target_include_directories(${pch} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${pch} PRIVATE Threads::Threads)
    # Compiled as the libraries are, or g++ ignores the header it made.
    set_target_properties(${pch} PROPERTIES POSITION_INDEPENDENT_CODE ${VRDA_SHARED_LIBS})
    vrda_warnings(${pch})
    target_precompile_headers(${pch} PRIVATE ${headers})
    vrda_pch_target_launcher(${pch})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# A library's files include the same headers: the layer's own and those below it, the task runtime's
# templates, the result type's chaining. Batched into a few translation units, each batch parses them
# once. The batch stays small enough that changing one file rebuilds little more than that file.
# File-local names must therefore differ across the files of a batch; a file whose own names or macros
# would meet a neighbour's is left out of the batches (SKIP_UNITY_BUILD_INCLUSION on the file).
set(VRDA_UNITY_BATCH_SIZE 8)

#   vrda_unity(<target> [TESTS] [SKIP <file relative to the calling folder>...])
# TESTS: a test target, batched six to a unit under VRDA_UNITY_TESTS.
function(vrda_unity target)
  cmake_parse_arguments(ARG "TESTS" "" "SKIP" ${ARGN})
  if(ARG_TESTS)
    set(enabled ${VRDA_UNITY_TESTS})
    set(batch 6)
  else()
    set(enabled ${VRDA_UNITY})
    set(batch ${VRDA_UNITY_BATCH_SIZE})
  endif()
  if(NOT enabled)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  foreach(file IN LISTS ARG_SKIP)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${file}, left out of ${target}'s batches, is not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  # g++ warns when a class of a file that is no longer the main source file holds a member of that
  # file's anonymous namespace, or a test file's lambda sits in a header template's coroutine frame;
  # the two have the file's own linkage either way.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Declares the static library of the calling layer folder from every .cpp below it.
#   vrda_layer_library(DEPS platform_core ... [PUBLIC_DEFINES ...] [UNITY_SKIP <file>...])
# UNITY_SKIP: files compiled on their own, outside the batches (see vrda_unity).
function(vrda_layer_library)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEFINES;UNITY_SKIP" ${ARGN})
  file(RELATIVE_PATH layer ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vrda_layer_target_name(${layer} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} ${VRDA_LIBRARY_KIND} ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} Threads::Threads)
    target_compile_definitions(${target} PUBLIC ${ARG_PUBLIC_DEFINES})
    vrda_warnings(${target})
    list(LENGTH sources count)
    vrda_library_pch(${target} ${layer} ${count})
    vrda_unity(${target} SKIP ${ARG_UNITY_SKIP})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} Threads::Threads)
  endif()
  set_property(GLOBAL APPEND PROPERTY VRDA_ALL_LAYER_TARGETS ${target})
endfunction()

# What nearly every test file includes, precompiled once per build and shared by the test
# executables: the test framework and the task runtime, and for the suites from the domain up the
# result type too (never a header of a layer above a suite's own). The sharing target links what
# every test executable links, so that the two are compiled with the same definitions.
function(vrda_test_pch_target name)
  if(TARGET ${name})
    return()
  endif()
  vrda_write_generated(${CMAKE_BINARY_DIR}/${name}.cpp "// The precompiled header's own translation unit.\n")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest platform_async)
  if(TARGET vrda_test_support)
    target_link_libraries(${name} PRIVATE vrda_test_support)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set(headers <gtest/gtest.h> <gmock/gmock.h> <functional> <memory> <optional> <string> <vector>
      [["platform/async/Task.h"]])
  if(name STREQUAL "vrda_test_pch_domain")
    target_link_libraries(${name} PRIVATE vrda_domain)
    list(APPEND headers [["domain/system/Result.h"]])
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
  vrda_pch_target_launcher(${name})
  vrda_test_code(${name})
  vrda_warnings(${name})
endfunction()

function(vrda_test_precompiled_headers exe layer)
  if(NOT VRDA_TEST_PCH)
    return()
  endif()
  list(FIND VRDA_LAYERS ${layer} own)
  list(FIND VRDA_LAYERS platform/async async)
  list(FIND VRDA_LAYERS domain domain)
  if(own LESS async)
    return()
  elseif(own LESS domain)
    set(pch vrda_test_pch_platform)
  else()
    set(pch vrda_test_pch_domain)
  endif()
  vrda_test_pch_target(${pch})
  target_precompile_headers(${exe} REUSE_FROM ${pch})
endfunction()

# Gives the tests gtest_discover_tests found in exe VRDA_TEST_ENVIRONMENT, the tree's folders. Its
# PROPERTIES cannot carry a list (it splits the value at every semicolon), so the tests get it from a
# file of the directory's ctest script, read after the one that declares them.
function(vrda_test_environment exe)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_environment.cmake)
  vrda_write_generated(${script} "if(DEFINED ${exe}_TESTS)
  set_tests_properties(\${${exe}_TESTS} PROPERTIES ENVIRONMENT [==[${VRDA_TEST_ENVIRONMENT}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A test executable's tests for ctest, one process a test. Under the address sanitizer a process takes
# about a second to start and end (the relocation of the libraries' sanitizer data, the leak check at
# exit), longer than most tests take: there a suite runs in shards instead, each one process of an
# eighth of its tests, but for its slow suites, which the sanitizer's test preset leaves out by name.
# A suite its build preset does not build is skipped, as gtest_discover_tests leaves it out.
set(VRDA_SANITIZER_SHARDS 8 CACHE STRING "Processes each suite's tests are shared out to under the address sanitizer")
function(vrda_add_gtests exe timeout)
  if(NOT VRDA_SANITIZE)
    gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
    vrda_test_environment(${exe})
    return()
  endif()
  math(EXPR last "${VRDA_SANITIZER_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${exe}.Shard${shard}
             COMMAND sh -c "test -x \"$0\" || exit 77; exec \"$0\" \"$@\"" $<TARGET_FILE:${exe}>
                     --gtest_brief=1 --gtest_filter=-*Slow.*)
    set_tests_properties(${exe}.Shard${shard} PROPERTIES TIMEOUT 1200 SKIP_RETURN_CODE 77 ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${VRDA_SANITIZER_SHARDS};GTEST_SHARD_INDEX=${shard};${VRDA_TEST_ENVIRONMENT}")
  endforeach()
endfunction()

# One test executable per layer, test_<target>, from every .cpp under tests/<layer>.
# Suites whose name ends in "Slow" are left out of the quick and sanitizer runs.
function(vrda_layer_tests layer)
  set(dir ${CMAKE_SOURCE_DIR}/tests/${layer})
  if(NOT EXISTS ${dir})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  vrda_layer_target_name(${layer} target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "tests/${layer} has tests but ${layer} has no library")
  endif()
  set(exe test_${target})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${target} GTest::gmock GTest::gtest GTest::gtest_main)
  if(TARGET vrda_test_support)
    target_link_libraries(${exe} PRIVATE vrda_test_support)
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
  vrda_test_precompiled_headers(${exe} ${layer})
  # Test files include the same heavy headers (mocks, use cases, facades, the task runtime's
  # templates): batched, they are parsed once a batch instead of once a file. Their file-local names
  # therefore differ across each suite.
  vrda_unity(${exe} TESTS)
  vrda_test_code(${exe})
  vrda_warnings(${exe})
  # Optimised, g++ 12 reports overruns, overflows and overreads in std::string's own concatenation and uninitialised
  # reads in moved-from optionals that cannot happen; test code is dense with both. The libraries
  # keep every warning in every build.
  target_compile_options(${exe} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized>)
  vrda_add_gtests(${exe} 120)
endfunction()
