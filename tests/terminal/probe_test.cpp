// The start-up probe against scripted terminals: which kind of graphics
// each answer leads to, and that keys typed meanwhile arrive in order.
#include "terminal/probe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/keys.h"

namespace {

const std::string kKittyOk = "\x1b_Gi=31;OK\x1b\\";
const std::string kKittyRefused = "\x1b_Gi=31;EINVAL:unsupported format\x1b\\";
const std::string kXtermVt340 = "\x1b[?63;1;2;4;6;9;15;22c";
const std::string kPlainVt220 = "\x1b[?62;1;6;9;15;22c";

struct ProbeCase {
  const char* name;
  std::vector<std::string> chunks;  // written one after another, a few ms apart
  GraphicsKind kind;                // chosen on a UTF-8 terminal
  std::vector<std::string> keys;    // the keys the decoder holds afterwards
};

// Writes the chunks into a pipe from another thread, as a terminal would
// answer, and runs the probe's reading on the other end.
KeyDecoder Probe(const std::vector<std::string>& chunks) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  std::thread terminal([&] {
    for (const std::string& chunk : chunks) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      EXPECT_EQ(write(fds[1], chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
    }
  });
  KeyDecoder decoder;
  AwaitProbeReplies(fds[0], decoder, 100);
  terminal.join();
  close(fds[0]);
  close(fds[1]);
  return decoder;
}

}  // namespace

TEST(Probe, ScriptedTerminals) {
  const ProbeCase cases[] = {
      {"kitty only", {kKittyOk, "\x1b[?62;22c"}, GraphicsKind::Kitty, {}},
      {"sixel only", {kXtermVt340}, GraphicsKind::Sixel, {}},
      {"both", {kKittyOk, kXtermVt340}, GraphicsKind::Kitty, {}},
      {"kitty refused, sixel", {kKittyRefused, kXtermVt340}, GraphicsKind::Sixel, {}},
      {"neither", {kPlainVt220}, GraphicsKind::Braille, {}},
      {"split across reads", {"\x1b_Gi=3", "1;O", "K\x1b", "\\\x1b[?6", "3;4", "c"}, GraphicsKind::Kitty, {}},
      {"no reply at all", {}, GraphicsKind::Braille, {}},
      {"keys among the replies",
       {"1", kKittyOk.substr(0, 5), kKittyOk.substr(5) + "2\x1b[A", "\x1b[6;20;10t", kXtermVt340.substr(0, 6),
        kXtermVt340.substr(6) + "3"},
       GraphicsKind::Kitty,
       {"1", "2", keys::kUp, "3"}},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder = Probe(c.chunks);
    EXPECT_EQ(ChooseGraphics(GraphicsChoice::Auto, decoder.Replies(), false), c.kind);
    std::vector<std::string> keys;
    while (auto k = decoder.Next()) keys.push_back(*k);
    EXPECT_EQ(keys, c.keys);
    EXPECT_FALSE(decoder.Incomplete());
  }
}

TEST(Probe, CellSizeAndLateReplies) {
  KeyDecoder decoder = Probe({"\x1b[6;20;10t" + kPlainVt220});
  EXPECT_EQ(decoder.Replies().cellWidth, 10);
  EXPECT_EQ(decoder.Replies().cellHeight, 20);
  EXPECT_TRUE(decoder.Replies().attributes);
  // A reply that comes after the probe gave up is still no key.
  decoder.Feed("x" + kKittyOk + kXtermVt340 + "\x1b]11;rgb:0000/0000/0000\x07y");
  EXPECT_EQ(decoder.Next(), "x");
  EXPECT_EQ(decoder.Next(), "y");
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_TRUE(decoder.Replies().kittyGraphics);
  EXPECT_TRUE(decoder.Replies().sixel);
}

TEST(Probe, ChoiceAndTerminalKinds) {
  EXPECT_EQ(ParseGraphicsChoice("auto"), GraphicsChoice::Auto);
  EXPECT_EQ(ParseGraphicsChoice("sixel"), GraphicsChoice::Sixel);
  EXPECT_EQ(ParseGraphicsChoice("blocks"), GraphicsChoice::Blocks);
  EXPECT_EQ(ParseGraphicsChoice("Sixel"), std::nullopt);
  EXPECT_EQ(ParseGraphicsChoice(""), std::nullopt);

  TerminalReplies both;
  both.kittyGraphics = both.sixel = true;
  EXPECT_EQ(ChooseGraphics(GraphicsChoice::Sixel, both, false), GraphicsKind::Sixel);
  EXPECT_EQ(ChooseGraphics(GraphicsChoice::Braille, both, false), GraphicsKind::Braille);
  EXPECT_EQ(ChooseGraphics(GraphicsChoice::Auto, TerminalReplies{}, true), GraphicsKind::Blocks);
  EXPECT_EQ(ChooseGraphics(GraphicsChoice::Auto, both, true), GraphicsKind::Kitty);

  EXPECT_TRUE(CharactersOnlyTerminal("linux", true));
  EXPECT_TRUE(CharactersOnlyTerminal("xterm-256color", false));
  EXPECT_FALSE(CharactersOnlyTerminal("xterm-256color", true));
  EXPECT_FALSE(CharactersOnlyTerminal("tmux-256color", true));

  // The queries end with the fence every terminal answers.
  const std::string q = ProbeQueries(true, true);
  EXPECT_EQ(q.rfind("\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\", 0), 0u);
  EXPECT_NE(q.find("\x1b[16t"), std::string::npos);
  EXPECT_EQ(q.substr(q.size() - 3), "\x1b[c");
  EXPECT_EQ(ProbeQueries(false, false), "\x1b[c");
}
