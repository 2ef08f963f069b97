#!/usr/bin/env bash
# The folders' one-way dependencies, checked on the sources:
# - seasondb/ and engine/ include nothing of toolkit/, platform/ or SDL;
# - no screen folder (entry, views, pool, adjust, reports) includes another,
#   nor the shell;
# - SDL headers appear only in src/platform/sdl_*.cpp;
# - processes are started (fork, exec*, posix_spawn, popen, system) only in
#   src/platform/print_spooler.cpp;
# - exchange/ (gzr-data) includes only seasondb/ and engine/ of the program,
#   the installer's setup/club_logos.h for the pictures of `teams`, and
#   setup/setup.h in backtest_replay.cpp alone, for its scratch installations;
# - seasondb/ includes nothing of engine/;
# - toolkit/ includes nothing of engine/, of a screen folder or of the shell:
#   what several screens share lives in the toolkit as functions over plain
#   data (toolkit/screen_kit.h), which the screens fill from the engine;
# - seasondb_internal.h (with its fault-injection points) is included only by
#   seasondb's own .cpp files, never by a header other folders see.
#   check_layers.sh SOURCE_ROOT
set -u
src=$1/src
status=0

complain() {
  echo "$1"
  status=1
}

for low in seasondb engine; do
  while IFS= read -r hit; do
    complain "$low may not include the screen layers: $hit"
  done < <(grep -Hn -E '#include [<"](toolkit|platform|SDL2?)/|#include [<"]SDL' "$src/$low"/* 2>/dev/null)
done

screens=(entry views pool adjust reports)
for screen in "${screens[@]}"; do
  for other in "${screens[@]}" shell; do
    [ "$screen" = "$other" ] && continue
    while IFS= read -r hit; do
      complain "a screen folder may not include another: $hit"
    done < <(grep -Hn "#include \"$other/" "$src/$screen"/* 2>/dev/null)
  done
done

while IFS= read -r hit; do
  complain "seasondb may not include the engine: $hit"
done < <(grep -Hn -E '#include [<"]engine/' "$src/seasondb"/* 2>/dev/null)

while IFS= read -r hit; do
  complain "toolkit takes plain data and may not include the engine, a screen or the shell: $hit"
done < <(grep -Hn -E '#include [<"](engine|entry|views|pool|adjust|reports|shell)/' \
           "$src/toolkit"/* 2>/dev/null)

while IFS= read -r hit; do
  case "$hit" in
    "$src"/seasondb/*.cpp:*) ;;
    *) complain "seasondb_internal.h outside seasondb's own sources: $hit" ;;
  esac
done < <(grep -rHn '#include "seasondb/seasondb_internal.h"' "$src" 2>/dev/null)

while IFS= read -r hit; do
  complain "exchange may use only seasondb, engine and the installer's club pictures: $hit"
done < <(grep -Hn -E '#include "[A-Za-z_]+/' "$src/exchange"/* 2>/dev/null |
         grep -v -E '#include "(seasondb|engine|exchange)/|#include "setup/club_logos.h"' |
         grep -v -E '^[^:]*/exchange/backtest_replay\.cpp:[0-9]+:#include "setup/setup\.h"')

while IFS= read -r hit; do
  case "$hit" in
    "$src"/platform/sdl_*) ;;
    *) complain "SDL outside the window backend: $hit" ;;
  esac
done < <(grep -rHn -E '#include [<"]SDL' "$src" 2>/dev/null)

# Starting another process (the print spooler) happens behind one door.
while IFS= read -r hit; do
  case "$hit" in
    "$src"/platform/print_spooler.cpp:*) ;;
    *) complain "a process started outside platform/print_spooler.cpp: $hit" ;;
  esac
done < <(grep -rHn -E '\b(fork|vfork|exec[lv]p?e?|fexecve|posix_spawnp?|popen|system)[[:space:]]*\(|#include <spawn\.h>' \
           "$src" 2>/dev/null)

[ $status -eq 0 ] && echo "layers are one-way"
exit $status
