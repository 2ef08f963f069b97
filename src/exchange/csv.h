#pragma once
// Comma-separated files as public data sets publish them: fields separated by
// commas, rows by CR LF or LF; a field in double quotes may hold commas, line
// ends and doubled quotes (""). A leading UTF-8 byte order mark is skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRow {
  int line = 0;  // the line of the file the row starts on, from 1
  std::vector<std::string> fields;
};

struct CsvFile {
  std::vector<CsvRow> rows;  // the header is rows[0]; blank lines are no rows
  // Set when the text ends inside a quoted field: the line where it began.
  std::optional<int> open_quote_line;
  // Set when the text holds more than the most fields asked for; the rows
  // then stop there.
  bool too_many_fields = false;
};

// `max_fields`: the most fields of all rows together that are read.
CsvFile ParseCsv(std::string_view text, std::size_t max_fields = SIZE_MAX);

// A header's columns, found by name (case-insensitive, blanks around a name
// ignored).
class CsvHeader {
 public:
  explicit CsvHeader(const CsvRow& header);
  // The column of `name`, or -1.
  int Find(std::string_view name) const;
  int Size() const { return static_cast<int>(names_.size()); }
  const std::string& Name(int column) const { return names_[static_cast<std::size_t>(column)]; }

 private:
  std::vector<std::string> names_;  // lower case, trimmed
};

// Why a row does not fit its header ("the row has 3 fields, the header 5"),
// or "" when it has the header's number of fields.
std::string RowWidthProblem(const CsvRow& row, const CsvHeader& header);

// Field `column` of a row, trimmed of blanks; "" past the row's end or for
// column -1.
std::string_view CsvField(const CsvRow& row, int column);

// Helpers shared by the importers.
std::string LowerCase(std::string_view text);
std::string_view Trim(std::string_view text);
