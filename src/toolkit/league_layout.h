#pragma once
// A screen's two layouts, one per league, side by side: the classic one
// (30 teams, 15 games a week, 21 weeks) and the modern one (32, 16, 22).
// Drawing and hit tests take the layout of the installation's league, so
// one piece of code serves both and the classic league keeps its pixels.

#include "seasondb/league.h"

template <typename Layout>
struct LeagueLayouts {
  Layout classic;
  Layout modern;

  constexpr const Layout& For(const League& league) const {
    return league == kModernLeague ? modern : classic;
  }
};

// The league of the installation in WorkDir, told by its team table's
// length (ReadLeague). A table of another length, which start-up refuses,
// stops the program as a failed file read does.
League InstallationLeague();
