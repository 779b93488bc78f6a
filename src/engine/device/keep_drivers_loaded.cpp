#ifdef __SANITIZE_ADDRESS__

// A GL driver keeps a few allocations in its globals. Once it is unloaded the leak checker takes those for
// leaks, with no module name left to suppress them by; so under the sanitizer nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }

#endif
