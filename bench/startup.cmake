# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare Qt program; run by bench/startup.sh, not by ctest.
# startup_bare: one empty main window of the main window's size. startup_probe: the external
# X client that times a program from its start to its first window and to its end.
add_executable(startup_bare startup/bare_window.cpp)
target_link_libraries(startup_bare PRIVATE Qt6::Widgets)

find_package(X11)
if(X11_xcb_FOUND)
  add_executable(startup_probe startup/startup_probe.cpp)
  target_link_libraries(startup_probe PRIVATE X11::xcb)
else()
  message(STATUS "libxcb not found: no startup_probe (bench/startup.sh needs it)")
endif()
