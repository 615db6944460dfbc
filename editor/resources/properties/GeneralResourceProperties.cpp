/*
 * Ties the shared file record to the folder for other resources; streaming and the export path
 * come from the base class.
 */
#include "GeneralResourceProperties.h"

#include "QEVFixedNames.h"

namespace qev
{

void GeneralResourceProperties::ReadFromStream(int version)
{
    ReadFileFields(WORKSPACE_OTHER_RESOURCES_FOLDER, version, 2);
}

void GeneralResourceProperties::WriteToStream()
{
    WriteFileFields(WORKSPACE_OTHER_RESOURCES_FOLDER);
}

Qo_String GeneralResourceProperties::GetExportFileName() const
{
    return StoredName(WORKSPACE_OTHER_RESOURCES_FOLDER, false);
}

} // namespace qev
