// SDL wakes its event wait by an X event sent to the window; one sent while
// the window is being closed fails with BadWindow, which Xlib's default
// error handler would turn into exit(1). That error is harmless and
// ignored; every other error goes to the handler that was there before.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler g_before = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_before != nullptr ? g_before(display, error) : 0;
}

}  // namespace

void IgnoreGoneWindowErrors() {
  const XErrorHandler before = XSetErrorHandler(OnXError);
  if (before != OnXError) g_before = before;
}
