#pragma once

#include <cstdint>

// One row of a dispatch by source type: the pixel types it answers to and the type (usually a kernel) the
// dispatch hands on for them.
template <class TEntry, uint32_t... kTypes>
struct Pexl_SourceCase {
    using Entry = TEntry;

    static constexpr bool Matches(uint32_t type) { return ((type == kTypes) || ...); }
};

// A dispatch by source type over Pexl_SourceCase rows: the blit operations of a family name the kernels
// each source type is drawn by as one list instead of a switch of their own. Include from renderer sources
// only.
template <class... TCases>
struct Pexl_SourceCases {
    // Calls visit.template operator()<Entry>() for the first row that names the type; a type no row names
    // calls nothing.
    template <class TVisit>
    static void Visit(uint32_t type, TVisit&& visit)
    {
        (void)((TCases::Matches(type) && (visit.template operator()<typename TCases::Entry>(), true)) || ...);
    }
};
