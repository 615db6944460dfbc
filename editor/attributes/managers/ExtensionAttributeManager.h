#ifndef EXTENSIONATTRIBUTEMANAGER_H
#define EXTENSIONATTRIBUTEMANAGER_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"

#include <map>
#include <vector>

class CGUIStreamableObject;

namespace qev
{

// The classes of one kind of pluggable part (or of the controls): for each
// class ID the name the editor shows and the attribute vector of a default
// object, so that the attribute window can switch a part to a class of which
// no object exists yet. Class IDs below 0 are the framework's, 0 is the
// kind's "none" entry, custom extensions are above 0. GUI thread only.
class ExtensionAttributeManager
{
public:
    // Collects the records of one streaming, each with index -1.
    class AttributeVectorStreamer : public AttributeReceiver
    {
    public:
        void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;
        const AttributeVector& GetAttributeVector() const { return m_Records; }

    private:
        AttributeVector m_Records;
    };

    ExtensionAttributeManager() = default;
    ExtensionAttributeManager(const ExtensionAttributeManager&) = delete;
    ExtensionAttributeManager& operator=(const ExtensionAttributeManager&) = delete;
    virtual ~ExtensionAttributeManager();

    // A copy of the class's default records (empty for a class registered
    // without prototype). Logs and throws IllegalExtensionIDException for an
    // unregistered ID.
    virtual AttributeVector GetAttributeVector(const int& classID) const;
    // Appends the names in ascending class-ID order.
    virtual void GetNames(std::vector<Qo_String>& names) const;
    // Appends the names for a choice: the "none" entry's name first, then
    // the others in string order.
    virtual void GetSortedNames(std::vector<Qo_String>& names) const;
    // Erases the custom extensions (class IDs above 0).
    virtual void RemoveCustomExtensions();
    virtual void Clear();

    // Registers the class with the records that the prototype (may be null)
    // writes without its class ID; true. A class ID that is registered
    // already keeps its entry: true again, unless bReportDuplicate asks for
    // a logged refusal (false). An exception of the prototype's streaming
    // passes to the caller; the entry then stays without records.
    bool AddExtension(const int& classID, const Qo_String& name, CGUIStreamableObject* pPrototype,
                      const bool& bReportDuplicate);
    // The lowest class ID with exactly this name. Logs and throws
    // IllegalExtensionNameException when none has it.
    int GetName(const Qo_String& name) const;
    // The name of the class whose ID is the text's leading number (0 when it
    // has none); false, leaving the output alone, for an unregistered ID.
    bool FindName(const Qo_String& idText, Qo_String& name) const;

private:
    struct Entry
    {
        Qo_String name;
        AttributeVector prototype;
    };

    std::map<int, Entry> m_Entries;
};

} // namespace qev

#endif
