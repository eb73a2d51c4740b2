#include "utils/nilai.h"
