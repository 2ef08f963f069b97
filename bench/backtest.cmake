# gzr-data backtest over 26 made-up modern seasons (1999 to 2024) of games and
# team statistics, written once at build time by the fixtures' generator.
add_executable(bench_backtest ${CMAKE_CURRENT_LIST_DIR}/backtest_bench.cpp)
target_link_libraries(bench_backtest PRIVATE gzr_exchange benchmark::benchmark)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  set(backtest_games ${CMAKE_CURRENT_BINARY_DIR}/backtest-games-1999-2024.csv)
  set(backtest_stats ${CMAKE_CURRENT_BINARY_DIR}/backtest-stats-1999-2024.csv)
  add_custom_command(
    OUTPUT ${backtest_games} ${backtest_stats}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/league_season.py 1999 2024
            --teams 32 --games ${backtest_games} --stats ${backtest_stats} --stats-from 1999
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/league_season.py
    COMMENT "Writing 26 made-up seasons for the backtest benchmark")
  add_custom_target(backtest_bench_seasons DEPENDS ${backtest_games} ${backtest_stats})
  add_dependencies(bench_backtest backtest_bench_seasons)
  target_compile_definitions(bench_backtest PRIVATE
    "GZR_BACKTEST_GAMES=\"${backtest_games}\"" "GZR_BACKTEST_STATS=\"${backtest_stats}\"")
endif()
