/*
 * Checks the CSV layer on short texts held in memory. ParseCsv turns a text into rows with their
 * starting lines and notes a quote left open; CsvHeader and CsvField then look up columns and
 * fields in those rows. ParseTenths is tested separately, as it works on the text of a single
 * field.
 */
#include "exchange/csv.h"

#include <gtest/gtest.h>

#include "exchange/games_csv.h"

namespace {

using Fields = std::vector<std::string>;

// Drops the line numbers, so texts with different line ends or blank lines can be compared by
// content alone.
std::vector<Fields> FieldsOf(const CsvFile& file) {
  std::vector<Fields> rows;
  for (const CsvRow& row : file.rows) rows.push_back(row.fields);
  return rows;
}

// Inside quotes a doubled quote stands for one, and commas and line ends are plain text. A quote
// in the middle of an unquoted field is kept as it is, as in the last row.
TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineEnds) {
  const CsvFile file = ParseCsv(
      "a,b,c\r\n\"x, y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n,\"\",end\r\n"
      "Arrowhead \"the Kingdom\",b,c\r\n");
  EXPECT_EQ(FieldsOf(file), (std::vector<Fields>{{"a", "b", "c"},
                                                 {"x, y", "say \"hi\"", "two\r\nlines"},
                                                 {"", "", "end"},
                                                 {"Arrowhead \"the Kingdom\"", "b", "c"}}));
  ASSERT_EQ(file.rows.size(), 4u);
  EXPECT_EQ(file.rows[2].line, 4);  // the quoted line end counts as a line of the file
  EXPECT_FALSE(file.open_quote_line);
}

// LF, CRLF and a lone CR all end a row, blank lines give no row, and the last row needs no line
// end. The trailing comma in "3," still produces a second, empty field.
TEST(Csv, ByteOrderMarkAndEveryLineEndGiveTheSameRows) {
  const std::vector<Fields> expected = {{"h1", "h2"}, {"1", "2"}, {"3", ""}};
  for (const char* text : {"h1,h2\n1,2\n3,\n", "\xEF\xBB\xBFh1,h2\r\n1,2\r\n3,\r\n",
                           "h1,h2\r1,2\r3,", "h1,h2\n\n1,2\r\n\r\n3,"}) {
    const CsvFile file = ParseCsv(text);
    EXPECT_EQ(FieldsOf(file), expected) << text;
  }
}

// Input that ends inside quotes is still parsed, and open_quote_line tells the caller about it.
// Two complete lines come first, so the value is 3.
TEST(Csv, AnUnclosedQuoteIsReportedWithItsLine) {
  const CsvFile file = ParseCsv("a,b\n1,2\n3,\"cut off here");
  ASSERT_TRUE(file.open_quote_line);
  EXPECT_EQ(*file.open_quote_line, 3);
}

// Spaces around a column name are ignored as well as its case. An absent column gives -1, and a
// field beyond the end of a row reads as empty, so short rows need no check by the reader.
TEST(Csv, HeaderColumnsAreFoundWhateverTheirCase) {
  const CsvFile file = ParseCsv(" Team ,WEEK\nx,1\n");
  const CsvHeader header(file.rows[0]);
  EXPECT_EQ(header.Find("team"), 0);
  EXPECT_EQ(header.Find("Week"), 1);
  EXPECT_EQ(header.Find("season"), -1);
  EXPECT_EQ(CsvField(file.rows[1], 5), "");
}

// A second decimal is accepted when it is zero: "48.50" is 485 tenths, while "2.25" has no exact
// value in tenths and gives nothing. Unlike the typed answers of spread entry, a sign and a
// leading point are allowed.
TEST(Csv, TenthsOfLinesAndTotals) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"-9.5", -95},
                                                                         {"48", 480},
                                                                         {"+3", 30},
                                                                         {"0", 0},
                                                                         {"48.50", 485},
                                                                         {".5", 5},
                                                                         {"2.25", std::nullopt},
                                                                         {"abc", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"-", std::nullopt},
                                                                         {"1.2.3", std::nullopt}};
  for (const auto& [text, tenths] : cases) EXPECT_EQ(ParseTenths(text), tenths) << text;
}

}  // namespace
