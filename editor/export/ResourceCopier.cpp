#include "ResourceCopier.h"

ResourceCopier::ResourceCopier(Qo_Int32 iKind, const char* pName) : m_iKind(iKind), m_Name(pName) {}

ResourceCopier::~ResourceCopier() = default;

void ResourceCopier::Copy(ResourceExporter& /*exporter*/, const Qo_String& /*kindFolder*/)
{
    // The converters' table and the copy of the used files come here.
}
