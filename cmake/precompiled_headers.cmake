# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled Qt headers, built once per build tree and shared by every target that uses Qt
# Widgets: most of a clean build's time went into parsing the same Qt headers again for each
# file (a window test: 21 s, 12 s of them in parsing).
#
# GCC takes a precompiled header only where every macro given on the command line when it was
# made is given again, unchanged, and with the same kind of position-independent code (Qt 6.8
# has CMake build executables with -fPIE and libraries with -fPIC). Two headers therefore: one
# for the program's libraries (Qt Core, Gui and Widgets), made by a library; one for the tests
# and benchmarks (the same and Qt Test, which reads QT_WIDGETS_LIB), made by an executable.
# The few other targets (the program's main, a library of the tests, the build's tools) are
# compiled plainly. Qt Test's per-directory QT_TESTCASE_BUILDDIR/SOURCEDIR would give each
# directory a header of its own; they serve only QFINDTESTDATA, which no test uses, and are
# dropped. A header that does not fit a target is an error (-Winvalid-pch with -Werror), not a
# quiet slow-down.

set(zelmarith_pch_program_headers
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile> <QGroupBox>
  <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QKeyEvent> <QLabel> <QLineEdit> <QList>
  <QLocale> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox> <QPainter> <QPointer> <QPushButton>
  <QRadioButton> <QScreen> <QStatusBar> <QString> <QStringList> <QTabWidget> <QTimer> <QWidget>
  <cmath> <functional> <memory> <optional> <string> <vector>)

function(_zelmarith_pch_target name type)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(type STREQUAL "EXECUTABLE")
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own program.\nint main() { return 0; }\n")
    add_executable(${name} ${source})
  else()
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own translation unit.\n")
    add_library(${name} OBJECT ${source})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Under `dir`: the libraries that link Qt Widgets (or a library of ours that does) reuse the
# program's header, the executables that link Qt Test the tests' one; the targets left out of
# `all` (the layering probes) are compiled plainly.
function(_zelmarith_pch_apply dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR excluded OR target MATCHES "^zelmarith_pch_")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      if(NOT links MATCHES "(^|;)(Qt6::Test|zelmarith_rcfilter_case)(;|$)")
        continue()
      endif()
      target_precompile_headers(${target} REUSE_FROM zelmarith_pch_tests)
      # A test's moc file is mostly empty (its classes are moc'ed into the source itself);
      # loading the header for it would cost more than it saves.
      get_target_property(bindir ${target} BINARY_DIR)
      set_source_files_properties(${bindir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    elseif(links MATCHES "(^|;)(Qt6::Widgets|zelmarith_ui|zelmarith_app)(;|$)"
           AND NOT links MATCHES "(^|;)Qt6::Test(;|$)")
      target_precompile_headers(${target} REUSE_FROM zelmarith_pch_program)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _zelmarith_pch_apply(${sub})
  endforeach()
endfunction()

# Called at the end of the top-level CMakeLists.txt, once every target exists.
function(zelmarith_precompiled_headers)
  _zelmarith_pch_target(zelmarith_pch_program OBJECT_LIBRARY Qt6::Widgets)
  target_precompile_headers(zelmarith_pch_program PRIVATE ${zelmarith_pch_program_headers})
  if(TARGET Qt6::Test)
    _zelmarith_pch_target(zelmarith_pch_tests EXECUTABLE Qt6::Widgets Qt6::Test)
    target_precompile_headers(zelmarith_pch_tests PRIVATE ${zelmarith_pch_program_headers} <QtTest>)
  endif()
  _zelmarith_pch_apply(${PROJECT_SOURCE_DIR})
endfunction()
