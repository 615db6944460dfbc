#ifndef PROPERTYIDMANAGER_H
#define PROPERTYIDMANAGER_H

#include "CGUIValue.h"
#include "IDSetManager.h"
#include "PropertyResourceProperties.h"
#include "Qo_String.h"

#include <map>
#include <memory>

class CGUITableModel;

namespace qev
{

// The project's global properties: named, typed values that controls refer
// to by property ID. The first one the project may use is 59. Each property
// set holds one value per project property; a project property's number is
// a dynamic entry of the framework's global property table that this
// manager allocated for it, and selecting a set pushes its values there, so
// the edited dialogs show them. Standard properties (-18 to 0) have no
// records: their values live only in the framework's table. GUI thread only.
class PropertyIDManager : public IDSetManager<PropertyResourceProperties>
{
public:
    PropertyIDManager();
    // Frees no dynamic property: a reset has freed them when a project
    // closed, and the framework's table goes with the program.
    ~PropertyIDManager() override;

    // Frees the entries of the project's properties, then forgets the
    // project: one empty "Default" set. The table keeps its rows until the
    // next refill.
    void Reset() override;
    // The record class version, then the sets and the properties.
    void WriteClassData() override;
    // The sets and properties of a project file replace the project's
    // (whose entries are freed first). Every property read gets a dynamic
    // entry holding the placeholder 0xABCDEF, also those read before a
    // failure, so that each ID keeps its own entry; on a table without
    // dynamic properties the entries are the IDs. The values reach them when
    // the active set is selected.
    int ReadClassData(int version) override;
    // The names with the active set's values as C strings and their type codes.
    void WriteHeaderFile(const Qo_String& path) override;
    int GetPropertiesClassVersion() const override;
    // Stores each value of the set into the framework's entry of its ID,
    // which tells that property's observers. A record whose name has no ID
    // is logged and throws IDNotFoundException.
    void ActivateSet(PropertyMap_t& set, const bool& bRequest) override;

    // A standard property; IDs of 58 and above are logged and throw
    // IllegalResourceIDException, adding nothing.
    void AddProperty(const Qo_String& name, int id);
    // A new dynamic property holding the value; its number becomes the ID of
    // the name, which gets the value in every set. A name in use is logged
    // and throws IllegalResourceIDException; the entry is freed again.
    unsigned AddProperty(const CGUIValue& value, const Qo_String& name);
    // The value in the active set and in the framework's entry. A name
    // without an ID is logged and throws IDNotFoundException, changing
    // nothing.
    bool SetProperty(const Qo_String& name, const CGUIValue& value);
    // The name's record in the active set; a name without one is logged and
    // throws InvalidIDException.
    bool GetProperty(const Qo_String& name, PropertyResourceProperties& record) const;
    // Removes the project property from every set and frees its entry. A
    // standard or unknown name is logged and false, changing nothing.
    bool RemoveProperty(const Qo_String& name);

    // The value that the text gives in the type that the property dialogs
    // name: numbers take what leads the text (0 when nothing does), "BOOL"
    // is true only for "true", "USHORT" makes a WCHAR, and every name
    // without a number type makes a string.
    static CGUIValue CreateValue(const Qo_String& text, const Qo_String& typeName);
    // The name of the value type code; an unknown code is entered with an
    // empty name.
    Qo_String GetTypeName(int typeCode);

    // Fills the property table again: a row per standard ID from -18 to 0
    // with the framework's value, then the active set's properties in the
    // order of the ID names. Attached views are detached for the refill and
    // attached again afterwards, so each rebuilds its rows once. A missing
    // active set is logged and throws InvalidSetNameException; the views are
    // attached again in any case.
    void UpdatePropertyTable();
    // Columns "Property ID", "Value", "Type".
    CGUITableModel* GetPropertyTableModel() const { return m_pPropertyTable.get(); }

private:
    // Frees the entry of every project ID that is an entry of the table.
    void FreePropertyEntries();
    // Frees the entry when the number is one of the table's.
    static void FreePropertyEntry(int id);
    // Takes that many dynamic properties holding the placeholder.
    static void AllocatePropertyEntries(unsigned count);
    // The type's name, or "unknown" for a code without one; adds nothing.
    Qo_String TypeNameForTable(int typeCode) const;
    // One row of the table: the name (selectable), the value as text and
    // its type name; every cell editable.
    void AddPropertyRow(const Qo_String& name, const CGUIValue& value);

    std::unique_ptr<CGUITableModel> m_pPropertyTable;
    // Kept as read; no version has changed the records so far.
    int m_ReadClassVersion;
    std::map<int, Qo_String> m_TypeNames;
};

} // namespace qev

#endif
