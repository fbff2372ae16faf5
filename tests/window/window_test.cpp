// The window presenter on SDL's offscreen video driver: key events in, the
// window's pixels out, compared with the picture of the headless console.
#include "window/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "console/console.h"
#include "console/keys.h"
#include "tests/support/workbench.h"
#include "workbench/workbench.h"

namespace {

// SDL picks its drivers from these variables when its subsystems start, so they must be set before
// a test builds a WindowPresenter. The overwrite flag 1 matters too: the bell test leaves
// SDL_AUDIODRIVER on a driver that does not exist, and the next SetUp puts "dummy" back.
struct Offscreen : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

// The key event that gives keystroke `k`.
SDL_Event KeyEvent(const std::string& k) {
  // Strokes with no character key of their own. A stroke of several characters that is not in this
  // table keeps keycode 0.
  static const std::pair<std::string, SDL_Keycode> kSpecial[] = {
      {keys::kEnter, SDLK_RETURN}, {keys::kEsc, SDLK_ESCAPE}, {keys::kBackspace, SDLK_BACKSPACE}, {keys::kUp, SDLK_UP},
      {keys::kDown, SDLK_DOWN},    {keys::kLeft, SDLK_LEFT},  {keys::kRight, SDLK_RIGHT},
  };
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.mod = KMOD_NUM;
  for (const auto& [stroke, sym] : kSpecial)
    if (stroke == k) e.key.keysym.sym = sym;
  // The test for 0 keeps a one-character stroke already matched in the table from being
  // overwritten by its character code.
  if (k.size() == 1 && e.key.keysym.sym == 0) {
    const char c = k[0];
    if (c >= 'A' && c <= 'Z') {
      // SDL names letter keys by their lower-case character, so a capital needs Shift as well: 'C'
      // becomes SDLK_a + 2, which is SDLK_c, with KMOD_LSHIFT.
      e.key.keysym.sym = SDLK_a + (c - 'A');
      e.key.keysym.mod = KMOD_NUM | KMOD_LSHIFT;
    } else {
      // For other printable characters SDL's keycode equals the character. The cast keeps codes
      // above 127 from turning negative.
      e.key.keysym.sym = static_cast<unsigned char>(c);
    }
  }
  return e;
}

void PushKeys(std::string_view script) {
  for (const std::string& k : ParseKeyScript(script)) {
    SDL_Event e = KeyEvent(k);
    // SDL copies the event into its queue, so the local variable may go out of scope.
    SDL_PushEvent(&e);
  }
}

// Queued behind a key script, this lets the program read every key first and only then find the
// window closed.
void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// First differing pixel, or "" when the images are equal.
std::string Difference(const Image& got, const Image& want) {
  // Sizes are compared first, because the loop reads both images at coordinates bounded by `got`
  // alone.
  if (got.width != want.width || got.height != want.height)
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + ", wanted " +
           std::to_string(want.width) + "x" + std::to_string(want.height);
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      if (!(got.At(x, y) == want.At(x, y))) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

// The picture the window should show, made with the same WindowImage scaling from a headless
// screen. A missing font fails the test here and gives an empty image, so the caller's comparison
// fails on size instead of using a null font.
Image Expected(const Screen& screen, int width, int height) {
  std::string error;
  const auto font = LoadCp437Font(FontHeightFor(screen.mode), error);
  EXPECT_TRUE(font) << error;
  return font ? WindowImage(RenderScreen(screen, *font), width, height) : Image{};
}

// `mode` and `code` start the chain state of both runs, and `keys` is the script both read. The
// window sizes include ones that are not 4:3, so the bars are compared as well.
struct PageCase {
  const char* name;
  VideoMode mode;
  Program program;
  SelectionCode code;
  const char* keys;
  int width, height;
};

TEST_F(Offscreen, TheWindowShowsThePictureOfTheSameKeyScript) {
  const PageCase cases[] = {
      {"title screen", 1, Program::Qorvex, 0, "", 960, 720},
      {"text main menu", 1, Program::Qorvex, 0, "1{Down}{Down}", 800, 600},
      {"text low-pass results", 1, Program::Qorpas, 1, "600{Enter}1000{Enter}", 960, 720},
      {"CGA low-pass schematic", 2, Program::Qorpas, 1, " 600{Enter}1000{Enter}", 1000, 600},
      {"EGA state-variable band-pass", 3, Program::Qoract, 22, "1{Enter}5{Enter}1000{Enter}6{Enter}5{Enter}1.5{Enter}",
       1280, 960},
      {"EGA narrow window", 3, Program::Qorpas, 1, "600{Enter}", 500, 700},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench headless(c.keys, c.mode, c.code);
    const Outcome want = RunProgram(headless, c.program);

    WindowPresenter::Settings settings;
    settings.width = c.width;
    settings.height = c.height;
    // Without blinking, the pixels do not depend on the moment they are read.
    settings.blink = false;
    WindowPresenter window(settings);
    // Events go in once the window exists, the quit event last. The unit then reads the whole
    // script and is stopped by WindowClosed at its next wait, where the headless run ends for lack
    // of keys.
    PushKeys(c.keys);
    PushQuit();
    Console con(window);
    Session session{con, ChainState{c.mode, c.code}, TurtlePen{}};
    bool closed = false;
    try {
      RunUnit(session, c.program);
    } catch (const WindowClosed&) {
      // Only the close counts as the expected end. A HandOver leaves `closed` false and fails the
      // case below.
      closed = true;
    } catch (const HandOver&) {
    }
    // The exception may have cut in before the last output was drawn, so the final screen is
    // presented once more before its pixels are read.
    window.Present(con.screen());
    EXPECT_TRUE(closed);
    EXPECT_EQ(con.screen().Text(), want.screen.Text());
    const Image pixels = window.Pixels();
    EXPECT_EQ(Difference(pixels, Expected(want.screen, c.width, c.height)), "");
  }
}

TEST_F(Offscreen, FitsTheFourByThreePictureSharplyWithBarsAround) {
  EXPECT_EQ(FitFourByThree(640, 480), (PictureRect{0, 0, 640, 480}));
  // Height is the limit here: 600 rows allow 800 columns, and the 200 left over make bars of 100.
  EXPECT_EQ(FitFourByThree(1000, 600), (PictureRect{100, 0, 800, 600}));
  // Width is the limit: 500 columns allow 375 rows, and half of the 325 left over is rounded down
  // to 162.
  EXPECT_EQ(FitFourByThree(500, 700), (PictureRect{0, 162, 500, 375}));
  Image two;  // one red and one blue pixel side by side
  two.width = 2;
  two.height = 1;
  two.rgb = {255, 0, 0, 0, 0, 255};
  const Image w = WindowImage(two, 8, 4);  // picture 5 x 4 at x 1 (4:3 of 4 rows is 5 wide)
  EXPECT_EQ(w.At(0, 0), (Rgb{}));
  EXPECT_EQ(w.At(1, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(w.At(3, 2), (Rgb{255, 0, 0}));  // column 2 of 5 still shows source 0
  // Window column 4 is picture column 3, the first past the middle of the five, so blue starts
  // here.
  EXPECT_EQ(w.At(4, 2), (Rgb{0, 0, 255}));
  EXPECT_EQ(w.At(5, 1), (Rgb{0, 0, 255}));
  EXPECT_EQ(w.At(6, 1), (Rgb{}));
  EXPECT_EQ(w.At(1, 3), (Rgb{255, 0, 0}));
  EXPECT_EQ(w.At(7, 3), (Rgb{}));
}

TEST_F(Offscreen, TitleNamesTheProgramAndThePagesTitleBar) {
  Bench menu("1", 1, 0);
  EXPECT_EQ(WindowTitle(RunProgram(menu, Program::Qorvex).screen), "Kirvano - Computer Assisted Circuit Design");
  Bench page("", 3, 1);
  EXPECT_EQ(WindowTitle(RunProgram(page, Program::Qorpas).screen), "Kirvano - Low Pass Constant-K PI Filters");
  // An empty script stays on the title screen, which has no title bar to add to the name.
  Bench title("", 0, 0);
  EXPECT_EQ(WindowTitle(RunProgram(title, Program::Qorvex).screen), "Kirvano");
}

TEST_F(Offscreen, NothingBlinkingSleepsUntilAKeyAndAnUnchangedScreenIsNotDrawnAgain) {
  WindowPresenter window(WindowPresenter::Settings{});
  Console con(window);
  con.SetEgaMode();
  con.Print("steady");
  PushKeys("0");  // the window's first events are taken with it
  con.WaitKey();
  // Counted only after the first key, so the start-up events and first drawing are not part of the
  // differences below.
  const uint64_t frames = window.Frames();
  const uint64_t wakeups = window.Wakeups();
  std::thread later([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    PushKeys("7");
  });
  const auto start = std::chrono::steady_clock::now();
  const std::string key = con.WaitKey();
  const auto slept = std::chrono::steady_clock::now() - start;
  // Joined before the checks, since destroying a running std::thread would end the whole test
  // program.
  later.join();
  EXPECT_EQ(key, "7");
  EXPECT_GE(slept, std::chrono::milliseconds(500));  // no blink timer cut the sleep short
  // The single wakeup is the arrival of the "7".
  EXPECT_EQ(window.Wakeups() - wakeups, 1u);
  EXPECT_EQ(window.Frames(), frames);
}

TEST_F(Offscreen, TheCursorBlinksAboutTwiceASecond) {
  WindowPresenter window(WindowPresenter::Settings{});
  Console con(window);
  con.ShowCursor(true);
  PushKeys("0");  // the window's first events are taken with it
  con.WaitKey();
  const uint64_t frames = window.Frames();
  // Over three half periods the picture changes two or three times, and
  // the wait wakes only for those changes.
  const uint64_t wakeups = window.Wakeups();
  std::thread later([] {
    // The extra half of a half period puts the key midway between two changes, so small delays do
    // not shift the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kBlinkHalfPeriodMs + kBlinkHalfPeriodMs / 2));
    PushKeys("7");
  });
  EXPECT_EQ(con.WaitKey(), "7");
  later.join();
  EXPECT_GE(window.Frames() - frames, 2u);
  EXPECT_LE(window.Frames() - frames, 4u);
  // The one wakeup allowed beyond the frames is the key itself.
  EXPECT_LE(window.Wakeups() - wakeups, window.Frames() - frames + 1);
}

TEST_F(Offscreen, WithoutSoundTheBellFlashesThePicture) {
  // Replaces the fixture's dummy driver before the presenter is built, so opening sound fails and
  // the bell has to be shown.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WindowPresenter::Settings settings;
  settings.width = 640;
  settings.height = 480;
  WindowPresenter window(settings);
  Console con(window);
  con.SetEgaMode();
  con.Bell();
  PushKeys("x");
  EXPECT_EQ(con.WaitKey(), "x");
  Image want = Expected(con.screen(), 640, 480);
  // A flash inverts each colour byte, so 0 becomes 255. At 640 x 480 the picture fills the window,
  // leaving no bars to treat separately.
  for (uint8_t& v : want.rgb) v = static_cast<uint8_t>(255 - v);
  EXPECT_EQ(Difference(window.Pixels(), want), "");
}

TEST_F(Offscreen, CtrlLDrawsTheWholePictureAgain) {
  WindowPresenter window(WindowPresenter::Settings{});
  Console con(window);
  con.SetEgaMode();
  PushKeys("0");  // the window's first events are taken with it
  con.WaitKey();
  const uint64_t frames = window.Frames();
  SDL_Event ctrlL = KeyEvent("l");
  // Replaces the Num Lock state set by KeyEvent, leaving Ctrl as the only modifier.
  ctrlL.key.keysym.mod = KMOD_LCTRL;
  SDL_PushEvent(&ctrlL);
  PushKeys("7");
  EXPECT_EQ(con.WaitKey(), "7");
  // WaitKey passed over Ctrl-L and returned the "7", yet one frame was added although the screen
  // had not changed.
  EXPECT_EQ(window.Frames(), frames + 1);
}

TEST_F(Offscreen, ClosingTheWindowEndsTheWorkbench) {
  WindowPresenter window(WindowPresenter::Settings{});
  Console con(window);
  Session session{con, ChainState{0, 0}, TurtlePen{}};
  PushKeys("3");
  SDL_Event ctrlC = KeyEvent("c");
  ctrlC.key.keysym.mod = KMOD_LCTRL;
  SDL_PushEvent(&ctrlC);
  EXPECT_THROW(RunWorkbench(session, Program::Qorvex), WindowClosed);
  // The mode went from 0 to 3, which shows that the "3" was handled before Ctrl-C closed the
  // window.
  EXPECT_EQ(session.chain.videoMode, 3);
}

// A plain TEST, because the fixture's SetUp would set the video driver that this case needs to be
// absent.
TEST(WindowErrors, NoDisplayIsOneClearLine) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    WindowPresenter window(WindowPresenter::Settings{});
    FAIL() << "opened a window without a display";
  } catch (const WindowError& e) {
    EXPECT_STREQ(e.what(), "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
  }
  // With a driver named again the display check passes, and the constructor gets as far as looking
  // for the fonts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowPresenter::Settings noFonts;
  noFonts.fontDir = "/nonexistent";
  try {
    WindowPresenter window(noFonts);
    FAIL() << "opened a window without fonts";
  } catch (const WindowError& e) {
    EXPECT_NE(std::string(e.what()).find("console-data"), std::string::npos) << e.what();
  }
}

}  // namespace
