// The command line of gzr-setup.

#include <gtest/gtest.h>

#include <vector>

#include "gzr_version.h"
#include "setup/setup.h"
#include "setup_test_support.h"

namespace {

// The arguments mix flags, options with values and the folder, so the folder is found as the one
// word that is neither an option nor an option's value. "demo dir" is a single argument and keeps
// its blank.
TEST(SetupArguments, AcceptsEveryOptionInAnyOrder) {
  const std::vector<std::string_view> arguments = {"--seed", "42",   "demo dir", "--force",
                                                   "--year", "2019", "--demo"};
  const ParsedArguments parsed = ParseSetupArguments(arguments);
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  EXPECT_EQ(parsed.options->folder, "demo dir");
  EXPECT_TRUE(parsed.options->demo);
  EXPECT_TRUE(parsed.options->force);
  EXPECT_EQ(parsed.options->season_year, 2019);
  EXPECT_EQ(parsed.options->seed, 42u);

  // --teams picks the league by its count, here once after the folder and once before it. The 32
  // case tells more: 30 gives the classic league, which the defaults below give as well.
  const std::vector<std::string_view> modern = {"dir", "--teams", "32"};
  const ParsedArguments parsed_modern = ParseSetupArguments(modern);
  ASSERT_TRUE(parsed_modern.options.has_value()) << parsed_modern.error;
  EXPECT_EQ(parsed_modern.options->league, kModernLeague);
  const std::vector<std::string_view> classic = {"--teams", "30", "dir"};
  const ParsedArguments parsed_classic = ParseSetupArguments(classic);
  ASSERT_TRUE(parsed_classic.options.has_value()) << parsed_classic.error;
  EXPECT_EQ(parsed_classic.options->league, kClassicLeague);

  // With only a folder given, the options keep their defaults. A season_year of 0 is what a caller
  // sees when --year was left out, and the seed is 1, not 0.
  const std::vector<std::string_view> plain = {"dir"};
  const ParsedArguments defaults = ParseSetupArguments(plain);
  ASSERT_TRUE(defaults.options.has_value());
  EXPECT_EQ(defaults.options->league, kClassicLeague);
  EXPECT_FALSE(defaults.options->demo);
  EXPECT_FALSE(defaults.options->force);
  EXPECT_EQ(defaults.options->season_year, 0);
  EXPECT_EQ(defaults.options->seed, 1u);
}

TEST(SetupArguments, RefusesBadArgumentsWithAReasonAndWritesNothing) {
  ScratchFolder scratch;
  // Only the path is formed here, no folder is made. The cases hold string_views into this string,
  // so it must outlive them and stay unchanged.
  const std::string target = scratch.Sub("new");
  struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
  };
  // Several values are wrong in just one respect. "20x3" and "-203" have four characters like a
  // good year, so a length check alone would let them pass. 18446744073709551616 is 2 to the power
  // 64, one more than an unsigned 64-bit seed can hold. "+32" has the value of a real league and
  // is refused for its sign.
  const std::vector<Case> cases = {
      {"no folder", {}},
      {"no folder, only options", {"--demo"}},
      {"unknown option", {target, "--demo2"}},
      {"two folders", {target, "other"}},
      {"year without value", {target, "--year"}},
      {"two-digit year", {target, "--year", "23"}},
      {"year with letters", {target, "--year", "20x3"}},
      {"five-digit year", {target, "--year", "20230"}},
      {"negative year", {target, "--year", "-203"}},
      {"seed without value", {target, "--seed"}},
      {"seed not a number", {target, "--seed", "abc"}},
      {"negative seed", {target, "--seed", "-1"}},
      {"seed too large", {target, "--seed", "18446744073709551616"}},
      {"empty folder name", {""}},
      {"teams without value", {target, "--teams"}},
      {"a league of 31", {target, "--teams", "31"}},
      {"teams of no league", {target, "--teams", "0"}},
      {"teams not a number", {target, "--teams", "thirty"}},
      {"teams with a sign", {target, "--teams", "+32"}},
  };
  for (const Case& c : cases) {
    const ParsedArguments parsed = ParseSetupArguments(c.arguments);
    EXPECT_FALSE(parsed.options.has_value()) << c.name;
    EXPECT_FALSE(parsed.error.empty()) << c.name;
    // The same arguments go through the whole command too, since a parser that refuses is no proof
    // that the command stops before it makes the folder.
    EXPECT_EQ(RunSetup(c.arguments, 2024, 6), kSetupBadArguments) << c.name;
    EXPECT_FALSE(std::filesystem::exists(target)) << c.name;
  }
  // The message says which leagues there are.
  const std::vector<std::string_view> league_of_31 = {target, "--teams", "31"};
  // The capture starts only now, so the text holds this one run's output. The check is on its
  // beginning, which leaves room for more text after the reason.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSetup(league_of_31, 2024, 6), kSetupBadArguments);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(
      err.starts_with("gzr-setup: --teams needs 30 (the classic league) or 32 (the modern "
                      "league), not \"31\"\n"))
      << err;
}

TEST(SetupArguments, HelpAndVersionGoToStandardOutputAndWriteNothing) {
  ScratchFolder scratch;
  const std::string target = scratch.Sub("new");
  struct Case {
    std::vector<std::string_view> arguments;
    std::string starts;
  };
  // --help and --version win over a folder and --demo given before them. The version texts include
  // the line end, so a longer version string would not match.
  const std::vector<Case> cases = {
      {{"--help"}, "usage: gzr-setup DIR"},
      {{"-h"}, "usage: gzr-setup DIR"},
      {{target, "--demo", "--help"}, "usage: gzr-setup DIR"},
      {{"--version"}, std::string("gzr-setup ") + kGzrVersion + "\n"},
      {{target, "--version"}, std::string("gzr-setup ") + kGzrVersion + "\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunSetup(c.arguments, 2024, 6), kSetupOk);
    // Fetching the text also ends the capture, so it comes before the checks, whose failure
    // messages then reach the terminal.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(out.starts_with(c.starts)) << out;
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

}  // namespace
