// Carries the shared precompiled header that every other target reuses.
