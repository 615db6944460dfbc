#include "ImportStreamReaderXML.h"

#include "DialogImporter.h"
#include "ImportResourceType.h"
#include "ResourceImportHandler.h"
#include "ResourceImporter.h"

namespace qev
{

ImportStreamReaderXML::ImportStreamReaderXML() = default;

ImportStreamReaderXML::~ImportStreamReaderXML() = default;

int32_t ImportStreamReaderXML::ReadMapped(const char* tag, Qo_Int32 type)
{
    const int32_t sourceID = ReadInt(tag);
    ResourceImporter* pImporter = DialogImporter::GetInstance()->GetHandler().GetImporter(type);
    return pImporter != nullptr ? pImporter->MapResourceID(sourceID) : 0;
}

int32_t ImportStreamReaderXML::ReadObjectID(const char* tag)
{
    return ReadMapped(tag, IMPORT_OBJECT_ID);
}

int32_t ImportStreamReaderXML::ReadImageID(const char* tag)
{
    return ReadMapped(tag, IMPORT_IMAGE);
}

int32_t ImportStreamReaderXML::ReadTextID(const char* tag)
{
    return ReadMapped(tag, IMPORT_TEXT);
}

int32_t ImportStreamReaderXML::ReadFontID(const char* tag)
{
    return ReadMapped(tag, IMPORT_FONT);
}

int32_t ImportStreamReaderXML::ReadSoundID(const char* tag)
{
    return ReadMapped(tag, IMPORT_SOUND);
}

int32_t ImportStreamReaderXML::ReadGeneralResourceID(const char* tag)
{
    return ReadMapped(tag, IMPORT_GENERAL_RESOURCE);
}

int32_t ImportStreamReaderXML::ReadPropertyID(const char* tag)
{
    ReadInt(tag);
    return 0;
}

} // namespace qev
