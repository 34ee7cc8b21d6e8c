# add_folder_library(<folder> <dependency>...)
#
# Makes a library, named for <folder>, of every source file under it but a main.cpp. Its headers are
# included as "<folder>/name.h".
function(add_folder_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# add_folder_program(<name> <folder>)
#
# Makes the program <name> of <folder>/main.cpp and that folder's library.
function(add_folder_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${folder})
endfunction()
