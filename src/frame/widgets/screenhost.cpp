/*
 * Keeps one process-wide pointer to the screen host, null until set.
 */
#include "frame/widgets/screenhost.h"

namespace frame {

namespace {
ScreenHost *g_host = nullptr;
}

ScreenHost *screenHost() { return g_host; }
void setScreenHost(ScreenHost *host) { g_host = host; }

}  // namespace frame
