/*
 * Maps object IDs on demand: MapResourceID looks in its table first, and only a miss adds an ID to
 * the open project.
 */
#include "ResourceObjectImporter.h"

#include "ObjectIDManager.h"
#include "Workspace.h"

namespace qev
{

ResourceObjectImporter::ResourceObjectImporter() = default;

ResourceObjectImporter::~ResourceObjectImporter() = default;

void ResourceObjectImporter::PrepareResourcesFromFile(const Qo_String&, const Qo_String&)
{
}

Qo_Int32 ResourceObjectImporter::MapResourceID(Qo_Int32 sourceID)
{
    if (sourceID <= 0)
        return sourceID;
    const auto found = m_Map.find(sourceID);
    if (found != m_Map.end())
        return found->second;
    ObjectIDManager& objects = *OpenWorkspace().GetObjectIDM();
    Qo_String name;
    // The counter lives on between calls: with OBJ_MAP_1 taken, the first ID is OBJ_MAP_2 and the
    // next search starts at 3.
    do
        name = "OBJ_MAP_" + Qo_String(m_uiNextNumber++);
    while (objects.HasName(name));
    const Qo_Int32 newID = objects.AddObjectID(name, true);
    m_Map.emplace(sourceID, newID);
    return newID;
}

} // namespace qev
