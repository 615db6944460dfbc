/*
 * Ties the ID bookkeeping of the file resource base class to the framework's font table. Adding or
 * changing a project font builds a FontResourceProperties record and passes it to the base class,
 * which reaches the framework through the protected overrides below. The class keeps no fields of
 * its own, and the overrides look the resource manager up through FontResources() on each call. A
 * new font is registered before the base class hears of it, because the framework hands out the ID
 * under which the record is added.
 */
#include "FontIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIServices.h"

namespace qev
{

namespace
{
CGUIResourceManager* FontResources()
{
    return Registry()->GetResourceManager();
}
} // namespace

FontIDManager::FontIDManager() : FileResourceIDManager(-3, 7, KIND_FONT, "FontResourcePropertiesClassVersion", 3)
{
    FontResources()->SetKeepFontPaths(true);
}

FontIDManager::~FontIDManager()
{
    // Released here rather than in a base destructor: once this body ends, virtual calls no longer
    // reach the overrides of this class, such as FreeResource.
    ReleaseEveryID();
}

void FontIDManager::AddFont(const Qo_String& name, int id)
{
    AddStandardResource(name, id,
                        "FontIDManager::AddFont(name, ID): This method must not be called for non-standard font IDs. "
                        "Use AddFont(file, size, style, name) instead.\n");
}

int FontIDManager::AddFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize,
                           bool bPermanent, bool bMarkedAsUsed, int iExportFormat)
{
    // The framework takes the size as an int, while the record below keeps it unsigned.
    const FontResource_t id =
        FontResources()->RegisterDynamicFont(fileName, static_cast<int>(uiSize), iStyle, bPermanent);
    return AddFileResource(id, name,
                           FontResourceProperties(fileName, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat));
}

bool FontIDManager::ChangeFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize,
                               bool bPermanent, bool bMarkedAsUsed, int iExportFormat, bool bRegister)
{
    return ChangeFileResource(
        name, FontResourceProperties(fileName, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat), bRegister);
}

bool FontIDManager::RemoveFont(const Qo_String& name)
{
    return RemoveFileResource(name, "FontIDManager::RemoveFont: Caught an exception. Wrong ID?\n");
}

void FontIDManager::RegisterRecord(const FontResourceProperties& record, int id)
{
    FontResources()->RegisterFont(record.GetFileName(), id, static_cast<int>(record.GetSize()), record.GetStyle(),
                                  record.IsPermanent());
}

void FontIDManager::RequestResource(int id)
{
    FontResources()->RequestFontResource(id);
}

void FontIDManager::FreeResource(int id)
{
    FontResources()->FreeFontResource(id);
}

int FontIDManager::GetRequestCount(int id)
{
    return FontResources()->GetFontRequestCount(id);
}

void FontIDManager::MakeReleasable(int id)
{
    CGUIResourceManager* pResources = FontResources();
    // Registering the font again under its own ID with the path, size and style read back changes
    // nothing but the permanent flag. A font that is not permanent is left untouched.
    if (pResources->IsFontPermanent(id))
        pResources->RegisterFont(pResources->GetFontPath(id), id, pResources->GetFontSize(id),
                                 pResources->GetFontStyle(id), false);
}

int FontIDManager::ReserveEntry(const Qo_String& placeholder)
{
    return FontResources()->RegisterDynamicFont(placeholder, 0, 0, true);
}

void FontIDManager::SetKeepPaths(bool bKeep)
{
    FontResources()->SetKeepFontPaths(bKeep);
}

void FontIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteFileHeader(path, "USER_FONT_RESOURCE_H", "USER_FONT_TABLE", IDHeaderWriter::LAYOUT_FONT, true);
}

Qo_String FontIDManager::HeaderFields(const FontResourceProperties& record) const
{
    // The leading comma lets the text follow fields already written: size 16 with style 1 gives ",
    // 16, 1".
    return Qo_String(", ") + Qo_String(record.GetSize()) + ", " + Qo_String(record.GetStyle());
}

} // namespace qev
