// Every test runs headless: SDL's dummy video and audio drivers, chosen before any test starts SDL.
// Set here rather than through ctest, whose test properties carry only one variable per list here.

#include <cstdlib>

namespace {

const bool headless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

} // namespace
