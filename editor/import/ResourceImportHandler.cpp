/*
 * Keeps one importer per type code in a map that owns it, so the ID mappings an importer has
 * gathered last as long as the handler.
 */
#include "ResourceImportHandler.h"

#include "ResourceImporter.h"

namespace qev
{

ResourceImportHandler::ResourceImportHandler() = default;

ResourceImportHandler::~ResourceImportHandler() = default;

ResourceImporter* ResourceImportHandler::GetImporter(Qo_Int32 type)
{
    auto found = m_Importers.find(type);
    if (found == m_Importers.end())
        found = m_Importers.emplace(type, std::unique_ptr<ResourceImporter>(CreateResourceImporter(type))).first;
    return found->second.get();
}

bool ResourceImportHandler::HasNoErrors() const
{
    for (const auto& entry : m_Importers)
    {
        // GetImporter stores null for an unknown code, hence the null test.
        if (entry.second != nullptr && entry.second->HasError())
            return false;
    }
    return true;
}

} // namespace qev
