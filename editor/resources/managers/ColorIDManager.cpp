#include "ColorIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIServices.h"

namespace qev
{

namespace
{
const char* const COLOR_CLASS_VERSION_TAG = "ColorResourcePropertiesClassVersion";
constexpr int COLOR_CLASS_VERSION = 1;
// Not 0, which the colour table counts as a free slot: every colour read
// keeps a slot of its own until its set is selected.
constexpr Qo_UInt32 READ_COLOR_PLACEHOLDER = 0xFF000000;

CGUIResourceManager* ColorTable()
{
    return Registry()->GetResourceManager();
}
} // namespace

ColorIDManager::ColorIDManager() : IDSetManager<ColorResourceProperties>(-1, 201, KIND_COLOR), m_ReadClassVersion(0)
{
}

ColorIDManager::~ColorIDManager() = default;

void ColorIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_COLOR_RESOURCE_H", "USER_COLOR_TABLE", IDHeaderWriter::LAYOUT_LIST,
                [this](const IDTableEntry_t& entry)
                { return Qo_String(static_cast<unsigned>(GetIDProperties(entry.second.name).GetValue())); });
}

int ColorIDManager::GetPropertiesClassVersion() const
{
    return COLOR_CLASS_VERSION;
}

void ColorIDManager::WriteClassData()
{
    CGUIStreamWriter::GetInstance()->WriteInt(COLOR_CLASS_VERSION, COLOR_CLASS_VERSION_TAG);
    IDSetManager<ColorResourceProperties>::WriteClassData();
}

void ColorIDManager::ReserveColorSlots(unsigned count)
{
    CGUIResourceManager* pColors = ColorTable();
    for (unsigned i = 0; i < count; ++i)
        pColors->RegisterDynamicColor(READ_COLOR_PLACEHOLDER);
}

int ColorIDManager::ReadClassData(int version)
{
    m_ReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt(COLOR_CLASS_VERSION_TAG);
    // A reset leaves the colour table alone, so no slot is freed here.
    const int count = ReadClassDataIntoSlots(version, [](int) {}, ReserveColorSlots);
    if (m_Sets.empty())
        return count;
    // The dialogs show the project's colours only once a set is selected.
    const Qo_String active = HasSet(m_ActiveSetName) ? m_ActiveSetName : m_Sets.begin()->first;
    SelectSet(active);
    return count;
}

void ColorIDManager::ActivateSet(PropertyMap_t& set, const bool& /*bRequest*/)
{
    CGUIResourceManager* pColors = ColorTable();
    for (const auto& record : set)
        pColors->SetColorValue(record.second.GetValue(), GetID(record.first, true));
}

void ColorIDManager::AddColor(const Qo_String& name, int id)
{
    AddStandardID(id, name,
                  "ColorIDManager::AddColor(name, ID): This method must not be called for non-standard color "
                  "IDs.\n");
}

} // namespace qev
