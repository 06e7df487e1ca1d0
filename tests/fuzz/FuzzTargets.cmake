# Given to the top-level configure as CMAKE_PROJECT_INCLUDE by scripts/fuzz, never by the normal build:
# once every layer has been added, declares one libFuzzer target per tests/fuzz/<name>.cpp, fuzz_<name>,
# and fuzz_all that builds them all.
function(vrda_add_fuzz_targets)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
  set(fuzz_targets)
  foreach(source IN LISTS fuzz_sources)
    get_filename_component(stem ${source} NAME_WE)
    add_executable(fuzz_${stem} ${source})
    if(stem STREQUAL "package_index")
      # The package reader alone: the rest of the asset layer stands on the engine.
      find_package(ZLIB REQUIRED)
      target_sources(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/platform/assets/PackageFormat.cpp
                                          ${CMAKE_SOURCE_DIR}/platform/assets/Hash128.cpp)
      target_link_libraries(fuzz_${stem} PRIVATE platform_core ZLIB::ZLIB)
    elseif(stem STREQUAL "package_list")
      # The list reader and its name check alone: the rest of the framework stands on the engine.
      target_sources(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/framework/AssetBundles/AssetBundleList.cpp
                                          ${CMAKE_SOURCE_DIR}/framework/AssetBundles/SafeNames.cpp)
      target_link_libraries(fuzz_${stem} PRIVATE platform_json platform_core)
    elseif(stem STREQUAL "novel_script")
      # The script's readers alone: the rest of the novel player stands on the screens.
      set(story ${CMAKE_SOURCE_DIR}/ui/scene/story/sto006/data)
      target_sources(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/platform/toolkit/CsvReader.cpp
                                          ${story}/ArgumentReader.cpp ${story}/SentenceParser.cpp
                                          ${story}/StoryConstant.cpp)
      target_include_directories(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
      target_include_directories(fuzz_${stem} SYSTEM PRIVATE ${CSV_INCLUDE_DIR})
      target_link_libraries(fuzz_${stem} PRIVATE platform_core ${CSV_LIBRARY})
    elseif(stem STREQUAL "sampleserver_log")
      # The request log alone.
      target_sources(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/devtools/sampleserver/RequestLog.cpp)
      target_include_directories(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
    elseif(stem STREQUAL "sampleserver_request")
      # The whole sample server in the target's process, serving the sample world the build makes.
      target_link_libraries(fuzz_${stem} PRIVATE vrda_devtools_sampleserver)
      add_dependencies(fuzz_${stem} vrda_sample_databases)
    else()
      target_link_libraries(fuzz_${stem} PRIVATE vrda_protocol vrda_savedata vrda_net platform_net platform_core)
    endif()
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/fuzz)
    vrda_warnings(fuzz_${stem})
    list(APPEND fuzz_targets fuzz_${stem})
  endforeach()
  add_custom_target(fuzz_all DEPENDS ${fuzz_targets})
endfunction()

cmake_language(DEFER CALL vrda_add_fuzz_targets)
