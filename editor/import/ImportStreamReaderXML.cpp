/*
 * Turns the IDs in an exported dialog into project IDs while the tree is being loaded. The
 * overrides for the different kinds of ID pass their tag through one shared look-up, which asks
 * the import's handler for the importer of that kind. Property and animation-chain IDs take paths
 * of their own, and the chain path relies on the object ID remembered from an earlier read.
 */
#include "ImportStreamReaderXML.h"

#include "DialogImporter.h"
#include "ImportResourceType.h"
#include "ResourceImportHandler.h"
#include "ResourceAnimationChainImporter.h"
#include "ResourceImporter.h"

#include <cstring>

namespace
{
// The tag of an object's own ID in its object block.
const char* const OBJECT_ID_TAG = "ObjectID";
} // namespace

namespace qev
{

ImportStreamReaderXML::ImportStreamReaderXML() = default;

ImportStreamReaderXML::~ImportStreamReaderXML() = default;

int32_t ImportStreamReaderXML::ReadMapped(const char* tag, Qo_Int32 type)
{
    // Read before the mode is looked at, so that the tag is read in both modes.
    const int32_t sourceID = ReadInt(tag);
    if (!m_bMapping)
        return sourceID;
    ResourceImporter* pImporter = DialogImporter::GetInstance()->GetHandler().GetImporter(type);
    // A kind without an importer gives 0, not the source number, which could belong to something
    // else in the open project.
    return pImporter != nullptr ? pImporter->MapResourceID(sourceID) : 0;
}

int32_t ImportStreamReaderXML::ReadObjectID(const char* tag)
{
    const int32_t id = ReadMapped(tag, IMPORT_OBJECT_ID);
    // An object's own ID leads its block, before its behaviours and commands.
    if (std::strcmp(tag, OBJECT_ID_TAG) == 0)
        m_ObjectID = id;
    return id;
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
    const int32_t sourceID = ReadInt(tag);
    return m_bMapping ? 0 : sourceID;
}

int32_t ImportStreamReaderXML::ReadAnimationChainID(const char* tag)
{
    const int32_t sourceID = ReadInt(tag);
    if (!m_bMapping)
        return sourceID;
    ResourceImporter* pImporter = DialogImporter::GetInstance()->GetHandler().GetImporter(IMPORT_ANIMATION_CHAIN);
    const int32_t id = pImporter != nullptr ? pImporter->MapResourceID(sourceID) : 0;
    // Only a real reference that found no counterpart counts as dropped: source 7 mapped to 0 is
    // noted, source 0 is not.
    if (sourceID > 0 && id == 0)
    {
        // The cast gives null for a missing importer too, so this also covers a handler without
        // one for chains.
        if (auto* pChains = dynamic_cast<ResourceAnimationChainImporter*>(pImporter))
            pChains->NoteDroppedChain(m_ObjectID);
    }
    return id;
}

} // namespace qev
