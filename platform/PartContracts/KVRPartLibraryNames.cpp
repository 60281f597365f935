/*
 * Defines the shared attribute name; the header's extern declaration gives this const external
 * linkage.
 */
#include "KVRPartLibraryNames.h"

const KVRUnicodeString MaFtrList("MaFtrList");
