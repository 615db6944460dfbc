/*
 * Adds usage counting on top of the name resolution of the base reader. Each override lets the
 * base class resolve the text first and then hands the resulting ID to one shared function, which
 * either raises the manager's counter or notes the reference in the list given at construction.
 * Noted references can be replayed later through a reader that counts.
 */
#include "RefCountStreamReaderXML.h"

namespace qev
{

RefCountStreamReaderXML::RefCountStreamReaderXML() = default;

RefCountStreamReaderXML::RefCountStreamReaderXML(std::vector<Reference_t>* pNoted) : m_pNoted(pNoted) {}

RefCountStreamReaderXML::~RefCountStreamReaderXML() = default;

// Returns the ID unchanged, so that an override can wrap the base call in a single expression.
int32_t RefCountStreamReaderXML::Counted(IDManagerKind_t kind, int32_t id)
{
    if (m_pNoted != nullptr)
        m_pNoted->push_back(Reference_t{kind, id});
    else
        Manager(kind)->IncrementReferenceCount(id);
    return id;
}

// On a reader that notes, the references must not be its own list: appending to that list while
// looping over it would invalidate the iteration.
void RefCountStreamReaderXML::Count(const std::vector<Reference_t>& references)
{
    for (const Reference_t& reference : references)
        Counted(reference.kind, reference.id);
}

ColorOrProperty_t RefCountStreamReaderXML::ReadColor(const char* tag)
{
    const ColorOrProperty_t color = WorkspaceStreamReaderXML::ReadColor(tag);
    // Only kind 1 carries a property ID; the value of a fixed colour must not reach a counter. The
    // base class looks the property up in the manager itself rather than through ReadPropertyID,
    // so the reference is counted once.
    if (color.kind == 1)
        Counted(KIND_PROPERTY, static_cast<int32_t>(color.value));
    return color;
}

int32_t RefCountStreamReaderXML::ReadObjectID(const char* tag)
{
    return Counted(KIND_OBJECT, WorkspaceStreamReaderXML::ReadObjectID(tag));
}

int32_t RefCountStreamReaderXML::ReadImageID(const char* tag)
{
    return Counted(KIND_IMAGE, WorkspaceStreamReaderXML::ReadImageID(tag));
}

int32_t RefCountStreamReaderXML::ReadTextID(const char* tag)
{
    return Counted(KIND_TEXT, WorkspaceStreamReaderXML::ReadTextID(tag));
}

int32_t RefCountStreamReaderXML::ReadFontID(const char* tag)
{
    return Counted(KIND_FONT, WorkspaceStreamReaderXML::ReadFontID(tag));
}

int32_t RefCountStreamReaderXML::ReadSoundID(const char* tag)
{
    return Counted(KIND_SOUND, WorkspaceStreamReaderXML::ReadSoundID(tag));
}

int32_t RefCountStreamReaderXML::ReadGeneralResourceID(const char* tag)
{
    return Counted(KIND_GENERAL_RESOURCE, WorkspaceStreamReaderXML::ReadGeneralResourceID(tag));
}

int32_t RefCountStreamReaderXML::ReadPropertyID(const char* tag)
{
    return Counted(KIND_PROPERTY, WorkspaceStreamReaderXML::ReadPropertyID(tag));
}

} // namespace qev
