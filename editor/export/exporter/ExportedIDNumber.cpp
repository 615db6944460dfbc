/*
 * Maps one ID to its exported number: with tag 100, ID 105 and two unused numbers below it, 105 -
 * 100 - 2 = 3.
 */
#include "ExportedIDNumber.h"

#include "IDManager.h"
#include "Workspace.h"

namespace qev
{

int32_t ExportedIDNumber::Of(IDManager& manager, int32_t id)
{
    const int tag = manager.GetUserStartTagID();
    if (id <= tag)
        return id;
    return id - tag - manager.GetNumberOfUnusedIDsBelow(id);
}

int32_t ExportedIDNumber::Of(IDManagerKind_t kind, int32_t id)
{
    return Of(*Workspace::GetOpenWorkspace()->GetIDManager(kind), id);
}

} // namespace qev
