#ifndef RESOURCEOBJECTIMPORTER_H
#define RESOURCEOBJECTIMPORTER_H

#include "ResourceImporter.h"

#include <map>

namespace qev
{

// The dialog import's object IDs: every positive source object ID gets an
// ID of its own, "OBJ_MAP_<n>", the same for every imported dialog that
// names it. There is no list to read.
class ResourceObjectImporter : public ResourceImporter
{
public:
    ResourceObjectImporter();
    ~ResourceObjectImporter() override;

    void PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& listFile) override;
    Qo_Int32 MapResourceID(Qo_Int32 sourceID) override;

private:
    std::map<Qo_Int32, Qo_Int32> m_Map;
    unsigned m_uiNextNumber = 1;
};

} // namespace qev

#endif
