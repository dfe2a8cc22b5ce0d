#pragma once

namespace dravo::sound {

class ISoundBackend;

// The audio library, loaded with the module of ours that holds it as it is
// first asked for (by the device probe, which runs beside the start, when it
// finds a device). Linked to the program, its libraries (SFML's audio,
// OpenAL, Vorbis, FLAC, Ogg and the system's sound libraries) would be loaded
// and relocated by every start before the login form, which plays nothing.
// Safe to call from any thread. Throws std::runtime_error with the loader's
// reason when the module cannot be loaded.
ISoundBackend &soundBackend();

} // namespace dravo::sound
