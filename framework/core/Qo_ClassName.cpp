/*
 * Decodes the compiler's encoded type name with the C++ ABI's demangler.
 */
#include "Qo_ClassName.h"

#include <cxxabi.h>

#include <cstdlib>

Qo_String Qo_GetClassName(const std::type_info& type)
{
    const char* pEncoded = type.name();
    int status = 0;
    char* pDecoded = abi::__cxa_demangle(pEncoded, nullptr, nullptr, &status);
    const Qo_String name(status == 0 && pDecoded != nullptr ? pDecoded : pEncoded);
    // The demangler allocates its result with malloc; free also accepts the null of a failed
    // decoding.
    std::free(pDecoded);
    return name;
}
