// Linked into every program that is built with the address sanitizer.

/// libsndfile does not free the Vorbis decoder of a file that it fails to open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbis.so\n";
}

/// Libraries stay loaded: once Mesa's driver is gone, what its globals held looks like a leak of nobody's.
extern "C" int dlclose(void*) {
    return 0;
}
