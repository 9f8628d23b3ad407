# Benchmarks of the core: number conversion and formatting, and one rectifier run on a fake view.
foreach(bench numfield_bench rectifier_bench)
  zelmarith_benchmark(${bench} ${bench}.cpp)
  target_link_libraries(${bench} PRIVATE zelmarith_core)
  target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endforeach()
