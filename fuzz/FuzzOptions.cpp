// AddressSanitizer's defaults for every fuzz target. Its quarantine of 256 MB makes each of a
// million small inputs land on fresh pages, which costs two thirds of the time; inputs live for one
// call, so a use after free shows within far less.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
