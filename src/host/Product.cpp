/*
 * Returns the macro PIVOT_VERSION as the program's version text.
 */
#include "host/Product.h"

const char* host::productVersion() {
    return PIVOT_VERSION;
}
