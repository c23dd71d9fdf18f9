# The browser build (emcmake, from scripts/web.sh): the C libraries come from LB_WEB_PREFIX, where
# scripts/web.sh built them from Debian's source packages, and the header-only libraries are linked
# into its include folder, so no host header folder is ever searched.
set(LB_WEB_PREFIX "" CACHE PATH "Folder with the C libraries built for the browser")
if(NOT IS_DIRECTORY "${LB_WEB_PREFIX}/include")
  message(FATAL_ERROR "LB_WEB_PREFIX must name the library folder that scripts/web.sh builds")
endif()

function(lb_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LB_WEB_PREFIX}/include")
  foreach(library IN LISTS ARGN)
    set(file "${LB_WEB_PREFIX}/lib/lib${library}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "Missing ${file}: run scripts/web.sh")
    endif()
    target_link_libraries(${target} INTERFACE "${file}")
  endforeach()
endfunction()

# The same target names as the desktop build's pkg-config ones; the order is the link order.
lb_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype harfbuzz png16 z)
target_include_directories(PkgConfig::SDL2 INTERFACE "${LB_WEB_PREFIX}/include/SDL2")
lb_web_library(PkgConfig::SQLITE3 sqlite3)
lb_web_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED)
set(GLM_INCLUDE_DIR "${LB_WEB_PREFIX}/include")
set(CLI11_INCLUDE_DIR "${LB_WEB_PREFIX}/include")

# Symmetric transfer between coroutines needs tail calls; exceptions are thrown and caught as on the
# desktop. -sUSE_SDL=0 keeps emscripten's own SDL headers and JavaScript SDL out of the build.
add_compile_options(-mtail-call -fexceptions -sUSE_SDL=0)
add_link_options(-mtail-call -fexceptions -sUSE_SDL=0)
