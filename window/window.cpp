/*
 * Shows a Screen in an SDL window and turns the window's events into keystrokes. ReadKey is the
 * main loop: it draws, empties SDL's queue through HandleWindowEvent and then sleeps until an
 * event or the next timed change. Draw compares the screen's address and generation, the blink
 * phase and the flash with the last frame, gets pixels from the two-slot cache in PictureFor and
 * writes just the rows that differ from shown_. Events and Redraw set stale_, which forces a full
 * frame, and Draw clears it. A closed window and a caught signal both leave ReadKey as a thrown
 * WindowClosed.
 */
#include "window/window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "window/window_keys.h"

#ifdef KIRVANO_HAVE_X11
void IgnoreGoneWindowErrors();  // window_x11.cpp
#endif

namespace {

// The PC speaker's beep: a square wave of about 800 Hz for 0.2 s.
constexpr int kBeepHz = 800;
constexpr int kBeepMs = 200;
constexpr int kSampleRate = 22050;
// The sound device stays open this long after a beep, for the next one.
constexpr int kSoundKeptMs = 1000;
constexpr int kFlashMs = 100;

// The signal that ended the workbench, so it can end the process as that
// signal would have; the handler only notes it and posts a quit event.
volatile sig_atomic_t g_endSignal = 0;

// The signal number is stored before the event is posted, so whoever catches the resulting
// WindowClosed can already read it through WindowEndSignal. The event is also what wakes a ReadKey
// asleep in SDL's wait.
void OnEndSignal(int signo) {
  g_endSignal = signo;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// Runs as one of the last steps of the constructor, when SDL is up and can take the quit event
// that the handler posts.
void CatchEndSignals() {
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    sigaction(signo, nullptr, &now);
    if (now.sa_handler == SIG_IGN) continue;  // nohup stays nohup
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(signo, &sa, nullptr);
  }
}

// Resets just the signals that still have our handler: ignored ones, and ones given another
// handler since, are left as they are.
void DefaultEndSignals() {
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    sigaction(signo, nullptr, &now);
    if (now.sa_handler == OnEndSignal) std::signal(signo, SIG_DFL);
  }
}

// The index into fonts_, whose order is text, EGA, CGA; the constructor fills the array and Draw
// reads it through this same mapping.
int ModeIndex(ScreenMode mode) { return mode == ScreenMode::Ega ? 1 : mode == ScreenMode::Cga ? 2 : 0; }

// A variable that is present but empty counts as not set.
bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v != nullptr && *v != '\0';
}

// For each target column (or row), the source column it shows.
std::vector<int> NearestMap(int target, int source) {
  // A negative target gives an empty map, and the loop then does not run, so there is no division
  // by zero.
  std::vector<int> map(static_cast<size_t>(std::max(target, 0)));
  for (int t = 0; t < target; ++t)
    map[static_cast<size_t>(t)] = static_cast<int>(static_cast<int64_t>(t) * source / target);
  // With 4 target and 2 source pixels the map is 0, 0, 1, 1. The division rounds down, so the last
  // entry, (target - 1) * source / target, stays below source.
  return map;
}

// Ticks of SDL's millisecond clock from `now` to `then` (0 once passed).
uint32_t Until(uint32_t now, uint32_t then) {
  // The signed difference survives the wrap of the 32-bit clock: from 0xFFFFFFF0 to 0x00000010 it
  // is 32. It holds for times less than 2^31 ms apart.
  const int32_t d = static_cast<int32_t>(then - now);
  return d > 0 ? static_cast<uint32_t>(d) : 0;
}

}  // namespace

PictureRect FitFourByThree(int width, int height) {
  PictureRect r;
  // An empty window gives an empty rectangle, on which the scaling loops do nothing.
  if (width <= 0 || height <= 0) return r;
  // Cross-multiplied to compare the shapes without fractions. A 1920 x 1080 window is wider than
  // 4:3 (5760 >= 4320), so the height decides: the picture is 1440 x 1080 with x = 240. A 600 x
  // 800 window is narrower, so the width decides: 600 x 450 with y = 175.
  if (static_cast<int64_t>(width) * 3 >= static_cast<int64_t>(height) * 4) {
    r.height = height;
    r.width = std::max(1, height * 4 / 3);
  } else {
    r.width = width;
    // A window 1 pixel wide would round down to height 0; at least one row is kept.
    r.height = std::max(1, width * 3 / 4);
  }
  r.x = (width - r.width) / 2;
  r.y = (height - r.height) / 2;
  return r;
}

