add_executable(bench_toolkit ${CMAKE_CURRENT_LIST_DIR}/toolkit_bench.cpp)
target_link_libraries(bench_toolkit PRIVATE gzr_toolkit benchmark::benchmark)
