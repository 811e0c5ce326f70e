# kestrova_library(<name> [FOLDERS <subfolders>...] [DEPS <targets>...])
#
# Declares the static library of one folder from the sources in it and in
# the subfolders named by FOLDERS. A folder
# with no sources yet becomes an interface library, so that the targets of
# later subsystems can already name it. Headers are included by their path
# from the source root ("platform/vb/Variant.h").
function(kestrova_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(source_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(header_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND source_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND header_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${source_globs})
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
