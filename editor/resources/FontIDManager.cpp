/*
 * Connects the project's font records to the framework's font table. A new font is registered
 * first, because the framework hands out its ID, and the base then requests that ID and adds the
 * record to the sets. Selecting a set or changing a font registers the record's file again under
 * the existing ID.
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

FontIDManager::~FontIDManager() = default;

int FontIDManager::AddFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize,
                           bool bPermanent, bool bMarkedAsUsed, int iExportFormat)
{
    const FontResource_t id =
        FontResources()->RegisterDynamicFont(fileName, static_cast<int>(uiSize), iStyle, bPermanent);
    return AddFileResource(id, name,
                       FontResourceProperties(fileName, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat));
}

bool FontIDManager::ChangeFont(const Qo_String& name, const Qo_String& fileName, int iStyle, unsigned uiSize,
                               bool bPermanent, bool bMarkedAsUsed, int iExportFormat, bool bRegister)
{
    // Without bRegister only the active set's record changes, and the framework keeps the font it
    // had under the ID.
    return ChangeFileResource(
        name, FontResourceProperties(fileName, iStyle, uiSize, bPermanent, bMarkedAsUsed, iExportFormat), bRegister);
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

void FontIDManager::ReserveEntries(int count)
{
    // Each pass adds one empty placeholder, so 5 IDs read give 5 entries; RegisterRecord later
    // puts the real fonts under their IDs.
    for (int i = 0; i < count; ++i)
        FontResources()->RegisterDynamicFont(Qo_String(), 0, 0, true);
}

} // namespace qev
