#pragma once

namespace shared {

// Under AddressSanitizer, keeps the OpenGL drivers the process has loaded
// (Mesa's "<name>_dri.so") in memory to its end. Mesa unloads its driver as
// the application closes its display, before the leak check at exit, and
// what the driver keeps for its own use to the end (240 bytes of its
// software driver) is then referenced from memory no longer mapped: the
// check would report it as a leak, and could not even name the driver in
// its stack, nor a suppression match it. Kept loaded, the driver's data
// still reference those blocks, as they did all along. Call at quit, before
// the application object ends; without the sanitizer it does nothing.
void keepGraphicsDriversForTheLeakCheck();

} // namespace shared
