/*
 * Ties the shared file record to the sounds folder; streaming and the export path come from the
 * base class.
 */
#include "SoundResourceProperties.h"

#include "QEVFixedNames.h"

namespace qev
{

void SoundResourceProperties::ReadFromStream(int version)
{
    ReadFileFields(WORKSPACE_SOUNDS_FOLDER, version, 2);
}

void SoundResourceProperties::WriteToStream()
{
    WriteFileFields(WORKSPACE_SOUNDS_FOLDER);
}

Qo_String SoundResourceProperties::GetExportFileName() const
{
    return StoredName(WORKSPACE_SOUNDS_FOLDER, false);
}

} // namespace qev
