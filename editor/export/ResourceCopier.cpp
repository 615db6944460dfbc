#include "ResourceCopier.h"

ResourceCopier::ResourceCopier(Qo_Int32 iKind, const char* pName) : m_iKind(iKind), m_Name(pName) {}

ResourceCopier::~ResourceCopier() = default;

void ResourceCopier::Copy(ResourceExporter& /*exporter*/, const Qo_String& /*kindFolder*/)
{
    // The converters' table and the copy of the used files come here.
}

void ResourceCopier::RecordCopiedPath(const Qo_String& setName, Qo_Int32 iID, const Qo_String& exportPath)
{
    m_CopiedPaths[std::make_pair(setName, iID)] = exportPath;
}

const Qo_String* ResourceCopier::FindCopiedPath(const Qo_String& setName, Qo_Int32 iID) const
{
    auto it = m_CopiedPaths.find(std::make_pair(setName, iID));
    return it == m_CopiedPaths.end() ? nullptr : &it->second;
}
