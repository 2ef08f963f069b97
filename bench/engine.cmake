add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(bench_engine PRIVATE gzr_engine benchmark::benchmark)
# The week's picks on the demo installation, beside the floor of their reads.
if(TARGET gzr-setup)
  add_executable(bench_picks ${CMAKE_CURRENT_LIST_DIR}/picks_bench.cpp)
  target_link_libraries(bench_picks PRIVATE gzr_engine benchmark::benchmark)
  target_compile_definitions(bench_picks PRIVATE "GZR_SETUP_BINARY=\"$<TARGET_FILE:gzr-setup>\"")
  add_dependencies(bench_picks gzr-setup)
endif()
