add_executable(bench_seasondb ${CMAKE_CURRENT_LIST_DIR}/seasondb_bench.cpp)
target_link_libraries(bench_seasondb PRIVATE gzr_seasondb benchmark::benchmark)
