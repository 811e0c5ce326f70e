# kestrova_library(<name> [FOLDERS <subfolders>...] [DEPS <targets>...])
#
# Declares the static library of one folder from the sources in it and in
# the subfolders named by FOLDERS. A folder with no sources yet becomes an
# interface library, so that the targets of later subsystems can already
# name it.
#
# Headers are included by their path from the source root
# ("platform/vb/Variant.h"), but no target sees the whole source root: each
# library exports an include folder of its own under the build folder that
# holds only a link to its source folder (build/include/vat/vat ->
# <source>/vat). A target thus sees the folders of what it links and
# nothing else: vat/ cannot include documents/ unless it links documents.
function(kestrova_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(source_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(header_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND source_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND header_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  endforeach()

  # The library's folder as the source root names it ("documents/printing").
  file(RELATIVE_PATH folder_path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(link_parent ${include_root}/${folder_path} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder_path} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${source_globs})
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
