add_executable(bench_views ${CMAKE_CURRENT_LIST_DIR}/views_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/installation.cpp)
target_include_directories(bench_views PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_views PRIVATE gzr_views benchmark::benchmark)
# The installation helper can start the program; the benchmark never does.
target_compile_definitions(bench_views PRIVATE "GZR_BINARY=\"gzr\"")
if(TARGET gzr-setup)
  target_compile_definitions(bench_views PRIVATE "GZR_SETUP_BINARY=\"$<TARGET_FILE:gzr-setup>\"")
endif()
# Every screen from the click to the drawn screen, on the demo installation.
if(TARGET gzr-setup)
  add_executable(bench_screens ${CMAKE_CURRENT_LIST_DIR}/screens_bench.cpp)
  target_link_libraries(bench_screens PRIVATE gzr_entry gzr_views gzr_pool gzr_adjust gzr_reports
                        benchmark::benchmark)
  target_compile_definitions(bench_screens PRIVATE "GZR_SETUP_BINARY=\"$<TARGET_FILE:gzr-setup>\"")
  add_dependencies(bench_screens gzr-setup)
endif()
