add_executable(bench_setup ${CMAKE_CURRENT_LIST_DIR}/setup_bench.cpp)
target_link_libraries(bench_setup PRIVATE gzr_setup benchmark::benchmark)
