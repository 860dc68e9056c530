/// What the leak check needs in order to live with a graphics driver in the process.
#ifdef __SANITIZE_ADDRESS__

/// Keeps the driver loaded. Once it is gone, what its static variables held would count as leaked.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// The driver's thread-local variables are on the heap. When they happen to lie 16 bytes into a page, GCC
/// 12's sanitizer takes the bytes before them for their bounds, and its leak check crashes at exit. Told not
/// to track them, it scans them as it does all that the dynamic linker allocates.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}

#endif
