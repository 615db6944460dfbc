#ifndef EXPORTEDIDNUMBER_H
#define EXPORTEDIDNUMBER_H

#include "IDManagerKind_t.h"

#include <cstdint>

namespace qev
{

class IDManager;

// The number under which the export writes an ID. The player numbers each
// kind's project resources densely from 1, in ascending ID order, as the
// exported lists and ID headers hold them; the editor's project IDs lie above
// the kind's user start tag and keep the gaps of deleted IDs. So a project ID
// loses the tag and the unused numbers below it; every other ID (the
// framework's standard resources, the dummy ID 0 and the reserved numbers up
// to the tag) is the player's own number and stays.
class ExportedIDNumber
{
public:
    static int32_t Of(IDManager& manager, int32_t id);
    // Through the open project's manager of the kind.
    static int32_t Of(IDManagerKind_t kind, int32_t id);
};

} // namespace qev

#endif
