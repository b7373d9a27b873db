# The web build: under emcmake (emscripten) the program is built for a web
# browser (the page in web/) and for node (celovine-node, which runs the
# end-to-end cases headless). ./build.sh web makes the prefix of ERFA,
# libnova, libpng and zlib built for wasm that CELOVINE_WEB_PREFIX names.
if(EMSCRIPTEN)
  set(CELOVINE_WEB ON)
else()
  set(CELOVINE_WEB OFF)
endif()
if(NOT CELOVINE_WEB)
  return()
endif()

set(CELOVINE_WEB_PREFIX "${PROJECT_BINARY_DIR}/prefix" CACHE PATH "The dependencies built for wasm")
list(PREPEND CMAKE_FIND_ROOT_PATH ${CELOVINE_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${CELOVINE_WEB_PREFIX})
# The native suite, benchmarks and tools need the host; the web build has
# its own tests (celovine_web_programs).
set(CELOVINE_TESTS OFF CACHE BOOL "" FORCE)
set(CELOVINE_BENCH OFF CACHE BOOL "" FORCE)
enable_testing()

# The backends: the page for the browser's program; none but the headless
# one (in the platform) for node's.
function(celovine_web_backends)
  file(GLOB CELOVINE_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/backends/web/*.cpp)
  add_library(celovine_backends STATIC ${CELOVINE_WEB_SOURCES})
  target_link_libraries(celovine_backends PUBLIC celovine_platform)
  add_library(celovine_node_backends STATIC ${PROJECT_SOURCE_DIR}/src/platform/backends/node/node_start.cpp)
  target_link_libraries(celovine_node_backends PUBLIC celovine_platform)
endfunction()

# The page: celovine.js, celovine.wasm and celovine.data (the shipped files,
# read in place from /d) beside web/'s own files in web/ of the build folder;
# and celovine-node with the e2e cases and the astronomy's tests under node.
function(celovine_web_programs)
  set(out ${PROJECT_BINARY_DIR}/web)
  set(preload)
  foreach(name starfile cometfil celovine.voc success.voc failure.voc question.voc)
    list(APPEND preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data/${name}@/d/${name}")
  endforeach()
  set_target_properties(celovine PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out} SUFFIX ".js")
  target_link_options(celovine PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sALLOW_MEMORY_GROWTH=1
                      -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js
                      --pre-js=${PROJECT_SOURCE_DIR}/web/celovine_pre.js ${preload})
  set_property(TARGET celovine APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/celovine_pre.js)
  file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.css
       ${PROJECT_SOURCE_DIR}/web/celovine_page.js)
  add_custom_target(celovine_page ALL COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${out}
                    DEPENDS ${page_files} VERBATIM)

  # node's program reads and writes the host's files (NODERAWFS); the script
  # beside it runs it with the options node needs.
  add_executable(celovine-node ${PROJECT_SOURCE_DIR}/src/shell/main.cpp)
  target_link_libraries(celovine-node PRIVATE celovine_app celovine_node_backends)
  target_link_options(celovine-node PRIVATE --pre-js=${PROJECT_SOURCE_DIR}/web/celovine_node_pre.js)
  celovine_node_program(celovine-node)
  celovine_node_tests()
endfunction()

# The script in the build folder that runs the node program NAME
# (node/NAME.js) with the options node needs.
function(celovine_node_launcher name)
  file(WRITE ${PROJECT_BINARY_DIR}/${name}
       "#!/bin/sh\nexec node --no-experimental-fetch ${PROJECT_BINARY_DIR}/node/${name}.js \"$@\"\n")
  file(CHMOD ${PROJECT_BINARY_DIR}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

function(celovine_node_program name)
  target_link_options(${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/node SUFFIX ".js")
  celovine_node_launcher(${name})
endfunction()

# The e2e cases run by celovine-node leave the same files as the native
# program's, but for those in web/node_exceptions.txt (each with its reason);
# the astronomy's tests run under node; the page is tested in Chromium.
function(celovine_node_tests)
  file(STRINGS ${PROJECT_SOURCE_DIR}/web/node_exceptions.txt exception_lines REGEX "^[a-z]")
  set(excepted)
  foreach(line ${exception_lines})
    string(REGEX REPLACE "[ \t].*" "" name "${line}")
    list(APPEND excepted ${name})
  endforeach()
  add_executable(e2e_png_compare ${PROJECT_SOURCE_DIR}/tests/e2e/png_compare/png_compare.cpp)
  target_link_libraries(e2e_png_compare PRIVATE PNG::PNG)
  celovine_node_program(e2e_png_compare)
  file(GLOB cases CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/e2e/*)
  foreach(case_dir ${cases})
    get_filename_component(case_name ${case_dir} NAME)
    if(IS_DIRECTORY ${case_dir} AND EXISTS ${case_dir}/script.txt AND NOT case_name IN_LIST excepted)
      add_test(NAME node.e2e.${case_name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/run_case.sh ${PROJECT_BINARY_DIR}/celovine-node
                       ${case_dir} ${PROJECT_BINARY_DIR}/e2e_png_compare)
    endif()
  endforeach()

  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(GLOB_RECURSE astro_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/astro/*.cpp)
  add_executable(celovine_astro_tests ${astro_tests})
  target_link_libraries(celovine_astro_tests PRIVATE celovine_astro gtest gtest_main)
  target_compile_definitions(celovine_astro_tests PRIVATE CELOVINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  celovine_node_program(celovine_astro_tests)
  # The zone database's switches come from the C library's time zone files,
  # which a wasm program has not.
  # The page in Chromium (skipped where there is none).
  add_test(NAME browser.page COMMAND bash ${PROJECT_SOURCE_DIR}/tests/web/run_browser_test.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(browser.page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  add_test(NAME node.astro COMMAND ${PROJECT_BINARY_DIR}/celovine_astro_tests
                                   --gtest_filter=-SummerTimeLawsTest.SwitchesAgreeWithTheZoneDatabase)
endfunction()
