// The shared helpers' Qt code (the paint watcher's) is generated and
// compiled here once for every page benchmark.
#include "bantu_bench.h"
