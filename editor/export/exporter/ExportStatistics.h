#ifndef EXPORTSTATISTICS_H
#define EXPORTSTATISTICS_H

#include "Qo_String.h"
#include "Qo_Types.h"
#include "ShellFinder.h"

namespace qev
{

// Where an export notes the size of each file it wrote, against the limit
// of the target's memory: the interface's statistics window, registered
// under DIALOG_ID, is the one there is. Without it the export notes nothing.
class ExportStatistics
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 864;

    using Finder_t = ShellFinder<ExportStatistics>::Finder_t;
    static ExportStatistics* Find() { return ShellFinder<ExportStatistics>::Find(); }
    static void SetFinder(Finder_t finder) { ShellFinder<ExportStatistics>::Set(std::move(finder)); }

    virtual ~ExportStatistics() = default;

    // Empty again, for the next export.
    virtual void Reset() = 0;
    virtual void SetLimit(Qo_UInt32 uiLimit) = 0;
    // One written file of the category and its size.
    virtual void AddEntry(int iCategory, const Qo_String& name, Qo_UInt32 uiSize) = 0;
};

} // namespace qev

#endif
