// The fuzzer's entries, generated from the method tables: the only place that names interfaces.

#include "KVRFuzzArgs.h"
#include "KVRWFXMethodTables.h"

#include <cctype>

namespace kvrfuzz {

const std::vector<InterfaceEntry>& InterfaceTables()
{
    static const std::vector<InterfaceEntry> tables = [] {
        std::vector<InterfaceEntry> t{KVRWFX_METHOD_TABLES(KVRFUZZ_INTERFACE_)};
        // "(int iType, KVRListValKVRISpecObject_var* iInputs)": the last word of each parameter; a
        // reference to an array, "int (&oTypes)[2]", is named by the word in its parentheses.
        for (auto& entry : t)
            for (auto& method : entry.methods) {
                std::string word;
                bool array = false;
                int extent = 0;
                int depth = 0;
                for (const char* c = method.params;; ++c) {
                    if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_') {
                        word += *c;
                    } else if (*c == '(') {
                        ++depth;
                        word.clear();
                    } else if (*c == ')' && depth > 1) {
                        --depth;
                    } else if (*c == '[') {
                        // "double oPlane[3]": an array the caller must supply, of that many entries.
                        array = true;
                        extent = 0;
                        while (*c && *c != ']') {
                            if (std::isdigit(static_cast<unsigned char>(*c)))
                                extent = 10 * extent + (*c - '0');
                            ++c;
                        }
                    } else if (*c == ',' || *c == ')' || *c == '\0') {
                        if (!word.empty()) {
                            method.paramNames.push_back(word);
                            method.paramArrays.push_back(array);
                            method.paramExtents.push_back(extent);
                        }
                        if (*c != ',') break;
                        word.clear();
                        array = false;
                        extent = 0;
                    } else {
                        word.clear();
                    }
                }
            }
        return t;
    }();
    return tables;
}

} // namespace kvrfuzz
