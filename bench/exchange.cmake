add_executable(bench_exchange ${CMAKE_CURRENT_LIST_DIR}/exchange_bench.cpp)
target_link_libraries(bench_exchange PRIVATE gzr_exchange gzr_setup benchmark::benchmark)
# The modern seasons are made by the generator of the test fixtures.
target_compile_definitions(bench_exchange
                           PRIVATE GZR_SEASON_TOOL="${PROJECT_SOURCE_DIR}/tools/league_season.py")
