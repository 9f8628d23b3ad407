# SPDX-License-Identifier: GPL-3.0-or-later
# The main window: one keystroke with RealTime ticked, beside plain field writes. The window
# benchmarks share a main that starts a QApplication on the offscreen platform.
add_executable(keystroke_bench keystroke_bench.cpp qt_bench_main.cpp)
target_link_libraries(keystroke_bench PRIVATE zelmarith_app Qt6::Test benchmark::benchmark)

# A keystroke on a megabyte in EditU0, beside the same keystroke in a plain QLineEdit.
add_executable(longinput_bench longinput_bench.cpp qt_bench_main.cpp)
target_link_libraries(longinput_bench PRIVATE zelmarith_app Qt6::Test benchmark::benchmark)

# A fixed count of the same keystrokes, for callgrind (see docs/performance.md).
add_executable(keystroke_profile keystroke_profile.cpp)
target_link_libraries(keystroke_profile PRIVATE zelmarith_app Qt6::Test)

# The same keystroke with the check window shown (simulation, table and plots redrawn) and
# hidden again.
add_executable(checkwindow_bench checkwindow_bench.cpp qt_bench_main.cpp)
target_link_libraries(checkwindow_bench PRIVATE zelmarith_app Qt6::Test benchmark::benchmark)

# A keystroke in a field of the parts page with the check window shown.
add_executable(partspage_bench partspage_bench.cpp qt_bench_main.cpp)
target_link_libraries(partspage_bench PRIVATE zelmarith_app Qt6::Test benchmark::benchmark)

# Reading a design file, good and with a key of 15 MB.
zelmarith_benchmark(designfile_bench designfile_bench.cpp)
target_link_libraries(designfile_bench PRIVATE zelmarith_app)

# A change of language from the menu with every window open, the check window's included.
add_executable(language_bench language_bench.cpp qt_bench_main.cpp)
target_link_libraries(language_bench PRIVATE zelmarith_app Qt6::Test benchmark::benchmark)
