#pragma once

#include <cstdint>

// The choice of a source sampler (a Pexl_SourceSamplers.h sampler) by the source's pixel type, for the
// blits that take each source type through the same operation: For runs body.template operator()<TSampler>()
// with the first of TSamplers whose rules have the type, and is false, having run nothing, when none has.
template <class... TSamplers>
struct Pexl_SamplerSwitch {
    template <class TBody>
    static bool For([[maybe_unused]] uint32_t type, [[maybe_unused]] const TBody& body)
    {
        return ((TSamplers::Rules::kPixelType == type ? (body.template operator()<TSamplers>(), true) : false) || ...);
    }
};
