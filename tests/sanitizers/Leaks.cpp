// Linked into every program that is built with the address sanitizer.

/// libsndfile keeps the Vorbis decoder of a file that it fails to open, and SDL leaves D-Bus running on purpose.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
    return "leak:libvorbis.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
    return "print_suppressions=0";
}

/// Libraries stay loaded: once Mesa's driver is gone, what its globals held looks like a leak of nobody's.
extern "C" int dlclose(void*) {
    return 0;
}