Image WindowImage(const Image& picture, int width, int height) {
  Image out;
  out.width = std::max(width, 0);
  out.height = std::max(height, 0);
  // Zero bytes are black, so the bars are done here and the loop fills in the picture alone.
  out.rgb.assign(static_cast<size_t>(out.width) * out.height * 3, 0);
  const PictureRect r = FitFourByThree(out.width, out.height);
  // An empty picture leaves the window black; going on would index into an empty rgb.
  if (picture.width <= 0 || picture.height <= 0) return out;
  const std::vector<int> xs = NearestMap(r.width, picture.width), ys = NearestMap(r.height, picture.height);
  for (int y = 0; y < r.height; ++y) {
    const uint8_t* from = &picture.rgb[static_cast<size_t>(ys[static_cast<size_t>(y)]) * picture.width * 3];
    uint8_t* to = &out.rgb[(static_cast<size_t>(r.y + y) * out.width + r.x) * 3];
    for (int x = 0; x < r.width; ++x) std::memcpy(to + 3 * x, from + 3 * xs[static_cast<size_t>(x)], 3);
  }
  return out;
}

std::string WindowTitle(const Screen& screen) {
  // The title bar: the first of rows 1 and 2 that holds text, without its
  // rules of double lines and its blanks.
  const auto frame = [](char ch) { return ch == ' ' || ch == '\xCD'; };
  // The first row with any text decides. If that text is not plain, the bare program name is used
  // and row 2 is not tried.
  for (int row = 1; row <= 2; ++row) {
    std::string text;
    for (int c = 1; c <= screen.cols; ++c) text += static_cast<char>(screen.At(row, c).ch);
    while (!text.empty() && frame(text.back())) text.pop_back();
    size_t first = 0;
    while (first < text.size() && frame(text[first])) ++first;
    // Only the two ends are trimmed; blanks and double lines inside the text stay.
    text.erase(0, first);
    if (text.empty()) continue;
    // Requires three or more characters, all printable ASCII, since the cells hold bytes of the
    // PC's character set and a window title is UTF-8. The casts keep bytes from 128 up from
    // comparing as negative numbers.
    const bool plain = text.size() >= 3 && std::all_of(text.begin(), text.end(), [](char ch) {
                         return static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) < 127;
                       });
    return plain ? "Kirvano - " + text : "Kirvano";
  }
  return "Kirvano";
}

