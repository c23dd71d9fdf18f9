add_library(lb_options INTERFACE)
target_compile_options(lb_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# Also caught: an implicit conversion that can change a value (narrowing, a sign change, an integer
# that a float cannot hold exactly), a C-style cast and a virtual override without `override`. Where
# a narrowing is meant, the code says so with static_cast. g++ only: clang (the fuzz targets, the web
# build) words these checks differently. The libraries' headers are system headers (imported
# targets, or SYSTEM include folders), so their own conversions are not reported.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lb_options INTERFACE -Wconversion -Wsign-conversion -Wold-style-cast -Wsuggest-override)
endif()
if(LB_WERROR)
  target_compile_options(lb_options INTERFACE -Werror)
endif()
target_compile_definitions(lb_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(LB_SANITIZE)
  target_compile_options(lb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  # The sanitizers' checks hide from g++ what a variable holds, so it warns that values may be used
  # uninitialized where they are not (std::regex's states, for one); the -Werror build, which
  # compiles the same code without them, still reports those that are.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(lb_options INTERFACE -Wno-maybe-uninitialized)
  endif()
  target_link_options(lb_options INTERFACE -fsanitize=address,undefined)
endif()

# Each layer is found through an include folder of its own that holds only that layer
# (build/include/engine/engine -> engine/, ...). A library sees its own folder and those of the layers
# it links, which are the layers below it, so an include that points up a layer does not compile.
function(lb_layer_include_folder target layer)
  set(folder ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${folder})
  if(NOT IS_SYMLINK ${folder}/${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${folder})
endfunction()

# Source files are collected per layer so that adding a file needs no build edit.
function(lb_layer_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  get_filename_component(layer ${dir} NAME)
  lb_layer_include_folder(${name} ${layer})
  target_link_libraries(${name} PUBLIC lb_options)
endfunction()
