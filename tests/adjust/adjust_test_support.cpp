/*
 * Builds the click scripts, expected file text, season data and loaded screenshots that the
 * adjustment tests share; a season is made by changing lines in an installation's data files.
 */
#include "adjust/adjust_test_support.h"

#include <cstdio>

std::string Clicks(int x, int y, int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += Click(x, y);
  return script;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void MakeAdjustSeason(const Installation& install, int week, int games) {
  std::vector<std::string> stats = install.ReadLines("data/01_stat.dat");
  for (int w = 1; w < week; ++w) {
    for (int team = 1; team <= 30; ++team) {
      // Thirty lines a week, counted from zero: week 2, team 1 is index 30. The loop ends before
      // the chosen week, which gets no statistics here.
      stats[static_cast<std::size_t>((w - 1) * 30 + team - 1)] = TestStatLine(team, w);
    }
  }
  install.WriteLines("data/01_stat.dat", stats);

  std::string matchups;
  for (int g = 1; g <= 15; ++g) {
    char pair[8];
    std::snprintf(pair, sizeof pair, "%02d%02d", 2 * g - 1, 2 * g);
    matchups += g <= games ? pair : "0000";
  }
  install.SetLine("data/schedule.dat", week, matchups);
}

RgbImage Shot(const std::filesystem::path& shots, const std::string& name) {
  return ReadPng((shots / (name + ".png")).string());
}