WindowPresenter::WindowPresenter(const Settings& settings) : blink_(settings.blink) {
  // Any one of the three is enough: SDL_VIDEODRIVER can name a driver that needs no display
  // server.
  if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    throw WindowError("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
  // The fonts of all modes are loaded before SDL starts, so a missing font throws with nothing to
  // undo and Draw can dereference fonts_ without a check.
  for (ScreenMode mode : {ScreenMode::Text, ScreenMode::Ega, ScreenMode::Cga}) {
    std::string error;
    auto& font = fonts_[static_cast<size_t>(ModeIndex(mode))];
    font = LoadCp437Font(FontHeightFor(mode), error, settings.fontDir);
    if (!font) throw WindowError(error + " (the PC's console fonts come with the Debian package console-data)");
  }
  // The keyboard is read as keys, not as text: no input method in between.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "0");
  // SDL would otherwise put its own handlers on SIGINT and SIGTERM. Like the other hints it must
  // be set before SDL_Init to count.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The picture is drawn here, pixel by pixel: the window's own frame
  // buffer shows it without a 3D renderer (and its threads) in between.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  g_endSignal = 0;
#ifdef KIRVANO_HAVE_X11
  // Before SDL opens the display: SDL keeps the handler it finds and puts
  // it back when it closes the display, which is when a late BadWindow
  // from its wake-up event is read.
  IgnoreGoneWindowErrors();
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  window_ = SDL_CreateWindow("Kirvano", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    // Copied before SDL_Quit, which may discard the error text. The destructor does not run when a
    // constructor throws, so SDL is shut down here by hand.
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw WindowError("cannot open a window: " + why);
  }
  CatchEndSignals();
  SDL_SetWindowMinimumSize(window_, 160, 120);
  SDL_StopTextInput();
  title_ = "Kirvano";
}

int WindowEndSignal() { return g_endSignal; }

WindowPresenter::~WindowPresenter() {
  // Comes first, so that a signal arriving during the shutdown no longer posts an event into an
  // SDL that is closing.
  DefaultEndSignals();
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Decides whether time alone changes the picture. Draw uses it to pick the phase and ReadKey to
// limit its sleep, so both must ask the same question. The cells are scanned for the blink bit
// (16) of fg only when the cursor is hidden.
bool WindowPresenter::Blinks(const Screen& screen) const {
  if (!blink_ || screen.HasPixels()) return false;
  if (screen.cursorVisible) return true;
  for (int r = 1; r <= screen.rows; ++r)
    for (int c = 1; c <= screen.cols; ++c)
      if (screen.At(r, c).fg & 16) return true;
  return false;
}

// Beeps if a sound device is open or can be opened, and otherwise sets the end of a flash, which
// Draw then sees in the same call.
void WindowPresenter::Bell() {
  const uint32_t now = SDL_GetTicks();
  if (audioWorks_ && audio_ == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      // Gives back the subsystem reference just taken; on success StopSoundWhenDone does it.
      if (audio_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (audio_ == 0) audioWorks_ = false;  // no sound here: flash from now on
  }
  if (audio_ != 0) {
    // 22050 * 200 / 1000 = 4410 samples. Half a wave is 22050 / 800 / 2 = 13 samples in whole
    // numbers, so a full wave takes 26 samples, about 848 Hz.
    std::vector<int16_t> wave(static_cast<size_t>(kSampleRate * kBeepMs / 1000));
    const int half = kSampleRate / kBeepHz / 2;
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = (static_cast<int>(i) / half) % 2 ? -6000 : 6000;
    // A new beep replaces what is left of the last one; without this, quick bells would queue up
    // and play on long after their cause.
    SDL_ClearQueuedAudio(audio_);
    SDL_QueueAudio(audio_, wave.data(), static_cast<uint32_t>(wave.size() * sizeof(int16_t)));
    // SDL opens a device paused, so it must be started before anything is heard.
    SDL_PauseAudioDevice(audio_, 0);
    soundEnds_ = now + kBeepMs + kSoundKeptMs;
    return;
  }
  flashEnds_ = now + kFlashMs;
}

// Draw calls this each time, and ReadKey limits its sleep so that a Draw follows soon after
// soundEnds_. Closing the device also lets ReadKey sleep without a limit again.
void WindowPresenter::StopSoundWhenDone(uint32_t now) {
  if (audio_ == 0 || Until(now, soundEnds_) > 0) return;
  SDL_CloseAudioDevice(audio_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_ = 0;
}

// Returns the cached pixels if all that shapes them matches, and renders into the slot not used
// last otherwise. The reference is good until that slot is filled again. Redraw clears the screen
// pointers, so that neither slot can match.
const WindowPresenter::Picture& WindowPresenter::PictureFor(const Screen& screen, const Cp437Font& font,
                                                            BlinkPhase phase, bool flash,
                                                            const SDL_PixelFormat* format) {
  for (const Picture& p : pictures_)
    if (p.screen == &screen && p.generation == screen.generation && p.blinkOn == phase.blinkOn &&
        p.cursorOn == phase.cursorOn && p.flash == flash && p.format == format->format)
      return p;
  // The other slot keeps the picture of the other blink phase.
  nextPicture_ = 1 - nextPicture_;
  Picture& p = pictures_[static_cast<size_t>(nextPicture_)];
  const Image image = RenderScreen(screen, font, phase);
  p.screen = &screen;
  p.generation = screen.generation;
  p.blinkOn = phase.blinkOn;
  p.cursorOn = phase.cursorOn;
  p.flash = flash;
  p.format = format->format;
  p.width = image.width;
  p.height = image.height;
  p.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    const uint8_t* c = &image.rgb[3 * i];
    // A flash is the picture in inverted colours: each channel becomes 255 minus itself.
    p.pixels[i] = flash ? SDL_MapRGB(format, static_cast<uint8_t>(255 - c[0]), static_cast<uint8_t>(255 - c[1]),
                                     static_cast<uint8_t>(255 - c[2]))
                        : SDL_MapRGB(format, c[0], c[1], c[2]);
  }
  return p;
}

void WindowPresenter::Draw(const Screen& screen, bool force) {
  const uint32_t now = SDL_GetTicks();
  // However many bells were added since the last frame, they give one beep. The count is taken
  // over even when it went down, as it may when another screen is shown.
  if (screen.bells > lastBells_) Bell();
  lastBells_ = screen.bells;
  StopSoundWhenDone(now);

  BlinkPhase phase;
  if (Blinks(screen)) {
    // The phase comes from the clock alone: at 300 ms, 300 / 229 = 1 is odd and blinking parts are
    // off; at 500 ms the quotient is 2 and they are on.
    const bool on = (now / kBlinkHalfPeriodMs) % 2 == 0;
    phase = BlinkPhase{on, on};
  }
  const bool flash = Until(now, flashEnds_) > 0;
  if (!force && !stale_ && &screen == lastScreen_ && screen.generation == lastGeneration_ &&
      phase.blinkOn == lastPhase_.blinkOn && phase.cursorOn == lastPhase_.cursorOn && flash == lastFlash_)
    return;

  const std::string title = WindowTitle(screen);
  if (title != title_) {
    SDL_SetWindowTitle(window_, title.c_str());
    title_ = title;
  }

  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Returns before the last-frame fields are updated, so the next Draw tries again.
  if (surface == nullptr) return;
  const Cp437Font& font = *fonts_[static_cast<size_t>(ModeIndex(screen.mode))];

  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool drawn = true;
  // The fast path stores each pixel as one uint32_t, so it needs a surface of 4 bytes per pixel;
  // other formats take the RGB route below.
  if (surface->format->BytesPerPixel == 4) {
    const Picture& picture = PictureFor(screen, font, phase, flash, surface->format);
    const std::vector<uint32_t>& native = picture.pixels;
    // Only the picture rows that changed since the last frame are drawn
    // again (a blink, a typed digit), unless the window itself changed.
    const bool whole = stale_ || surface != shownSurface_ || surface->w != shownWidth_ || surface->h != shownHeight_ ||
                       picture.width != shownPictureWidth_ || native.size() != shown_.size();
    // The range of picture rows to draw, ends included. If no row differs, top passes bottom and
    // the loop over the window rows ends at once.
    int top = 0, bottom = picture.height - 1;
    if (!whole) {
      const auto rowDiffers = [&](int y) {
        const size_t at = static_cast<size_t>(y) * picture.width;
        return !std::equal(native.begin() + static_cast<long>(at),
                           native.begin() + static_cast<long>(at + picture.width),
                           shown_.begin() + static_cast<long>(at));
      };
      while (top <= bottom && !rowDiffers(top)) ++top;
      while (bottom >= top && !rowDiffers(bottom)) --bottom;
    }
    const PictureRect r = FitFourByThree(surface->w, surface->h);
    const std::vector<int> xs = NearestMap(r.width, picture.width), ys = NearestMap(r.height, picture.height);
    const uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
    auto* base = static_cast<uint8_t*>(surface->pixels);
    // Starts as an empty range, so that lastRow >= firstRow holds only once a row was written.
    int firstRow = surface->h, lastRow = -1;  // window rows written
    for (int y = 0; y < surface->h && top <= bottom; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface->pitch);
      const int py = y - r.y;
      if (py < 0 || py >= r.height) {
        // The bars above and below never change with the picture, so they are painted with a whole
        // frame only.
        if (whole) std::fill(row, row + surface->w, black);
        continue;
      }
      const int source = ys[static_cast<size_t>(py)];
      // Works on picture rows, not window rows: with a 400-row picture shown 800 high, a change in
      // picture row 10 redraws window rows 20 and 21 of the picture area.
      if (source < top || source > bottom) continue;
      firstRow = std::min(firstRow, y);
      lastRow = y;
      // A row that repeats the one above is copied.
      if (py > 0 && source == ys[static_cast<size_t>(py - 1)]) {
        // The row above shows the same source row, so it was written earlier in this very loop;
        // the copy takes its side bars along.
        std::memcpy(row, base + static_cast<size_t>(y - 1) * surface->pitch, static_cast<size_t>(surface->w) * 4);
        continue;
      }
      std::fill(row, row + r.x, black);
      const uint32_t* from = &native[static_cast<size_t>(source) * picture.width];
      for (int x = 0; x < r.width; ++x) row[r.x + x] = from[xs[static_cast<size_t>(x)]];
      std::fill(row + r.x + r.width, row + surface->w, black);
    }
    // Kept as the base of the next row comparison, which is valid only while the surface and the
    // sizes noted here stay the same.
    shown_ = native;
    shownSurface_ = surface;
    shownWidth_ = surface->w;
    shownHeight_ = surface->h;
    shownPictureWidth_ = picture.width;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
      SDL_UpdateWindowSurface(window_);
    } else if (lastRow >= firstRow) {
      const SDL_Rect rows{0, firstRow, surface->w, lastRow - firstRow + 1};
      SDL_UpdateWindowSurfaceRects(window_, &rows, 1);
    } else {
      // Also reached when a smaller window skips the picture rows that changed.
      drawn = false;  // the picture is the same as before
    }
  } else {
    // Renders and scales the full window each time, without the cache or shown_, and lets SDL
    // convert the RGB bytes to the surface's format.
    Image picture = RenderScreen(screen, font, phase);
    if (flash)
      for (uint8_t& v : picture.rgb) v = static_cast<uint8_t>(255 - v);
    const Image whole = WindowImage(picture, surface->w, surface->h);
    SDL_ConvertPixels(whole.width, whole.height, SDL_PIXELFORMAT_RGB24, whole.rgb.data(), whole.width * 3,
                      surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }
  if (drawn) ++frames_;

  lastScreen_ = &screen;
  lastGeneration_ = screen.generation;
  lastPhase_ = phase;
  lastFlash_ = flash;
  stale_ = false;
}

void WindowPresenter::HandleWindowEvent(const void* data) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(data);
  switch (e.type) {
    case SDL_QUIT: throw WindowClosed{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw WindowClosed{};
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED) stale_ = true;
      return;
    case SDL_KEYDOWN: {
      const WindowKey key = TranslateWindowKey(e.key.keysym.sym, e.key.keysym.mod);
      if (key.kind == WindowKey::Kind::Quit) throw WindowClosed{};
      if (key.kind == WindowKey::Kind::FullScreen) {
        // Holding Alt+Enter sends repeated key events, which would flip the window back and forth.
        if (e.key.repeat) return;
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        stale_ = true;
      }
      if (key.kind == WindowKey::Kind::Keystroke) pending_.push_back(key.keystroke);
      return;
    }
    default: return;
  }
}

// Returns the next keystroke, or an empty string with Wait::No when none is there.
std::string WindowPresenter::ReadKey(const Screen& screen, Wait wait) {
  SDL_Event e;
  for (;;) {
    Draw(screen, false);
    while (pending_.empty() && SDL_PollEvent(&e)) HandleWindowEvent(&e);
    // Polling stops at the first keystroke, so later events stay in SDL's queue, in order, for the
    // next call.
    if (!pending_.empty()) {
      std::string key = std::move(pending_.front());
      pending_.erase(pending_.begin());
      return key;
    }
    Draw(screen, false);  // a resize or exposure may have come
    if (wait == Wait::No) return "";

    // Sleep until an event, or until the picture must change by itself.
    const uint32_t now = SDL_GetTicks();
    // UINT32_MAX stands for no deadline: with no blink, flash or open sound device, the wait lasts
    // until an event.
    uint32_t ms = UINT32_MAX;
    // The time left in this half period: at 300 ms it is 229 - 71 = 158, so the wake-up falls on
    // 458, where the phase changes.
    if (Blinks(screen)) ms = kBlinkHalfPeriodMs - now % kBlinkHalfPeriodMs;
    if (Until(now, flashEnds_) > 0) ms = std::min(ms, Until(now, flashEnds_));
    // One millisecond past the end, so that StopSoundWhenDone finds the time over at the next
    // Draw.
    if (audio_ != 0) ms = std::min(ms, Until(now, soundEnds_) + 1);
    const int got = ms == UINT32_MAX ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(ms));
    ++wakeups_;
    // After a timeout there is no event to handle; the loop goes round and Draw shows the new
    // phase.
    if (got) HandleWindowEvent(&e);
  }
}

void WindowPresenter::Present(const Screen& screen) {
  // Only gathers events into SDL's queue. Keys, a resize or a close wait there until ReadKey
  // handles them, so WindowClosed is not thrown from here.
  SDL_PumpEvents();
  Draw(screen, false);
}

Image WindowPresenter::Pixels() const {
  Image out;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Without a surface the result is the default Image.
  if (surface == nullptr) return out;
  out.width = surface->w;
  out.height = surface->h;
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  SDL_ConvertPixels(out.width, out.height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGB24, out.rgb.data(), out.width * 3);
  return out;
}
