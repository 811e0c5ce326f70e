# The build's compile time: precompiled headers and unity builds.
#
# Precompiled headers: the headers of the libraries underneath (the standard
# library, Qt, GoogleTest) are compiled once per kind of target and reused by
# every target of that kind (kestrova_precompile_headers below). Only headers
# outside the source tree go in, so that a library still sees only the
# folders of what it links.
#
# Unity builds: each target compiles its sources a batch at a time, one
# translation unit per batch, which spares parsing the same headers and
# compiling the same inline functions in every file. A file that cannot
# share a unit with others says so with the source property
# SKIP_UNITY_BUILD_INCLUSION.
option(KESTROVA_PCH "Precompile the headers of Qt, the standard library and GoogleTest" ON)
option(KESTROVA_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(KESTROVA_UNITY_BATCH 16 CACHE STRING "Source files per unity batch")

if(KESTROVA_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${KESTROVA_UNITY_BATCH})
  # In a batch every source is an included file, so GCC would take a test
  # deriving from its own file's fixture for a header's type.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

# The headers of each part: a target gets the parts it links.
set(kestrova_pch_core_headers
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map>
    <memory> <optional> <set> <stdexcept> <string> <utility> <vector>
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QRegularExpression> <QString> <QStringList> <QStringView> <QTemporaryDir> <QTimer>
    <QVariant>)
set(kestrova_pch_gui_headers
    <QColor> <QFont> <QFontMetricsF> <QImage> <QKeyEvent> <QPainter> <QPixmap>)
set(kestrova_pch_widgets_headers
    <QAction> <QApplication> <QLabel> <QLineEdit> <QWidget>)
set(kestrova_pch_gtest_headers
    <gtest/gtest.h>)
set(kestrova_pch_core_targets Qt6::Core)
set(kestrova_pch_gui_targets Qt6::Gui)
set(kestrova_pch_widgets_targets Qt6::Widgets)
set(kestrova_pch_gtest_targets GTest::gtest)

# The donor target of a kind (its parts joined by "_", "core_gui_gtest"):
# it compiles the kind's headers once, with the compile definitions its
# parts bring; the targets of the kind reuse them.
function(_kestrova_pch_donor kind)
  set(donor kestrova_pch_${kind})
  if(TARGET ${donor})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The precompiled headers of the targets that link ${kind}.\n")
  endif()
  add_library(${donor} OBJECT ${source})
  set_target_properties(${donor} PROPERTIES UNITY_BUILD OFF)
  string(REPLACE "_" ";" parts ${kind})
  set(headers)
  foreach(part IN LISTS parts)
    if(part STREQUAL "gtest")
      find_package(GTest REQUIRED)
    endif()
    target_link_libraries(${donor} PRIVATE ${kestrova_pch_${part}_targets})
    list(APPEND headers ${kestrova_pch_${part}_headers})
  endforeach()
  target_precompile_headers(${donor} PRIVATE ${headers})
  if("gtest" IN_LIST parts)
    kestrova_use_test_sanitizers(TARGET ${donor})
  endif()
endfunction()

# The tests' compile options: those of the project with the sanitizers of
# the tests' own code (kestrova_test_sanitizers) in place of the libraries'.
# With DIRECTORY, the options of the folder's targets declared after it;
# with TARGET, those of the target.
function(kestrova_use_test_sanitizers scope name)
  if(NOT DEFINED kestrova_test_sanitizers)
    return()
  endif()
  if(scope STREQUAL "DIRECTORY")
    get_directory_property(options DIRECTORY ${name} COMPILE_OPTIONS)
  else()
    get_target_property(options ${name} COMPILE_OPTIONS)
  endif()
  list(REMOVE_ITEM options ${kestrova_sanitizers})
  list(APPEND options ${kestrova_test_sanitizers})
  if(scope STREQUAL "DIRECTORY")
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
  else()
    set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "${options}")
  endif()
endfunction()

# Everything target links, directly or through what it links, in out.
function(_kestrova_link_closure target out)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> around a name; other generator expressions are left.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The targets of folder and the folders under it.
function(_kestrova_targets_under folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    _kestrova_targets_under(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every compiled target of the project reuses the precompiled headers of its
# kind, the parts of Qt and GoogleTest it links. Called once, after every
# target is declared.
function(kestrova_precompile_headers)
  if(NOT KESTROVA_PCH)
    return()
  endif()
  _kestrova_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "^kestrova_pch_")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
      continue()
    endif()
    _kestrova_link_closure(${target} links)
    set(kind)
    foreach(part core gui widgets gtest)
      foreach(linked IN LISTS kestrova_pch_${part}_targets)
        if(linked IN_LIST links)
          list(APPEND kind ${part})
        endif()
      endforeach()
    endforeach()
    if(NOT kind)
      continue()
    endif()
    string(REPLACE ";" "_" kind "${kind}")
    _kestrova_pch_donor(${kind})
    target_precompile_headers(${target} REUSE_FROM kestrova_pch_${kind})
  endforeach()
endfunction()
