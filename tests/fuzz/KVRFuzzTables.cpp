// The fuzzer's entries, generated from the method tables: the only place that names interfaces.

#include "KVRFuzzArgs.h"
#include "KVRWFXMethodTables.h"

namespace kvrfuzz {

const std::vector<InterfaceEntry>& InterfaceTables()
{
    static const std::vector<InterfaceEntry> tables{KVRWFX_METHOD_TABLES(KVRFUZZ_INTERFACE_)};
    return tables;
}

} // namespace kvrfuzz
