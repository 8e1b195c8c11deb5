// Linked into every sanitized program, so that the leak check reports our leaks and not the system libraries'.

extern "C" {

// The graphics driver keeps memory in its globals. Were it unloaded, that would look lost, and by nobody in particular.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The graphics driver keeps thread-local data in a library that it loads itself. This compiler's runtime misreads where
// that data lies on this C library, and the leak check's scan of it then crashes in its own thread. Leaving such data
// out of the bookkeeping costs nothing: the driver's memory is not ours to check.
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
