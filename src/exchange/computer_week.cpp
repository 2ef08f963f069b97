#include <algorithm>
#include <ostream>

#include "exchange/exchange_internal.h"

Result<ComputerWeek> ReadComputerWeek(const League& league, int week, bool predictions) {
  auto picks = ReadLines(DataPath(kComputerPicksName));
  if (!picks) return picks.error();
  ComputerWeek result;
  result.picks_line = FitLine(LineAt(picks.value(), week), league.PickLineLength());
  result.stored = std::any_of(result.picks_line.begin(), result.picks_line.end(),
                              [](char c) { return c != '0'; });
  if (predictions || !result.stored) {
    auto made = MakeComputerPicks(league, week);
    if (!made) return made.error();
    result.made = std::move(made).value();
    if (!result.stored) result.picks_line = result.made->picks_line;
  }
  return result;
}

MissingStatsCounter::MissingStatsCounter(std::ostream& err) : err_(err) {
  previous_ = SetMissingStatsHook([this](const MissingStatsReport& report) {
    if (count_++ == 0) {
      first_ = report.team_name + ", week " + std::to_string(report.week);
    }
  });
}

MissingStatsCounter::~MissingStatsCounter() {
  SetMissingStatsHook(previous_);
  if (count_ > 0) {
    err_ << "gzr-data: statistics were missing for " << count_
         << (count_ == 1 ? " prediction" : " predictions") << " (the first: " << first_
         << "); those predictions are empty\n";
  }
}

std::string CsvText(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}
