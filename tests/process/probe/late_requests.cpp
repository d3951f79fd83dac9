// Linked into late_probe, this takes the place of the X library's own function. A request then
// reaches the server only when its connection next waits for the server or is closed, which is as
// late as a busy server may come to it.

#include <X11/Xlib.h>

int XFlush(Display* /*display*/) {
    return 1;
}
