/*
 * Keeps the project's named values in two places that have to agree: the records of each set in
 * the base class, and the dynamic entries of the framework's property table, whose numbers serve
 * as the IDs. An addition takes an entry first and then ties the name to it; a removal, a reset or
 * a read passes FreePropertyEntry to the base class so that entries go together with names. A read
 * fills new entries with a placeholder only, and the real values arrive when ActivateSet pushes a
 * set. The table model is a snapshot that follows changes only when UpdatePropertyTable refills
 * it.
 */
#include "PropertyIDManager.h"

#include "CGUIModelItem.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "DetachedTableViews.h"

#include <vector>

namespace qev
{

namespace
{
const char* const PROPERTY_CLASS_VERSION_TAG = "PropertyClassVersion";
constexpr int PROPERTY_CLASS_VERSION = 1;
// The standard properties the property table lists.
constexpr int FIRST_TABLE_STANDARD_ID = -18;
// What a property read from a file holds until its set is selected.
constexpr unsigned READ_PROPERTY_PLACEHOLDER = 0xABCDEF;

// The text is wrapped as a STRING whatever the property's own type is, so the cell shows exactly
// the text given.
CGUIModelItem* PropertyTableItem(const Qo_String& text, bool bSelectable)
{
    return new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), true, bSelectable);
}

// "12px" gives 12. The start value stays when no number leads the text, so "px" gives 0.
int LeadingInt(const Qo_String& text)
{
    int value = 0;
    // What leads the text counts, also when more follows.
    text.ToInt(value);
    return value;
}
} // namespace

// The names are keyed by the value's type code, the same number that GetType returns for a
// property, so a new value type needs a line here to be shown by name.
PropertyIDManager::PropertyIDManager()
    : IDSetManager<PropertyResourceProperties>(-19, 58, KIND_PROPERTY),
      m_pPropertyTable(std::make_unique<CGUITableModel>()), m_ReadClassVersion(0),
      m_TypeNames{{CGUIValue::INT, Qo_String("INT")},         {CGUIValue::FLOAT, Qo_String("FLOAT")},
                  {CGUIValue::STRING, Qo_String("STRING")},   {CGUIValue::HEX, Qo_String("HEX")},
                  {CGUIValue::BOOL, Qo_String("BOOL")},       {CGUIValue::BYTE, Qo_String("BYTE")},
                  {CGUIValue::UBYTE, Qo_String("UBYTE")},     {CGUIValue::CHAR, Qo_String("CHAR")},
                  {CGUIValue::WCHAR, Qo_String("WCHAR")},     {CGUIValue::SHORT, Qo_String("SHORT")},
                  {CGUIValue::USHORT, Qo_String("USHORT")},   {CGUIValue::UINT, Qo_String("UINT")},
                  {CGUIValue::VALUE, Qo_String("VALUE")},     {CGUIValue::FIXED, Qo_String("FIXED")},
                  {CGUIValue::POINTER, Qo_String("POINTER")}}
{
    // AddPropertyRow fills the cells by the numbers 0, 1 and 2, so this order and those numbers
    // change together.
    m_pPropertyTable->AddColumn(Qo_String("Property ID"));
    m_pPropertyTable->AddColumn(Qo_String("Value"));
    m_pPropertyTable->AddColumn(Qo_String("Type"));
}

PropertyIDManager::~PropertyIDManager() = default;

void PropertyIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_PROPERTY_RESOURCE_H", "USER_PROPERTY_TABLE", IDHeaderWriter::LAYOUT_LIST,
                [this](const IDTableEntry_t& entry)
                {
                    // The look-up goes by name into the active set, so the header shows that set's
                    // values only. An INT of 5 is written as the quoted text "5", a comma and the
                    // number of the INT type code.
                    const CGUIValue value = GetIDProperties(entry.second.name).GetValue();
                    return IDHeaderWriter::Quoted(value.ToString()) + ", " +
                           Qo_String(static_cast<int>(value.GetType()));
                });
}

int PropertyIDManager::GetPropertiesClassVersion() const
{
    return PROPERTY_CLASS_VERSION;
}

void PropertyIDManager::FreePropertyEntries()
{
    FreeUserSlots(FreePropertyEntry);
}

// A number that the table does not hold is passed over, so this can be called for an ID that never
// got an entry.
void PropertyIDManager::FreePropertyEntry(int id)
{
    CGUIProperties* pProperties = Properties();
    if (pProperties->IsValidID(id))
        pProperties->RemoveDynamicProperty(id);
}

// The numbers of the new entries are not handed back, so whoever needs them to equal its IDs
// depends on the order in which the table gives them out.
void PropertyIDManager::AllocatePropertyEntries(unsigned count)
{
    CGUIProperties* pProperties = Properties();
    for (unsigned i = 0; i < count; ++i)
        pProperties->AddDynamicProperty(CGUIValue(READ_PROPERTY_PLACEHOLDER));
}

void PropertyIDManager::Reset()
{
    // This has to come first: the base reset forgets the IDs, and they alone tell which entries to
    // free.
    FreePropertyEntries();
    IDSetManager<PropertyResourceProperties>::Reset();
}

void PropertyIDManager::WriteClassData()
{
    // The version stands ahead of the sets, and ReadClassData takes the two in the same order.
    CGUIStreamWriter::GetInstance()->WriteInt(PROPERTY_CLASS_VERSION, PROPERTY_CLASS_VERSION_TAG);
    IDSetManager<PropertyResourceProperties>::WriteClassData();
}

int PropertyIDManager::ReadClassData(int version)
{
    m_ReadClassVersion = CGUIStreamReader::GetInstance()->ReadInt(PROPERTY_CLASS_VERSION_TAG);
    return ReadClassDataIntoSlots(version, FreePropertyEntry, AllocatePropertyEntries);
}

