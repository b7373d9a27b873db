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
