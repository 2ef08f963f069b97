add_executable(bench_platform ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp)
target_link_libraries(bench_platform PRIVATE gzr_platform benchmark::benchmark)
