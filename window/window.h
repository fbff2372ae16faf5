// The window presenter: shows the screen model as the PC showed it, pixel
// for pixel, in a window of its own (SDL2), and reads the keyboard there.
//
// The picture is the rasteriser's (raster/raster.h), drawn at the 4:3 shape
// of a monitor as large as the window allows, each pixel a sharp block
// (nearest neighbour), black bars around it. Blinking text and the text
// cursor blink; the bell beeps (or, without sound, the picture flashes).
//
// While nothing blinks the presenter sleeps in SDL's event wait until an
// event comes; a key that changes nothing draws nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/presenter.h"
#include "raster/psf.h"
#include "raster/raster.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_PixelFormat;

// The window cannot be opened: no display, no SDL video, no console fonts.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The user closed the window (or pressed Ctrl-C in it), or a signal ended
// the workbench: it ends.
struct WindowClosed {};
// The signal (SIGINT, SIGTERM, SIGHUP) that closed the window, or 0.
int WindowEndSignal();

// Where the 4:3 picture stands in a window of `width` x `height` pixels.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};
PictureRect FitFourByThree(int width, int height);

// The whole window as RGB: `picture` scaled by nearest neighbour into the
// 4:3 rectangle, black around it.
Image WindowImage(const Image& picture, int width, int height);

// Half a blink: text and cursor change every 16 frames of the PC's 70 Hz
// display, about twice a second.
inline constexpr int kBlinkHalfPeriodMs = 229;

// The window's title: the program and the title bar of the screen in view
// (its first row's text, when that is a title bar).
std::string WindowTitle(const Screen& screen);

class WindowPresenter : public Presenter {
 public:
  struct Settings {
    int width = 960;  // the window's first size (4:3)
    int height = 720;
    std::string fontDir = kConsoleFontDir;
    bool blink = true;  // false: blinking text and the cursor show steadily
  };
  // Opens the window. Throws WindowError with a one-line reason.
  explicit WindowPresenter(const Settings& settings);
  ~WindowPresenter() override;
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Draws the screen when it changed; with Wait::Yes sleeps until a key
  // comes (waking only to blink). Throws WindowClosed when the window is
  // closed.
  std::string ReadKey(const Screen& screen, Wait wait) override;
  void Present(const Screen& screen) override;

  // Rasterises and draws the whole picture again at the next update
  // (Ctrl-L), changed or not.
  void Redraw() override {
    for (Picture& p : pictures_) p.screen = nullptr;
    stale_ = true;
  }

  // The window's pixels as they are now (for tests).
  Image Pixels() const;
  // How often the event wait returned, and how many frames were drawn (a
  // frame redraws only the rows that changed).
  uint64_t Wakeups() const { return wakeups_; }
  uint64_t Frames() const { return frames_; }

 private:
  // The rasterised screen in the window's pixel format, for one blink phase.
  struct Picture {
    const Screen* screen = nullptr;
    uint64_t generation = 0;
    bool blinkOn = false, cursorOn = false, flash = false;
    uint32_t format = 0;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
  };
  const Picture& PictureFor(const Screen& screen, const Cp437Font& font, BlinkPhase phase, bool flash,
                            const SDL_PixelFormat* format);
  void Draw(const Screen& screen, bool force);
  bool Blinks(const Screen& screen) const;
  void Bell();
  void StopSoundWhenDone(uint32_t now);
  void HandleWindowEvent(const void* event);

  SDL_Window* window_ = nullptr;
  bool blink_ = true;
  std::array<std::optional<Cp437Font>, 3> fonts_;  // text, EGA, CGA
  uint32_t audio_ = 0;                             // SDL audio device, 0 when closed
  bool audioWorks_ = true;
  uint32_t soundEnds_ = 0;
  uint32_t flashEnds_ = 0;

  // What the window shows now.
  const Screen* lastScreen_ = nullptr;
  uint64_t lastGeneration_ = 0;
  int lastBells_ = 0;
  BlinkPhase lastPhase_{};
  bool lastFlash_ = false;
  bool stale_ = true;                // resized or exposed: draw again
  std::array<Picture, 2> pictures_;  // the last two, so a blink renders nothing
  int nextPicture_ = 0;
  std::vector<uint32_t> shown_;  // the picture now in the window, window format
  SDL_Surface* shownSurface_ = nullptr;
  int shownWidth_ = 0, shownHeight_ = 0, shownPictureWidth_ = 0;
  std::string title_;

  std::vector<std::string> pending_;  // keystrokes read but not yet taken
  uint64_t wakeups_ = 0;
  uint64_t frames_ = 0;
};
