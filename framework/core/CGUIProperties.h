#ifndef CGUIPROPERTIES_H
#define CGUIPROPERTIES_H

#include "CGUIValue.h"
#include "Qo_String.h"
#include "Qo_TArray.h"

class CGUIObserver;
class CGUISubject;

// The global properties of a user interface: values addressed by a property
// ID, each with its own subject so that objects bound to a property (colours
// given as property bindings, the framework's own switches with negative IDs)
// follow its changes. The table starts with its preset entries; further
// properties are added at run time as dynamic properties.
//
// The entry of ID n is index n + 18. A removed entry has no subject: it keeps
// taking values but tells nobody, and it is never handed out again unless it
// lies after the preset entries.
class CGUIProperties
{
public:
    // The lowest property ID, whose entry is the table's first.
    static constexpr int FIRST_ID = -18;
    // The number of preset entries: the IDs -18 to 58 in the editor, -18 to 0
    // in the player, whose exported projects bring no standard properties.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr unsigned PRESET_COUNT = 19;
#else
    static constexpr unsigned PRESET_COUNT = 77;
#endif
    // Dynamic properties are added in blocks of this many entries.
    static constexpr unsigned GROWTH = 10;
    // The only version of the properties file this reader understands.
    static constexpr int FILE_VERSION = 2;

    static void CreateInstance();

    CGUIProperties();
    ~CGUIProperties();

    CGUIProperties(const CGUIProperties&) = delete;
    CGUIProperties& operator=(const CGUIProperties&) = delete;

    // An invalid ID is logged and throws CGUIException.
    CGUIValue& GetGlobalProperty(int id);
    bool GetGlobalPropertyBool(int id);
    int GetGlobalPropertyInt(int id);
    float GetGlobalPropertyFloat(int id);

    // Each stores the value and, unless the entry is free, notifies the
    // property's observers without data. An invalid ID is logged only.
    void SetGlobalProperty(int id, const CGUIValue& value);
    void SetGlobalProperty(int id, bool value);
    // The value converted to the given kind first.
    void SetGlobalProperty(int id, const CGUIValue& value, CGUIValue::ValueType_t eType);

    // The new property's ID: the first free entry after the preset ones, or
    // the first entry of a new block.
    int AddDynamicProperty(const CGUIValue& value);
    // Frees the entry (any valid ID, also a preset one); its observers are
    // told that the property is gone.
    void RemoveDynamicProperty(int id);

    // Forward to the property's subject; a free entry ignores them.
    void AddObserver(int id, CGUIObserver* pObserver);
    void RemoveObserver(int id, CGUIObserver* pObserver);

    // Fills the table from a properties file read with the current stream
    // reader. Every failure is logged and swallowed.
    void ReadGlobalPropertiesFromFile(const Qo_String& fileName);

    unsigned GetEntryCount() const { return m_uiEntryCount; }
    bool IsValidID(int id) const;
    // The name given to the last successful read.
    const Qo_String& GetFileName() const { return m_FileName; }

private:
    struct Entry_t
    {
        CGUIValue value;
        // Owned; null marks a free entry.
        CGUISubject* pSubject = nullptr;
    };

    static unsigned IndexOf(int id) { return static_cast<unsigned>(id - FIRST_ID); }
    static int IdOf(unsigned index) { return static_cast<int>(index) + FIRST_ID; }

    // Logs "CGUIProperties::<operation>: Invalid property ID <id>.\n" and
    // returns false when the ID is invalid.
    bool CheckID(int id, const char* operation) const;
    void StoreAndNotify(unsigned index, const CGUIValue& value);
    // Reads the properties of an open file; throws on any failure.
    void ReadProperties();

    Qo_TArray<Entry_t> m_Entries;
    unsigned m_uiEntryCount = 0;
    Qo_String m_FileName;
};

#endif
