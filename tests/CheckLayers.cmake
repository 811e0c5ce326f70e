# Checks the dependency arrows of the source tree by its include lines:
#   app -> subsystem code -> core -> platform -> Qt/SQLite.
# The platform pieces may use only the pieces below them; core may use no
# subsystem; a subsystem may use platform, core and itself (its subfolders
# are itself: documents/printing may include documents/editor, and
# withholding/pnd3 withholding/returns), never a sibling subsystem; app/
# may use everything. Nothing outside platform/ includes SQLite or Qt's
# widgets, painting or printing directly. The platform pieces below the
# forms (vb, os, ado) and the report engine (reports) include no widgets
# and no printing: the report viewer and printing are platform/reportview.
# The core's engine folders (the library core_engine) may use only those
# platform pieces and one another: no forms, viewer, printer or widgets.
# A subsystem's engine folders (one engine_layer() each) may use only
# those, their own and the engine layers they name. The folders of the
# platform, of the core and of the top folders named in cycle_checked
# include one another without a cycle: a folder that includes another is
# never included by it, directly or on the way.
cmake_minimum_required(VERSION 3.25)

set(allowed_platform_vb "platform/vb")
set(allowed_platform_os "platform/vb;platform/os")
set(allowed_platform_ado "platform/vb;platform/os;platform/ado")
set(allowed_platform_printer "platform/vb;platform/os;platform/printer")
set(allowed_platform_forms "platform/vb;platform/os;platform/ado;platform/forms")
set(allowed_platform_reports "platform/vb;platform/os;platform/ado;platform/reports")
set(allowed_platform_reportview
    "platform/vb;platform/os;platform/ado;platform/forms;platform/printer;platform/reports;platform/reportview")
set(platform_all
    "platform/vb;platform/os;platform/ado;platform/forms;platform/reports;platform/printer;platform/reportview")
set(without_widgets platform_vb platform_os platform_ado platform_reports)
set(allowed_core "${platform_all};core")
set(core_engine_folders
    "core/values;core/text;core/data;core/globals;core/messages;core/recordmode;core/lines;core/returns")
set(allowed_core_engine "platform/vb;platform/os;platform/ado;platform/reports;${core_engine_folders}")
list(APPEND without_widgets core_engine)
# engine_layer(<library> FOLDERS <folders>... [SEES <engine libraries>...])
# declares a subsystem's engine: the folders that make it, which may
# include core's engine folders, their own and those of the engines named.
set(engine_layers "")
macro(engine_layer name)
  cmake_parse_arguments(EL "" "" "FOLDERS;SEES" ${ARGN})
  set(${name}_folders "${EL_FOLDERS}")
  set(allowed_${name} "${allowed_core_engine};${EL_FOLDERS}")
  foreach(seen IN LISTS EL_SEES)
    list(APPEND allowed_${name} ${${seen}_folders})
  endforeach()
  list(APPEND engine_layers ${name})
  list(APPEND without_widgets ${name})
endmacro()
engine_layer(socialsecurity_engine FOLDERS socialsecurity/members socialsecurity/sps110 socialsecurity/twins)
engine_layer(vat_engine FOLDERS vat/registerdata vat/pp30data)
engine_layer(documents_engine FOLDERS documents/documentdata documents/printdata documents/onestepdata)
engine_layer(cheques_engine FOLDERS cheques/chequedata)
engine_layer(masterdata_engine FOLDERS masterdata/records)
engine_layer(withholding_engine FOLDERS withholding/returns withholding/certificates)
# Each return's own engine sees the shared one and itself, no sibling.
engine_layer(withholding_pnd3_engine FOLDERS withholding/pnd3data SEES withholding_engine)
engine_layer(withholding_pnd53_engine FOLDERS withholding/pnd53data SEES withholding_engine)
engine_layer(withholding_pnd54_engine FOLDERS withholding/pnd54data SEES withholding_engine)
engine_layer(withholding_pnd1_engine FOLDERS withholding/pnd1data SEES withholding_engine)
engine_layer(withholding_pnd1k_engine FOLDERS withholding/pnd1kdata SEES withholding_engine)
engine_layer(withholding_pnd2_engine FOLDERS withholding/pnd2data SEES withholding_engine)
# The shell's: the password hash and refusal, the connection settings,
# the upgrade and the end, the About dialog's texts.
engine_layer(shell_engine FOLDERS shell/passwords shell/session shell/about)

set(subsystems shell masterdata documents vat withholding socialsecurity cheques)
set(own_folders platform core ${subsystems})
# The top folders whose folders the cycle check below walks.
set(cycle_checked platform core socialsecurity)
list(JOIN cycle_checked "|" cycle_checked_alternatives)
set(raw_library_headers
    "^<(sqlite3\\.h|QtWidgets/|QtPrintSupport/|QtSql/|QApplication|QGuiApplication|QWidget|QMainWindow|QDialog|QMessageBox|QPushButton|QLabel|QLineEdit|QTextEdit|QComboBox|QCheckBox|QRadioButton|QTable|QTree|QList(View|Widget)|QMdi|QMenu|QToolBar|QStatusBar|QPrinter|QPrintDialog|QPrintPreview|QPainter|QFileDialog|QDesktopServices)")

