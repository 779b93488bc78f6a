/*
 * Checks how log lines are rendered and where they go, and how a capped file is rotated. Markup is
 * first tested alone, with and without colour; then one run of log calls is compared in both the
 * terminal and the file. Files are written to temporary folders.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/log_markup.h"
#include "engine/device/data_folder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Log, MarkupBecomesTerminalColoursOrIsDropped) {
  // Each tag that is understood writes the whole current style after a reset, so closing an inner
  // tag brings back the outer one: after </b> the lime is written again without the bold. Tags
  // left open are reset at the end of the line, a stray closing tag vanishes, and unknown tags
  // stay as text.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      // line, without colour, with colour
      {"<color=lime><b>[BACKEND]</b></color> LoginResult succeed", "[BACKEND] LoginResult succeed",
       "\x1b[0;38;2;0;255;0m\x1b[0;1;38;2;0;255;0m[BACKEND]\x1b[0;38;2;0;255;0m\x1b[0m LoginResult succeed"},
      {"Autosave success: <color=orange>False</color>", "Autosave success: False",
       "Autosave success: \x1b[0;38;2;255;165;0mFalse\x1b[0m"},
      {"<i><color=#ff0000>red</color></i>", "red", "\x1b[0;3m\x1b[0;3;38;2;255;0;0mred\x1b[0;3m\x1b[0m"},
      {"<b>left open", "left open", "\x1b[0;1mleft open\x1b[0m"},
      {"</b>closed too often", "closed too often", "closed too often"},
      {"a > b, List<int>, <size=50%> and a<<b>", "a > b, List<int>, <size=50%> and a<",
       "a > b, List<int>, <size=50%> and a<\x1b[0;1m\x1b[0m"},
  };
  for (const auto& [line, plain, coloured] : cases) {
    EXPECT_EQ(Log::RenderMarkup(line, false), plain) << line;
    EXPECT_EQ(Log::RenderMarkup(line, true), coloured) << line;
  }
}

TEST(Log, TheTerminalShowsWarningsUnlessToldMoreAndTheFileKeepsEveryLinePlain) {
  const DataFolder::Temporary folder;
  const std::string path = folder.Path() + "/log.txt";
  Log::KeepIn(path);
  // Capturing starts before the first line is logged and ends before the threshold is put back.
  testing::internal::CaptureStderr();
  Log::Debug("for whoever works on the game");
  Log::Info("Autosave success: <color=orange>{}</color>", "False");
  Log::Warn("<b>careful</b>");
  Log::SetThreshold(Log::Level::Info);
  Log::Info("asked for");
  const std::string terminal = testing::internal::GetCapturedStderr();
  // The log's settings are shared by the whole process, so they are restored for the tests that
  // follow.
  Log::SetThreshold(Log::Level::Warning);
  Log::KeepIn("");
  Log::Error("after the file is closed");

  // The level's name is padded to seven letters, hence the extra spaces after info.
  EXPECT_THAT(terminal, testing::AllOf(Not(HasSubstr("for whoever")), Not(HasSubstr("Autosave")),
                                       HasSubstr("warning careful\n"), HasSubstr("info    asked for")));
  const std::string file = Files::Read(path).value();
  // The file also has the lines the threshold kept off the terminal, with their tags removed.
  EXPECT_THAT(file,
              testing::AllOf(HasSubstr("debug   for whoever works on the game\n"),
                             HasSubstr("info    Autosave success: False\n"), HasSubstr("warning careful\n"),
                             HasSubstr("info    asked for\n"), Not(HasSubstr("after"))));
}

TEST(Files, AnAppendedFileMovesAsideBeforeItPassesItsCap) {
  const DataFolder::Temporary folder;
  const std::string path = folder.Path() + "/lines";
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Files::AppendCapped(path, fmt::format("line {}\n", i), 20));
  EXPECT_EQ(Files::Read(path), "line 8\nline 9\n");
  EXPECT_EQ(Files::Read(path + ".1"), "line 6\nline 7\n");
}

} // namespace
} // namespace Engine
