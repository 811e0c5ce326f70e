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

# kestrova_folders_library(<name> FOLDERS <subfolders>... [DEPS <targets>...])
#
# Declares a static library made of the chosen subfolders of the current
# folder only (its own files and its other subfolders stay out). Its
# include folder links each chosen subfolder alone
# (build/include/core_engine/core/values -> <source>/core/values), so that
# one folder can hold two libraries, an engine and the windows over it,
# and a target that links only the engine sees only the engine's folders.
function(kestrova_folders_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  file(RELATIVE_PATH folder_path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  # A build folder made when the library was the whole folder holds a link
  # to all of it where the subfolders' links now go.
  if(IS_SYMLINK ${include_root}/${folder_path})
    file(REMOVE ${include_root}/${folder_path})
  endif()
  file(MAKE_DIRECTORY ${include_root}/${folder_path})
  set(source_globs "")
  set(header_globs "")
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND source_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND header_globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    if(NOT EXISTS ${include_root}/${folder_path}/${folder})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder_path}/${folder} SYMBOLIC)
    endif()
  endforeach()
  # Links left by a folder that has since moved to the other library.
  file(GLOB stale LIST_DIRECTORIES true RELATIVE ${include_root}/${folder_path} ${include_root}/${folder_path}/*)
  foreach(entry IN LISTS stale)
    if(NOT entry IN_LIST ARG_FOLDERS AND IS_SYMLINK ${include_root}/${folder_path}/${entry})
      file(REMOVE ${include_root}/${folder_path}/${entry})
    endif()
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${source_globs})
  file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kestrova_forbid_links(<target> FORBIDDEN <targets>...)
#
# Stops the configuration when <target> links any of the FORBIDDEN targets,
# directly or through what it links: an engine library or its test program
# that must build without widgets (platform_forms, Qt6::Widgets) cannot take
# them in again by a new dependency.
function(kestrova_forbid_links target)
  cmake_parse_arguments(ARG "" "" "FORBIDDEN" ${ARGN})
  set(seen "")
  set(pending "${target}")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${current}")
    if(NOT TARGET "${current}")
      continue()
    endif()
    get_target_property(aliased "${current}" ALIASED_TARGET)
    if(aliased)
      list(APPEND pending "${aliased}")
      continue()
    endif()
    set(links "")
    get_target_property(imported "${current}" IMPORTED)
    get_target_property(type "${current}" TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct "${current}" LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface "${current}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x>, $<TARGET_NAME_IF_EXISTS:x> and the like name x.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      if(link IN_LIST ARG_FORBIDDEN)
        message(FATAL_ERROR "${target} must not link ${link} (through ${current})")
      endif()
      list(APPEND pending "${link}")
    endforeach()
  endwhile()
endfunction()
