/*
 * Routes key presses and releases from a composite object to the objects or commands mapped to
 * those keys. DoKeyDown and DoKeyUp both end in HandleHotKeyContent, which walks the mappings in
 * list order, looks up each match's target by ID in the associated composite and passes it to
 * DeliverToObject. A command in the mapping is executed after that delivery. The mappings are
 * copied with the behaviour and streamed as a count followed by one record each.
 */
#include "CGUIHotkeysBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "Qo_TSafeIterator.h"

#include <vector>

namespace
{
constexpr uint32_t HotkeysBehaviourVersion = 3;
// Equal to the current version, so the range handed to the version check holds version 3 alone.
constexpr uint32_t OldestHotkeysBehaviourVersion = 3;

} // namespace

CGUIHotkeysBehaviour::CGUIHotkeysBehaviour(bool bMarkEventAlwaysHandled)
    : m_bMarkEventAlwaysHandled(bMarkEventAlwaysHandled)
{
    // The static local makes the tag name once, on the first construction, and later instances
    // reuse it.
    static const Qo_String& ClassTagName = MakeClassTagName("GUIHotkeysBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIHotkeysBehaviour& CGUIHotkeysBehaviour::operator=(const CGUIHotkeysBehaviour& other)
{
    // Without this check, a self-assignment would empty the list before copying from it.
    if (&other == this)
        return *this;
    m_bMarkEventAlwaysHandled = other.m_bMarkEventAlwaysHandled;
    m_KeyMappings.RemoveAll();
    // Appending keeps the source's order, which is also the order in which matching mappings are
    // served.
    for (auto* pNode = other.m_KeyMappings.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        m_KeyMappings.AddAtEnd(pNode->m_Element);
    return *this;
}

// The list's destruction releases every mapping's command.
CGUIHotkeysBehaviour::~CGUIHotkeysBehaviour() = default;

#ifndef VELTRA_PLAYER_BUILD
// Adds without looking for an existing mapping of the same key, so one key can reach several
// objects or commands.
void CGUIHotkeysBehaviour::AddKeyMapping(int iKeyID, int iKeyModifiers, bool bCheckForModifiers,
                                         ObjectHandle_t mappedObjectID, bool bObjectIsAbstract,
                                         NSmartPtr::SharedPtr<CGUICommand> pCommand, bool bIsActivated)
{
    m_KeyMappings.AddAtEnd(HotKeyMap_t{iKeyID, iKeyModifiers, bCheckForModifiers, mappedObjectID, bObjectIsAbstract,
                                       pCommand, bIsActivated});
}
#endif

bool CGUIHotkeysBehaviour::DoKeyDown(const int& iKey, const int& iModifiers)
{
    return HandleHotKeyContent(iKey, iModifiers, true);
}

bool CGUIHotkeysBehaviour::DoKeyUp(const int& iKey, const int& iModifiers)
{
    return HandleHotKeyContent(iKey, iModifiers, false);
}

// A key press arrives at the receiver as a click at -1, -1 instead of a key event, while a release
// is passed on as DoKeyUp with the original key and modifiers.
bool CGUIHotkeysBehaviour::DeliverToObject(CGUIObject* pObject, const HotKeyMap_t& mapping, int iKey,
                                           int iModifiers, bool bKeyDown)
{
    CGUIBehaviour* pReceiver = pObject;
    // An abstract object receives the call directly, with no accessibility test. Any other object
    // must be accessible, and its behaviour, if it has one, takes the call in its place.
    if (!mapping.bObjectIsAbstract)
    {
        if (!pObject->IsAccessible())
            return false;
        if (pObject->GetBehaviour() != nullptr)
            pReceiver = pObject->GetBehaviour();
    }
    return bKeyDown ? pReceiver->DoClick(-1.0f, -1.0f) : pReceiver->DoKeyUp(iKey, iModifiers);
}

bool CGUIHotkeysBehaviour::HandleHotKeyContent(int iKey, int iModifiers, bool bKeyDown)
{
    CGUIObject* pAssociated = GetAssociatedObject();
    if (pAssociated == nullptr)
    {
        LogError(Qo_String("CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object does not exist.\n"));
        return false;
    }
    // The lookup by ID needs a composite, and the static_cast below is valid only once this test
    // has passed.
    if (!pAssociated->IsComposite())
    {
        LogError(Qo_String(
            "CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object is not a composite object.\n"));
        return false;
    }
    auto* pComposite = static_cast<CGUICompositeObject*>(pAssociated);

    bool bResult = false;
    // The safe walk survives a mapped object that edits the list from its
    // callback.
    Qo_TSafeIterator<HotKeyMap_t> it;
    for (it.IterateFromBegin(m_KeyMappings); it.IsValid(); it.Next())
    {
        // A copy: the callbacks below may remove the entry from the list.
        const HotKeyMap_t mapping = it.GetElement();
        // Modifiers count only when the mapping asks for them. A mapping for key 65 with modifiers
        // 2 ignores key 65 with modifiers 0 if bCheckForModifiers is set, and matches it
        // otherwise.
        if (mapping.iKeyID != iKey || (mapping.bCheckForModifiers && mapping.iKeyModifiers != iModifiers))
            continue;
        if (!mapping.bIsActivated)
            return false;
        CGUIObject* pMapped = pComposite->GetObjectByID(mapping.mappedObjectID, false);
        if (pMapped != nullptr)
        {
            bResult = DeliverToObject(pMapped, mapping, iKey, iModifiers, bKeyDown);
            // The flag applies once the target is found, so even an inaccessible object that
            // refused the key then counts as having handled it.
            if (m_bMarkEventAlwaysHandled)
                bResult = true;
        }
        // A command runs for presses and releases alike, whether or not the mapped object was
        // found, and marks the event as handled.
        if (!mapping.pCommand.IsNull())
        {
            // The associated object is fetched again here, because the delivery above may have run
            // code that changed it.
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->ExecuteFor(GetAssociatedObject(),
                                                                                  mapping.pCommand);
            bResult = true;
        }
        else if (pMapped == nullptr)
        {
            // Reached only by a mapping with neither a command nor a findable object; a mapping
            // that has just a command is valid and logs nothing.
            LogError(Qo_String("CGUIHotkeysBehaviour::HandleHotKeyContent: The mapped object with ID ") +
                     Qo_String(static_cast<int>(mapping.mappedObjectID)) + " for the key content " +
                     Qo_String(mapping.iKeyID) + " does not exist in the associated object.\n");
        }
    }
    return bResult;
}

CGUIBehaviourDecorator* CGUIHotkeysBehaviour::Clone()
{
    // The assignment brings over the mappings; it does not touch the associated object, so the
    // clone is not attached by it.
    auto* pClone = new CGUIHotkeysBehaviour(m_bMarkEventAlwaysHandled);
    *pClone = *this;
    return pClone;
}

void CGUIHotkeysBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(HotkeysBehaviourVersion, OldestHotkeysBehaviourVersion);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const bool bMarkEventAlwaysHandled = pReader->ReadBool("MarkEventAlwaysHandled");
    const int32_t iCount = pReader->ReadInt("NumberOfKeyMappings");
    // Collected first, growing only with the mappings really read, so that
    // a broken block or a count beyond the data changes nothing.
    std::vector<HotKeyMap_t> read;
    // A count of zero or less reads no records. The fields must be read in exactly the order
    // WriteToStream writes them.
    for (int32_t i = 0; i < iCount; ++i)
    {
        // Value initialisation gives every field a defined start, including the command, which the
        // stream record does not carry.
        HotKeyMap_t mapping{};
        mapping.iKeyID = pReader->ReadInt("KeyID");
        mapping.iKeyModifiers = pReader->ReadInt("KeyModifiers");
        mapping.bCheckForModifiers = pReader->ReadBool("CheckForModifiers");
        mapping.bIsActivated = pReader->ReadBool("IsActivated");
        mapping.mappedObjectID = pReader->ReadObjectID("MappedObjectID");
        mapping.bObjectIsAbstract = pReader->ReadBool("ObjectIsAbstract");
        read.push_back(mapping);
    }
    m_bMarkEventAlwaysHandled = bMarkEventAlwaysHandled;
    for (const HotKeyMap_t& mapping : read)
        m_KeyMappings.AddAtEnd(mapping);
}

void CGUIHotkeysBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_HOTKEY, HotkeysBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteBool(m_bMarkEventAlwaysHandled, "MarkEventAlwaysHandled");
    // The count goes ahead of the records because the reader uses it to know how many to expect.
    pWriter->WriteInt(static_cast<int32_t>(m_KeyMappings.GetCount()), "NumberOfKeyMappings");
    for (auto* pNode = m_KeyMappings.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const HotKeyMap_t& mapping = pNode->m_Element;
        pWriter->WriteInt(mapping.iKeyID, "KeyID");
        pWriter->WriteInt(mapping.iKeyModifiers, "KeyModifiers");
        pWriter->WriteBool(mapping.bCheckForModifiers, "CheckForModifiers");
        pWriter->WriteBool(mapping.bIsActivated, "IsActivated");
        pWriter->WriteObjectID(mapping.mappedObjectID, "MappedObjectID");
        pWriter->WriteBool(mapping.bObjectIsAbstract, "ObjectIsAbstract");
    }
    // Takes the same flag as the header call, so that the opening and closing of the block match.
    WriteClassFooter(bWriteClassID);
}
