# add_layer(NAME [link arguments...]) makes the library NAME of src/NAME/, less its main.cpp.
#
# A layer's include folder holds a link to its own sources and nothing else, so it sees the headers of
# just those layers that it links: an include up the layers does not compile.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_dir}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_dir})
  target_compile_options(${name} PUBLIC -ffile-prefix-map=${include_dir}/=src/)
  if(ARGN)
    target_link_libraries(${name} ${ARGN})
  endif()
endfunction()
