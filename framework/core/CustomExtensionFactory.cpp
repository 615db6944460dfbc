/*
 * Keeps one table of class entries per kind of extension and builds instances by looking up a
 * class ID in the matching table. The public methods are thin wrappers that pick a table and hand
 * it to the shared templates below, so the rules for lookup, duplicates and removal are the same
 * for all six kinds. Entries must be added before an instance of their class is requested, since
 * an unknown ID gives null.
 */
#include "CustomExtensionFactory.h"

namespace
{
// Set by GetInstance and cleared by the destructor, so it does not dangle after someone else
// deletes the factory.
CustomExtensionFactory* s_pFactoryInstance = nullptr;

// Linear search in table order, so of two entries with the same ID the earlier one wins. The
// entry's pCreate is called without a check and must not be null.
template <typename TClass>
TClass* CreateFrom(const Qo_TArray<CGUIFactoryEntry_t<TClass>>& table, Qo_Int32 iClassID)
{
    for (unsigned i = 0; i < table.GetSize(); ++i)
        if (table[i].iClassID == iClassID)
            return table[i].pCreate();
    return nullptr;
}

// Grows the table by one and writes the new last slot; the entries before it have to survive the
// resize. Duplicate IDs are not looked for.
template <typename TEntry>
void Append(Qo_TArray<TEntry>& table, const TEntry& entry)
{
    const unsigned count = table.GetSize();
    table.SetSize(count + 1, true);
    table[count] = entry;
}

// Only iClassID is compared, so the caller's entry need not carry the creator. The last entry
// fills the gap, which changes the order: IDs 5, 7, 9 without 5 become 9, 7. One call removes one
// entry, so a duplicate stays and serves later requests. With no match the result is the unchanged
// count, which is 0 for an empty table, the same value as for a removal.
template <typename TEntry>
unsigned RemoveFrom(Qo_TArray<TEntry>& table, const TEntry& entry)
{
    const unsigned count = table.GetSize();
    for (unsigned i = 0; i < count; ++i)
    {
        if (table[i].iClassID != entry.iClassID)
            continue;
        table[i] = table[count - 1];
        table.SetSize(count - 1, true);
        return 0;
    }
    return count;
}

// Adds behind whatever the caller's array already holds; it is not emptied first.
template <typename TEntry>
void CopyInto(const Qo_TArray<TEntry>& table, Qo_TArray<TEntry>& entries)
{
    for (unsigned i = 0; i < table.GetSize(); ++i)
        Append(entries, table[i]);
}
}

CustomExtensionFactory* CustomExtensionFactory::GetInstance()
{
    if (s_pFactoryInstance == nullptr)
        s_pFactoryInstance = new CustomExtensionFactory();
    return s_pFactoryInstance;
}

CustomExtensionFactory::CustomExtensionFactory() = default;

CustomExtensionFactory::~CustomExtensionFactory()
{
    // The factory manager deleted the one factory: a later request makes a
    // new one rather than handing out the dead one.
    if (s_pFactoryInstance == this)
        s_pFactoryInstance = nullptr;
}

CGUIObject* CustomExtensionFactory::CreateControl(const Qo_Int32& iClassID)
{
    return CreateFrom(m_ControlEntries, iClassID);
}

CGUILayouter* CustomExtensionFactory::CreateLayouter(const Qo_Int32& iClassID)
{
    return CreateFrom(m_LayouterEntries, iClassID);
}

CGUIBehaviourDecorator* CustomExtensionFactory::CreateBehaviour(const Qo_Int32& iClassID)
{
    return CreateFrom(m_BehaviourEntries, iClassID);
}

CGUICommand* CustomExtensionFactory::CreateCommand(const Qo_Int32& iClassID)
{
    return CreateFrom(m_CommandEntries, iClassID);
}

CGUIText* CustomExtensionFactory::CreateText(const Qo_Int32& iClassID)
{
    return CreateFrom(m_TextEntries, iClassID);
}

CGUIAnimation* CustomExtensionFactory::CreateAnimation(const Qo_Int32& iClassID)
{
    return CreateFrom(m_AnimationEntries, iClassID);
}

// Like the other Add methods, returns true without checking the entry, so the result does not
// reveal a duplicate ID.
bool CustomExtensionFactory::AddControlEntry(const ControlEntry_t& entry)
{
    Append(m_ControlEntries, entry);
    return true;
}

bool CustomExtensionFactory::AddBehaviourEntry(const BehaviourEntry_t& entry)
{
    Append(m_BehaviourEntries, entry);
    return true;
}

bool CustomExtensionFactory::AddCommandEntry(const CommandEntry_t& entry)
{
    Append(m_CommandEntries, entry);
    return true;
}

bool CustomExtensionFactory::AddLayouterEntry(const LayouterEntry_t& entry)
{
    Append(m_LayouterEntries, entry);
    return true;
}

bool CustomExtensionFactory::AddTextEntry(const TextEntry_t& entry)
{
    Append(m_TextEntries, entry);
    return true;
}

bool CustomExtensionFactory::AddAnimationEntry(const AnimationEntry_t& entry)
{
    Append(m_AnimationEntries, entry);
    return true;
}

unsigned CustomExtensionFactory::RemoveControlEntry(const ControlEntry_t& entry)
{
    return RemoveFrom(m_ControlEntries, entry);
}

unsigned CustomExtensionFactory::RemoveBehaviourEntry(const BehaviourEntry_t& entry)
{
    return RemoveFrom(m_BehaviourEntries, entry);
}

unsigned CustomExtensionFactory::RemoveCommandEntry(const CommandEntry_t& entry)
{
    return RemoveFrom(m_CommandEntries, entry);
}

unsigned CustomExtensionFactory::RemoveLayouterEntry(const LayouterEntry_t& entry)
{
    return RemoveFrom(m_LayouterEntries, entry);
}

unsigned CustomExtensionFactory::RemoveTextEntry(const TextEntry_t& entry)
{
    return RemoveFrom(m_TextEntries, entry);
}

unsigned CustomExtensionFactory::RemoveAnimationEntry(const AnimationEntry_t& entry)
{
    return RemoveFrom(m_AnimationEntries, entry);
}

void CustomExtensionFactory::GetControlEntries(Qo_TArray<ControlEntry_t>& entries) const
{
    CopyInto(m_ControlEntries, entries);
}

void CustomExtensionFactory::GetBehaviourEntries(Qo_TArray<BehaviourEntry_t>& entries) const
{
    CopyInto(m_BehaviourEntries, entries);
}

void CustomExtensionFactory::GetCommandEntries(Qo_TArray<CommandEntry_t>& entries) const
{
    CopyInto(m_CommandEntries, entries);
}

void CustomExtensionFactory::GetLayouterEntries(Qo_TArray<LayouterEntry_t>& entries) const
{
    CopyInto(m_LayouterEntries, entries);
}

void CustomExtensionFactory::GetTextEntries(Qo_TArray<TextEntry_t>& entries) const
{
    CopyInto(m_TextEntries, entries);
}

void CustomExtensionFactory::GetAnimationEntries(Qo_TArray<AnimationEntry_t>& entries) const
{
    CopyInto(m_AnimationEntries, entries);
}

// Drops the registrations but keeps the factory object, so pointers from GetInstance stay valid
// and new entries can be added afterwards.
void CustomExtensionFactory::Clear()
{
    m_ControlEntries.SetSize(0, false);
    m_BehaviourEntries.SetSize(0, false);
    m_CommandEntries.SetSize(0, false);
    m_LayouterEntries.SetSize(0, false);
    m_TextEntries.SetSize(0, false);
    m_AnimationEntries.SetSize(0, false);
}
