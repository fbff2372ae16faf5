// SDL2 loaded when the window is first asked for, not when qorvex starts:
// the SDL functions the window presenter calls (and the one Xlib function)
// are defined here and forward to the library opened with dlopen. A terminal session so never loads SDL
// and the fifty libraries behind it (X11, Wayland, sound servers), which
// would cost start-up time and memory. Without the library, SDL_Init fails
// with a message and nothing else is reached.
#include <SDL.h>

#include <dlfcn.h>

#ifdef KIRVANO_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {

// Tries the versioned runtime name first and the plain name second, and returns null when neither
// opens. The handle is never closed, so function pointers taken from it stay valid until the
// process ends.
void* Open(const char* name, const char* devName) {
  // RTLD_NOW makes a library with unresolved functions fail here, where the caller can still
  // react, and not in the middle of a later call. RTLD_LOCAL keeps its names out of the global
  // symbol scope.
  void* h = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) h = dlopen(devName, RTLD_NOW | RTLD_LOCAL);
  return h;
}

// Looks the name up through the library's own handle. A search of the global scope could find the
// forwarder of the same name defined below, which would then call itself without end.
void* Symbol(const char* name) {
  // The static is set once, by the first forwarder called, and a failed open is remembered too:
  // later lookups give null without another try.
  static void* const lib = Open("libSDL2-2.0.so.0", "libSDL2.so");
  return lib != nullptr ? dlsym(lib, name) : nullptr;
}

#ifdef KIRVANO_HAVE_X11
// The Xlib that SDL's X11 driver opened (dlopen hands back the same one).
void* XSymbol(const char* name) {
  static void* const lib = Open("libX11.so.6", "libX11.so");
  return lib != nullptr ? dlsym(lib, name) : nullptr;
}
#endif

}  // namespace

// Defines one forwarder. Its type comes from the SDL header through decltype, and its pointer is
// looked up once, at its first call. A null pointer, from a missing library or a missing function,
// gives the fallback.
#define KV_SDL(ret, fallback, name, params, args)                              \
  extern "C" ret SDLCALL name params {                                         \
    static const auto real = reinterpret_cast<decltype(&name)>(Symbol(#name)); \
    if (real == nullptr) return fallback;                                      \
    return real args;                                                          \
  }
// The same for functions without a result: when the pointer is null the call does nothing.
#define KV_SDL_VOID(name, params, args)                                        \
  extern "C" void SDLCALL name params {                                        \
    static const auto real = reinterpret_cast<decltype(&name)>(Symbol(#name)); \
    if (real != nullptr) real args;                                            \
  }

// Each fallback is a value the caller already handles as failure or as nothing there: -1 for
// SDL_Init, 0 for SDL_PollEvent, nullptr for SDL_CreateWindow. The text behind SDL_GetError thus
// becomes the reason in the presenter's WindowError.
KV_SDL(int, -1, SDL_Init, (Uint32 flags), (flags))
KV_SDL(int, -1, SDL_InitSubSystem, (Uint32 flags), (flags))
KV_SDL_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
KV_SDL_VOID(SDL_Quit, (void), ())
KV_SDL(const char*, "the SDL2 library (libSDL2-2.0.so.0) could not be loaded", SDL_GetError, (void), ())
KV_SDL(SDL_bool, SDL_FALSE, SDL_SetHint, (const char* name, const char* value), (name, value))
KV_SDL(Uint32, 0, SDL_GetTicks, (void), ())
KV_SDL(const char*, nullptr, SDL_GetCurrentVideoDriver, (void), ())

KV_SDL(SDL_Window*, nullptr, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
       (title, x, y, w, h, flags))
KV_SDL_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
KV_SDL(Uint32, 0, SDL_GetWindowFlags, (SDL_Window * window), (window))
KV_SDL_VOID(SDL_SetWindowTitle, (SDL_Window * window, const char* title), (window, title))
KV_SDL_VOID(SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h), (window, w, h))
KV_SDL(int, -1, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
KV_SDL(SDL_Surface*, nullptr, SDL_GetWindowSurface, (SDL_Window * window), (window))
KV_SDL(int, -1, SDL_UpdateWindowSurface, (SDL_Window * window), (window))
KV_SDL(int, -1, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect* rects, int count),
       (window, rects, count))

KV_SDL(int, -1, SDL_LockSurface, (SDL_Surface * surface), (surface))
KV_SDL_VOID(SDL_UnlockSurface, (SDL_Surface * surface), (surface))
KV_SDL(Uint32, 0, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b), (format, r, g, b))
KV_SDL(int, -1, SDL_ConvertPixels,
       (int width, int height, Uint32 srcFormat, const void* src, int srcPitch, Uint32 dstFormat, void* dst,
        int dstPitch),
       (width, height, srcFormat, src, srcPitch, dstFormat, dst, dstPitch))

KV_SDL(int, 0, SDL_PollEvent, (SDL_Event * event), (event))
KV_SDL(int, 0, SDL_WaitEvent, (SDL_Event * event), (event))
KV_SDL(int, 0, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))
KV_SDL(int, -1, SDL_PushEvent, (SDL_Event * event), (event))
KV_SDL_VOID(SDL_PumpEvents, (void), ())
KV_SDL_VOID(SDL_StopTextInput, (void), ())
KV_SDL(const char*, "", SDL_GetKeyName, (SDL_Keycode key), (key))

KV_SDL(SDL_AudioDeviceID, 0, SDL_OpenAudioDevice,
       (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int allowedChanges),
       (device, iscapture, desired, obtained, allowedChanges))
KV_SDL_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
KV_SDL_VOID(SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause), (dev, pause))
KV_SDL(int, -1, SDL_QueueAudio, (SDL_AudioDeviceID dev, const void* data, Uint32 len), (dev, data, len))
KV_SDL_VOID(SDL_ClearQueuedAudio, (SDL_AudioDeviceID dev), (dev))

#ifdef KIRVANO_HAVE_X11
extern "C" XErrorHandler XSetErrorHandler(XErrorHandler handler) {
  // Xlib keeps one error handler for the whole process, so a handler set through this copy also
  // receives the errors of the connection SDL opens.
  static const auto real = reinterpret_cast<decltype(&XSetErrorHandler)>(XSymbol("XSetErrorHandler"));
  // Xlib returns the handler that was set before; without the library nothing is installed and the
  // result is null.
  return real != nullptr ? real(handler) : nullptr;
}
#endif