set(widget_headers
    "^<(QtWidgets/|QtPrintSupport/|QApplication>|QWidget>|QMainWindow>|QDialog>|QMessageBox>|QPushButton>|QLabel>|QLineEdit>|QTextEdit>|QComboBox>|QCheckBox>|QRadioButton>|QTable|QTree|QList(View|Widget)>|QMdi|QMenu|QToolBar>|QToolButton>|QStatusBar>|Q[HV]BoxLayout>|QScroll(Area|Bar)>|QStyle>|QPrint|QAbstractPrintDialog>|QFileDialog>)")

set(failures "")
# The arrows between the folders that the cycle check walks, by the
# folder a file lies in and the folder it includes from.
set(folder_arrows "")
foreach(engine IN LISTS engine_layers)
  foreach(folder IN LISTS ${engine}_folders)
    set(engine_of_${folder} ${engine})
  endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/platform/*.h" "${SOURCE_DIR}/platform/*.cpp"
     "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp")
foreach(s IN LISTS subsystems ITEMS app)
  file(GLOB_RECURSE more RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${s}/*.h" "${SOURCE_DIR}/${s}/*.cpp")
  list(APPEND files ${more})
endforeach()

foreach(f IN LISTS files)
  # Which layer the file lies in, and what it may include of ours.
  set(layer "")
  set(file_engine "")
  if(f MATCHES "^([a-z]+/[a-z0-9]+)/")
    set(file_engine "${engine_of_${CMAKE_MATCH_1}}")
  endif()
  if(f MATCHES "^(platform/[a-z]+)/")
    string(REPLACE "/" "_" layer "${CMAKE_MATCH_1}")
    set(allowed "${allowed_${layer}}")
    set(is_platform TRUE)
  elseif(f MATCHES "^(core/[a-z]+)/" AND CMAKE_MATCH_1 IN_LIST core_engine_folders)
    set(layer "core_engine")
    set(allowed "${allowed_core_engine}")
    set(is_platform FALSE)
  elseif(file_engine)
    set(layer "${file_engine}")
    set(allowed "${allowed_${layer}}")
    set(is_platform FALSE)
  elseif(f MATCHES "^core/")
    set(allowed "${allowed_core}")
    set(is_platform FALSE)
  elseif(f MATCHES "^app/")
    set(allowed "${platform_all};core;${subsystems}")
    set(is_platform FALSE)
  else()
    string(REGEX MATCH "^[a-z]+" own "${f}")
    set(allowed "${platform_all};core;${own}")
    set(is_platform FALSE)
  endif()
  file(STRINGS "${SOURCE_DIR}/${f}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
    if(target MATCHES "^\"([a-z]+(/[a-z0-9]+)?)/")
      set(dir "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^(${cycle_checked_alternatives})/[a-z0-9]+" file_folder "${f}")
      if(file_folder AND dir MATCHES "^(${cycle_checked_alternatives})/" AND NOT dir STREQUAL file_folder)
        string(REPLACE "/" "_" from_key "${file_folder}")
        list(APPEND folder_arrows "${from_key}")
        list(APPEND includes_of_${from_key} "${dir}")
      endif()
      string(REGEX MATCH "^[a-z]+" top "${dir}")
      # A platform piece or a core folder by its folder, a subsystem whole;
      # "core" allows every core folder.
      if(top STREQUAL "platform" OR top STREQUAL "core")
        set(piece "${dir}")
      elseif(layer MATCHES "_engine$")
        set(piece "${dir}")  # a subsystem's engine sees its own engine folders only
      else()
        set(piece "${top}")
      endif()
      list(FIND own_folders "${top}" is_ours)
      if(is_ours GREATER -1)
        list(FIND allowed "${piece}" ok)
        if(ok EQUAL -1 AND top STREQUAL "core")
          list(FIND allowed "core" ok)
        endif()
        if(ok EQUAL -1)
          list(APPEND failures "${f}: ${line}")
        endif()
      endif()
    elseif(NOT is_platform AND target MATCHES "${raw_library_headers}")
      list(APPEND failures "${f}: ${line} (only platform/ uses this directly)")
    elseif(layer IN_LIST without_widgets AND target MATCHES "${widget_headers}")
      list(APPEND failures "${f}: ${line} (no widgets or printing below the forms and in the engines)")
    endif()
  endforeach()
endforeach()

# A cycle: a folder reached again from a folder it includes.
list(REMOVE_DUPLICATES folder_arrows)
foreach(from_key IN LISTS folder_arrows)
  string(REPLACE "_" "/" from "${from_key}")
  list(REMOVE_DUPLICATES includes_of_${from_key})
  foreach(start IN LISTS includes_of_${from_key})
    set(seen "${start}")
    set(queue "${start}")
    set(path_to_${from_key}_${start} "${from} -> ${start}")
    while(queue)
      list(POP_FRONT queue folder)
      string(REPLACE "/" "_" key "${folder}")
      foreach(next IN LISTS includes_of_${key})
        if(next STREQUAL from)
          list(APPEND failures "folder cycle: ${path_to_${from_key}_${folder}} -> ${from}")
          set(queue "")
          break()
        endif()
        if(NOT next IN_LIST seen)
          list(APPEND seen "${next}")
          list(APPEND queue "${next}")
          set(path_to_${from_key}_${next} "${path_to_${from_key}_${folder}} -> ${next}")
        endif()
      endforeach()
    endwhile()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "Layering holds in ${count} files")
