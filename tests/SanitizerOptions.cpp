// The sanitizers' settings for every test program, however it is started
// (ctest, or the program by hand); settings in ASAN_OPTIONS, UBSAN_OPTIONS
// and LSAN_OPTIONS still take precedence.

extern "C" {

// Stop at the first fault, with the stack that led to it.
const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Leaks of the libraries underneath only (tests/lsan.supp); never our code.
const char* __lsan_default_options()
{
    return "suppressions=" KESTROVA_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}

}
