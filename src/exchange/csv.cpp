/*
 * Splits CSV text into rows in one pass, and finds columns by name and fields by index. ParseCsv
 * walks the characters with a few flags, and its lambdas end_field and end_row move finished text
 * into the row and the file. CsvHeader lowercases and trims names both when built and when
 * searched, so the two sides compare alike. CsvField hands back views into the row, which must
 * outlive them.
 */
#include "exchange/csv.h"

#include <cctype>

CsvFile ParseCsv(std::string_view text, std::size_t max_fields) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  CsvFile file;
  CsvRow row;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool row_started = false;  // the current row has a character or a comma
  int line = 1;
  int quote_line = 0;
  bool field_is_new = true;  // nothing of the current field read yet
  std::size_t fields = 0;
  auto end_field = [&] {
    // The count runs over the whole file, and the field that passes the limit is still kept; the
    // main loop then stops.
    if (++fields > max_fields) file.too_many_fields = true;
    row.fields.push_back(std::move(field));
    field.clear();
  };
  auto end_row = [&] {
    // A blank line never starts a row and is dropped. A line holding just "," gives two empty
    // fields: one ended at the comma, one here.
    if (row_started) {
      end_field();
      file.rows.push_back(std::move(row));
    }
    row = CsvRow{};
    row_started = false;
  };
  for (std::size_t i = 0; i < text.size() && !file.too_many_fields; ++i) {
    const char c = text[i];
    if (!row_started && c != '\r' && c != '\n') {
      row.line = line;
      row_started = true;
    }
    if (quoted) {
      if (c == '"') {
        // A doubled quote stands for one: "a""b" in the file becomes a"b. The second is skipped so
        // it can't close the field.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          // Text after the closing quote joins the same field, as field_is_new is already false:
          // "ab"c reads as abc.
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    switch (c) {
      case '"':
        // A quote opens a quoted field only at the field's start; inside an
        // unquoted field it is a character like any other.
        if (field_is_new) {
          quoted = true;
          quote_line = line;
        } else {
          field += c;
        }
        break;
      case ',':
        end_field();
        field_is_new = true;
        continue;
      case '\r':
        // A CR is a line end when an LF follows or when it stands alone.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++line;
        end_row();
        field_is_new = true;
        continue;
      case '\n':
        ++line;
        end_row();
        field_is_new = true;
        continue;
      default:
        field += c;
    }
    field_is_new = false;
  }
  if (quoted) file.open_quote_line = quote_line;
  // Takes in a last row that has no line end; after a final line end it adds nothing.
  end_row();
  return file;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

CsvHeader::CsvHeader(const CsvRow& header) {
  for (const std::string& name : header.fields) names_.push_back(LowerCase(Trim(name)));
}

std::string RowWidthProblem(const CsvRow& row, const CsvHeader& header) {
  if (static_cast<int>(row.fields.size()) == header.Size()) return {};
  return "the row has " + std::to_string(row.fields.size()) + " fields, the header " +
         std::to_string(header.Size());
}

int CsvHeader::Find(std::string_view name) const {
  const std::string wanted = LowerCase(Trim(name));
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // With duplicate names the first column wins.
    if (names_[i] == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::string_view CsvField(const CsvRow& row, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size()) return {};
  return Trim(row.fields[static_cast<std::size_t>(column)]);
}
