// Linked into every sanitized program, so that the leak check reports our leaks and not the system libraries'.

extern "C" {

// The graphics driver keeps memory in its globals. Were it unloaded, that would look lost, and by nobody in particular.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
