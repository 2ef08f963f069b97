/*
 * Reads one week of the computer's picks, tallies the engine's missing-statistics reports and
 * turns text into CSV cells. ReadComputerWeek prefers the stored line and falls back on freshly
 * made picks. MissingStatsCounter works by scope: it takes over the engine's hook when built, then
 * puts the old one back and prints a total when destroyed. CsvText relies on SpreadsheetFormula,
 * which relies on PlainNumber.
 */
#include <algorithm>
#include <ostream>

#include "exchange/exchange_internal.h"

Result<ComputerWeek> ReadComputerWeek(const League& league, int week, bool predictions) {
  auto picks = ReadLines(DataPath(kComputerPicksName));
  if (!picks) return picks.error();
  ComputerWeek result;
  result.picks_line = FitLine(LineAt(picks.value(), week), league.PickLineLength());
  // A line of nothing but '0' counts as no pick at all; a single other character makes the week
  // stored.
  result.stored = std::any_of(result.picks_line.begin(), result.picks_line.end(),
                              [](char c) { return c != '0'; });
  if (predictions || !result.stored) {
    auto made = MakeComputerPicks(league, week);
    if (!made) return made.error();
    result.made = std::move(made).value();
    // A stored line wins even when predictions were asked for, so picks_line and made->picks_line
    // can differ.
    if (!result.stored) result.picks_line = result.made->picks_line;
  }
  return result;
}

MissingStatsCounter::MissingStatsCounter(std::ostream& err) : err_(err) {
  // The hook holds this object's address, so the object must stay put until its destructor
  // restores previous_.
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

namespace {

// "-3", "12.5": a number as the export writes figures.
bool PlainNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view tenths = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // "12.5" and "-3" pass; "5.", ".5" and "-1+2" do not.
  return !whole.empty() && digits(whole) && digits(tenths) &&
         (point == std::string_view::npos || !tenths.empty());
}

}  // namespace

bool SpreadsheetFormula(std::string_view field) {
  if (field.empty()) return false;
  const char first = field.front();
  if (first == '=' || first == '@' || first == '\t' || first == '\r') return true;
  return (first == '+' || first == '-') && !PlainNumber(field);
}

std::string CsvText(std::string_view field) {
  std::string cell(field);
  // A cell a spreadsheet would run as a formula is kept as text.
  if (SpreadsheetFormula(cell)) cell.insert(0, 1, '\'');
  // Runs after the apostrophe went in, so "=A1,B1" ends as "'=A1,B1" inside the quotes.
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}
