# The browser build's toolchain facts, included by the top-level CMakeLists.txt when the web
# toolchain (emscripten) configures the tree.
#
# The web compiler has its own C library in its sysroot, so Debian's /usr/include must never be
# on its search path. The header-only libraries the engine and the renderer use (nlohmann_json,
# stb) are reached through links to just their folders.
set(SWARM_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${SWARM_WEB_INCLUDE})
foreach(lib nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "the web build needs /usr/include/${lib} (scripts/packages.sh lists its package)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${SWARM_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${SWARM_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# The page keeps its preferences in the browser's local storage; there is no SQLite, and no
# threads (nothing in the engine starts one).
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/store/Sqlite[^/]*\\.cpp$")
set(ENGINE_PLATFORM_LIBS "")

# Exceptions are thrown at load time only (bad data files); WebAssembly's own exception handling
# keeps the frame's code free of the JavaScript round trips that -fexceptions adds to every call
# that may throw.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A routine that awaits a nested routine hands control over by a tail call (the coroutines'
# symmetric transfer), which WebAssembly has only with its tail-call feature (every current
# browser engine: Chromium 112, Firefox 121, Safari 18.2).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
