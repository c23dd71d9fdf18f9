add_library(lb_options INTERFACE)
target_compile_options(lb_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(LB_WERROR)
  target_compile_options(lb_options INTERFACE -Werror)
endif()
target_compile_definitions(lb_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(LB_SANITIZE)
  target_compile_options(lb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(lb_options INTERFACE -fsanitize=address,undefined)
endif()

# Source files are collected per layer so that adding a file needs no build edit.
function(lb_layer_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC lb_options)
endfunction()
