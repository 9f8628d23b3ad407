# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the core: number conversion and formatting, one rectifier run on a fake view,
# the design check by simulation, the parts as built and suggested, and the SPICE netlist and
# CSV exports.
foreach(bench numfield_bench rectifier_bench simulation_bench parts_bench spice_bench)
  zelmarith_benchmark(${bench} ${bench}.cpp)
  target_link_libraries(${bench} PRIVATE zelmarith_core)
  target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endforeach()
