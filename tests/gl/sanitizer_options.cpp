// The sanitizer defaults of the OpenGL test program (built into the sanitizer build only).
//
// Mesa's software rasteriser loads libLLVM with dlopen, so libLLVM's thread-locals live
// in a block glibc takes from malloc. The sanitizer runtime of GCC 12 and 13 (LLVM up to
// 16) watches __tls_get_addr, and when such a block happens to start 16 bytes into a
// page it reads the allocator's chunk header in front of it as a glibc 2.19 TLS header
// and keeps a made-up address range. At exit the leak checker scans that range and dies
// on signal 11, after every test has passed. Where the block lands depends on every
// allocation before it (the working directory, the font found, the driver's threads),
// so the crash comes and goes. With the interceptor off the leak checker still sees
// those blocks, which since glibc 2.25 are ordinary heap blocks, and still reports our
// leaks. ASAN_OPTIONS given at run time still override this.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
