// Linked into every program that is built with sanitizers.

// Mesa's driver keeps memory in its globals. If it were unloaded that would look leaked, and by no one with a name.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

// ASan guesses the size of a loaded library's thread-local block from its address. When it guesses wrong, the search
// for leaks crashes. The fuzzer has a longer list of its own.
extern "C" [[gnu::weak]] const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
