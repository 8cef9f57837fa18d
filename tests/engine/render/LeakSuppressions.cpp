// Allocations the system GL and SDL libraries keep for the life of the process (the GL dispatcher's
// per-thread tables, SDL's records of a closed window), which the leak checker would otherwise
// report at exit. Our own code is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLdispatch.so\n"
           "leak:libSDL2-2.0.so\n";
}
