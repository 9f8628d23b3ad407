# Benchmarks of the core: number conversion and formatting, and one rectifier run on a fake view.
foreach(bench numfield_bench rectifier_bench)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${bench}.cpp)
    zelmarith_benchmark(${bench} ${bench}.cpp)
    target_link_libraries(${bench} PRIVATE zelmarith_core)
    target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  endif()
endforeach()
