// Stand-in for the client's destructor while the client's own source is not
// in the tree: every QObject class of the core shares one moc object, and
// that object refers to the client's vtable. The definition is weak, so the
// real one replaces it as soon as it is linked; delete this file then.
#include "services/api_klien.h"

__attribute__((weak)) ApiKlien::~ApiKlien() = default;
