# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the core: number conversion and formatting, one rectifier run on a fake view,
# and the design check by simulation.
foreach(bench numfield_bench rectifier_bench simulation_bench)
  zelmarith_benchmark(${bench} ${bench}.cpp)
  target_link_libraries(${bench} PRIVATE zelmarith_core)
  target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endforeach()