void PropertyIDManager::ActivateSet(PropertyMap_t& set, const bool& /*bRequest*/)
{
    CGUIProperties* pProperties = Properties();
    for (const auto& record : set)
        pProperties->SetGlobalProperty(GetID(record.first, true), record.second.GetValue());
}

void PropertyIDManager::AddProperty(const Qo_String& name, int id)
{
    AddStandardID(id, name,
                  "PropertyIDManager::AddProperty(name, ID): This method must not be called for non-standard "
                  "property IDs. Use AddProperty(value, name) instead.\n");
}

// The entry comes first because its number becomes the ID: when the table hands out 59, the name
// gets ID 59. AddIDInSlot receives the freeing function to give the entry back if it refuses the
// name.
unsigned PropertyIDManager::AddProperty(const CGUIValue& value, const Qo_String& name)
{
    const int id = Properties()->AddDynamicProperty(value);
    AddIDInSlot(id, name, PropertyResourceProperties(value), FreePropertyEntry);
    return static_cast<unsigned>(id);
}

bool PropertyIDManager::SetProperty(const Qo_String& name, const CGUIValue& value)
{
    // Looked up first, so that a name without an ID leaves no record behind.
    const int id = GetID(name, true);
    // This changes the active set's record only; the other sets keep their own values. The next
    // line keeps the framework's entry equal to that record.
    ChangeText(name, PropertyResourceProperties(value));
    Properties()->SetGlobalProperty(id, value);
    return true;
}

bool PropertyIDManager::GetProperty(const Qo_String& name, PropertyResourceProperties& record) const
{
    // The assignment happens only after the look-up succeeds, so a failing one leaves the caller's
    // record as it was.
    record = GetIDProperties(name);
    return true;
}

bool PropertyIDManager::RemoveProperty(const Qo_String& name)
{
    return RemoveUserIDWithSlot(name, "PropertyIDManager::RemoveProperty", FreePropertyEntry);
}

// The names are tested one by one, and those without a branch, such as "FIXED" or "POINTER", end
// as strings. The small number types are cast, not clamped: "300" as "UBYTE" becomes 300 - 256 =
// 44.
CGUIValue PropertyIDManager::CreateValue(const Qo_String& text, const Qo_String& typeName)
{
    if (typeName == Qo_String("BOOL"))
        return CGUIValue(text == Qo_String("true"));
    if (typeName == Qo_String("BYTE"))
        return CGUIValue(static_cast<signed char>(LeadingInt(text)));
    if (typeName == Qo_String("UBYTE"))
        return CGUIValue(static_cast<unsigned char>(LeadingInt(text)));
    if (typeName == Qo_String("SHORT"))
        return CGUIValue(static_cast<short>(LeadingInt(text)));
    // The dialogs' unsigned 16-bit type is the framework's wide character.
    if (typeName == Qo_String("USHORT"))
        return CGUIValue(static_cast<char16_t>(LeadingInt(text)));
    if (typeName == Qo_String("INT"))
        return CGUIValue(LeadingInt(text));
    // The text passes through int, so "-1" becomes the largest unsigned value.
    if (typeName == Qo_String("UINT"))
        return CGUIValue(static_cast<unsigned>(LeadingInt(text)));
    if (typeName == Qo_String("FLOAT"))
    {
        // Read as a float and then widened, so "0.1" keeps the float's rounding and arrives as
        // about 0.10000000149.
        float value = 0.0f;
        text.ToFloat(value);
        return CGUIValue(static_cast<double>(value));
    }
    if (typeName == Qo_String("HEX"))
        return CGUIValue(text, CGUIValue::HEX);
    return CGUIValue(text, CGUIValue::STRING);
}

// Operator[] enters a missing code, which is why this method cannot be const.
Qo_String PropertyIDManager::GetTypeName(int typeCode)
{
    return m_TypeNames[typeCode];
}

Qo_String PropertyIDManager::TypeNameForTable(int typeCode) const
{
    // Using find keeps the map unchanged, so drawing the table adds no names.
    const auto found = m_TypeNames.find(typeCode);
    return found != m_TypeNames.end() ? found->second : Qo_String("unknown");
}

void PropertyIDManager::AddPropertyRow(const Qo_String& name, const CGUIValue& value)
{
    CGUITableModel& table = *m_pPropertyTable;
    const Qo_UInt32 row = table.AddRow();
    table.SetItem(row, 0, PropertyTableItem(name, true));
    table.SetItem(row, 1, PropertyTableItem(value.ToString(), false));
    table.SetItem(row, 2, PropertyTableItem(TypeNameForTable(value.GetType()), false));
}

void PropertyIDManager::UpdatePropertyTable()
{
    CGUITableModel& table = *m_pPropertyTable;
    // This object has to live until the method ends, since its destructor attaches the views
    // again, also when a look-up below throws.
    const DetachedTableViews detached(table);
    table.RemoveAllRows();
    CGUIProperties* pProperties = Properties();
    for (int id = FIRST_TABLE_STANDARD_ID; id <= 0; ++id)
    {
        AddPropertyRow(GetIDName(id), pProperties->GetGlobalProperty(id));
    }

    const PropertyMap_t& active = GetPropertyMap(GetActiveSetName());
    std::vector<Qo_String> names;
    GetAllIDNames(names);
    for (const Qo_String& name : names)
    {
        // A name without a record in the active set gets no row. Standard properties have no
        // records, so they cannot appear a second time here.
        const auto record = active.find(name);
        if (record == active.end())
            continue;
        AddPropertyRow(name, record->second.GetValue());
    }
}

} // namespace qev
