// What every program of the address sanitizer's build tells the sanitizer before it reads its options from the
// environment, so that the game, the bake and the tests all run alike however they are started.
#ifdef __has_feature
#if __has_feature(address_sanitizer)

// The software GL driver, unloaded with the last context, keeps a few allocations of its own for good. By the time the
// leaks are looked for at exit, no module is left to name them by.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

// A suppressed leak is no news, and a list of them would fill the error stream that tests read.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
#endif
