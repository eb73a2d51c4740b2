#include "utils/nilai.h"

// Compiled here, so that linking the observable pulls in nothing else.
#include "moc_nilai.cpp"
