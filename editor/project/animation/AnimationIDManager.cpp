/*
 * Keeps the project's chain modifiers in two linked places: records in the named sets, which map
 * an ID's name to a chain, and m_SortedChains, which owns the chains and fixes their order.
 * Reading builds the records first and the list afterwards, and AdoptUnlistedChains then appends
 * whatever the list missed. Two formats pass through the shared stream reader and writer: the
 * project file, whose writing may renumber framework chains, and the undo state, which keeps each
 * number as it is. The order of the framework's animation block relative to the records decides
 * when a modifier can be bound to its framework parts.
 */
#include "AnimationIDManager.h"

#include "AnimationChainModifier.h"
#include "AnimationChainsView.h"
#include "AnimationModifier.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

#include <algorithm>
#include <memory>

namespace qev
{

namespace
{
const char* const ANIMATION_CLASS_VERSION_TAG = "AnimationResourcePropertiesClassVersion";
constexpr int ANIMATION_PROPERTIES_CLASS_VERSION = 1;
// Files before this version carry the "Animations" block first.
constexpr int FIRST_VERSION_WITH_TRAILING_ANIMATIONS = 23;

CGUIAnimationHandler* AnimationHandler()
{
    return CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
}

// The reads must follow the order in which WriteClassData writes the list: opening tag, count, one
// "ID" string per chain, closing tag.
std::vector<Qo_String> ReadSortedChainNames()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("SortedChains");
    const unsigned uiCount = pReader->ReadUInt("NumberOfChains");
    // No room is taken ahead: the file itself bounds the names read.
    std::vector<Qo_String> names;
    for (unsigned i = 0; i < uiCount; ++i)
        names.push_back(pReader->ReadString("ID"));
    pReader->DeleteCommentTag("/SortedChains");
    return names;
}
} // namespace

AnimationIDManager::AnimationIDManager()
    : IDSetManager<AnimationChainResourceProperties>(-1, 0, KIND_ANIMATION), m_ClassVersion(0)
{
    IDManager::AddID(0, Qo_String("DUMMY_ANIMATION"), true);
}

AnimationIDManager::~AnimationIDManager()
{
    // The records are not cleared as in DeleteSortedChains, because the sets are destroyed
    // together with this object.
    for (AnimationChainModifier* pChain : m_SortedChains)
        delete pChain;
}

// A renumbering goes through the handler to the framework chain, so that chain's ID outranks the
// one the modifier was made with. A modifier made with 7 whose framework chain now has ID 3 yields
// 3.
int AnimationIDManager::ChainIDOf(const AnimationChainModifier* pChainModifier)
{
    const CGUIAnimationChain* pChain = pChainModifier->GetAnimationChain();
    return pChain != nullptr ? pChain->GetChainID() : pChainModifier->GetChainID();
}

Qo_String AnimationIDManager::NameOfChain(const AnimationChainModifier* pChainModifier) const
{
    const auto active = m_Sets.find(m_ActiveSetName);
    if (pChainModifier == nullptr || active == m_Sets.end())
        return Qo_String();
    // A linear search by pointer, since the records are keyed by name. It does not depend on the
    // chain's numbers, which may be out of step with the manager's IDs.
    for (const auto& record : active->second)
    {
        if (record.second.GetChainModifier() == pChainModifier)
            return record.first;
    }
    return Qo_String();
}

bool AnimationIDManager::IsListed(const AnimationChainModifier* pChainModifier) const
{
    return std::find(m_SortedChains.begin(), m_SortedChains.end(), pChainModifier) != m_SortedChains.end();
}

void AnimationIDManager::DeleteSortedChains()
{
    // No record may keep pointing at a chain that goes.
    for (auto& set : m_Sets)
        for (auto& record : set.second)
            record.second.SetChainModifier(nullptr);
    for (AnimationChainModifier* pChain : m_SortedChains)
        delete pChain;
    m_SortedChains.clear();
}

void AnimationIDManager::Reset()
{
    // The view lets go of its chain before the chains are deleted, so it is not left with a
    // selection that no longer exists.
    if (AnimationChainsView* pAnimationView = AnimationChainsView::Find())
        pAnimationView->SelectAnimationChain(nullptr);
    DeleteSortedChains();
    IDSetManager<AnimationChainResourceProperties>::Reset();
}

void AnimationIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteHeader(path, "USER_ANIMATION_RESOURCE_H", "USER_ANIMATION_TABLE");
}

void AnimationIDManager::WriteSubclassSpecificData(const IDTableEntry_t& entry)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    AnimationChainModifier* pChainModifier = GetIDProperties(entry.second.name).GetChainModifier();
    if (pChainModifier == nullptr)
    {
        LogError(Qo_String("AnimationIDManager::WriteSubclassSpecificData: Invalid Data!\n"));
        // Read back as an ID without a chain; an empty block could not be
        // read at all.
        pWriter->WriteUInt(0, "AnimationChainID");
        return;
    }
    // Renumbering comes before the ID is written, because ChainIDOf reads the framework chain. For
    // entry 3 holding framework chain 8 the file gets 3; if the handler refuses the change, it
    // gets 8, which still matches the chain.
    if (CGUIAnimationChain* pChain = pChainModifier->GetAnimationChain())
        AnimationHandler()->SetID(pChain, entry.first);
    pWriter->WriteUInt(static_cast<unsigned>(ChainIDOf(pChainModifier)), "AnimationChainID");
    pWriter->WriteUInt(pChainModifier->GetNumberOfModifiers(), "NumberOfAnimations");
    for (AnimationModifier* pModifier : pChainModifier->GetModifiers())
        pModifier->WriteModifierBlock();
}

void AnimationIDManager::WriteClassData()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(m_ClassVersion, ANIMATION_CLASS_VERSION_TAG);
    IDSetManager<AnimationChainResourceProperties>::WriteClassData();
    // The chains' own IDs may differ from the manager's until they are
    // renumbered, and a renumbering may be refused: the names come from
    // the records that hold the chains.
    std::vector<Qo_String> names;
    for (const AnimationChainModifier* pChain : m_SortedChains)
    {
        const Qo_String name = NameOfChain(pChain);
        if (name.IsEmpty())
            LogError(Qo_String("inconsistent data!\n"));
        else
            names.push_back(name);
    }
    pWriter->WriteCommentTag("SortedChains");
    // The count comes from the names found, not from m_SortedChains, so it matches the strings
    // that follow. With three chains of which one has no record, 2 is written and then two names.
    pWriter->WriteUInt(static_cast<unsigned>(names.size()), "NumberOfChains");
    for (const Qo_String& name : names)
        pWriter->WriteString(name, "ID");
    pWriter->WriteCommentTag("/SortedChains");
    // The framework block goes out last, so it carries the chain IDs as they stand after any
    // renumbering above. ReadClassData expects it at this place from version 23 on.
    AnimationHandler()->WriteAnimationsToStream();
}

void AnimationIDManager::ReadSubclassSpecificData(int id, int /*version*/)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_String name = GetIDName(id);
    // Every set holds a record under every ID.
    for (auto& set : m_Sets)
        set.second[name];
    const int iChainID = static_cast<int>(pReader->ReadUInt("AnimationChainID"));
    // The writer puts nothing after a zero, so returning before "NumberOfAnimations" leaves the
    // stream at the right place.
    if (iChainID == 0)
        return;
    auto pChainModifier = std::make_unique<AnimationChainModifier>(iChainID);
    // In files that carry the animations last, the framework chain may not exist yet.
    // ReadClassData makes up for that through FindFrameworkParts once the handler has read its
    // block.
    pChainModifier->SetAnimationChain(AnimationHandler()->GetAnimationChain(iChainID));
    const unsigned uiCount = pReader->ReadUInt("NumberOfAnimations");
    for (unsigned i = 0; i < uiCount; ++i)
    {
        // Both the chain and the modifier being read are held by unique_ptr, so a stream error
        // inside the block deletes them instead of leaking them.
        auto pModifier = std::make_unique<AnimationModifier>(nullptr);
        pModifier->ReadModifierBlock();
        pChainModifier->AddModifier(pModifier.release());
    }
    ChangeText(name, AnimationChainResourceProperties(pChainModifier.get()));
    // The list takes it over when the read ends, whichever way it ends.
    pChainModifier.release();
}

void AnimationIDManager::AdoptUnlistedChains()
{
    // Names sorted by ID give the appended chains a fixed order. With chains under IDs 1 to 4 and
    // a list of 3 and 1, the result is 3, 1, 2, 4.
    std::vector<Qo_String> names;
    GetIDNamesByID(names);
    const auto active = m_Sets.find(m_ActiveSetName);
    if (active == m_Sets.end())
        return;
    for (const Qo_String& name : names)
    {
        const auto record = active->second.find(name);
        if (record == active->second.end())
            continue;
        AnimationChainModifier* pChain = record->second.GetChainModifier();
        // The list owns its entries, so a chain entered twice would be deleted twice; the check
        // keeps each pointer single.
        if (pChain != nullptr && !IsListed(pChain))
        {
            FindFrameworkParts(pChain);
            m_SortedChains.push_back(pChain);
        }
    }
}

void AnimationIDManager::FindFrameworkParts(AnimationChainModifier* pChainModifier)
{
    if (pChainModifier->GetAnimationChain() == nullptr)
        pChainModifier->SetAnimationChain(AnimationHandler()->GetAnimationChain(pChainModifier->GetChainID()));
    // Passing a modifier its own ID is not idle: SetAnimationID looks the animation up in the
    // handler again and refreshes the modifier's cached copy. This binds modifiers that were read
    // before their animations existed.
    for (AnimationModifier* pModifier : pChainModifier->GetModifiers())
        pModifier->SetAnimationID(pModifier->GetAnimationID());
}

int AnimationIDManager::ReadClassData(int version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The records that point to the chains go with the sets.
    DeleteSortedChains();
    int count = 0;
    try
    {
        // With the animations in front, ReadSubclassSpecificData can find the framework chains at
        // once. Otherwise the records are read without them and the binding waits for the loop
        // over the names.
        const bool bAnimationsFirst = version < FIRST_VERSION_WITH_TRAILING_ANIMATIONS;
        if (bAnimationsFirst)
            AnimationHandler()->ReadAnimationsFromStream();
        m_ClassVersion = pReader->ReadInt(ANIMATION_CLASS_VERSION_TAG);
        count = IDSetManager<AnimationChainResourceProperties>::ReadClassData(version);
        const std::vector<Qo_String> names = ReadSortedChainNames();
        if (!bAnimationsFirst)
            AnimationHandler()->ReadAnimationsFromStream();
        for (const Qo_String& name : names)
        {
            // Older files renumber the chains to their IDs here.
            const int id = bAnimationsFirst ? GetID(name, true) : 0;
            AnimationChainModifier* pChainModifier = GetIDProperties(name).GetChainModifier();
            if (pChainModifier == nullptr)
                continue;
            if (IsListed(pChainModifier))
            {
                LogError(Qo_String("AnimationIDManager::ReadClassData: The chain '") + name +
                         "' is listed more than once.\n");
                continue;
            }
            if (bAnimationsFirst)
            {
                // The record was found by its old chain ID while the sets were read; only now,
                // with the lookup done, does the framework chain take the manager's ID.
                if (CGUIAnimationChain* pChain = pChainModifier->GetAnimationChain())
                    AnimationHandler()->SetID(pChain, id);
            }
            else
            {
                // The chains and animations exist only now.
                FindFrameworkParts(pChainModifier);
            }
            m_SortedChains.push_back(pChainModifier);
        }
    }
    catch (...)
    {
        // Until this call the new chains are reachable only through records, which do not delete
        // them. Adopting them before the exception goes on lets the next DeleteSortedChains or the
        // destructor free them.
        AdoptUnlistedChains();
        throw;
    }
    AdoptUnlistedChains();
    return count;
}

int AnimationIDManager::GetPropertiesClassVersion() const
{
    return ANIMATION_PROPERTIES_CLASS_VERSION;
}

void AnimationIDManager::ActivateSet(PropertyMap_t& /*set*/, const bool& /*bRequest*/) {}

void AnimationIDManager::WriteChainState()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // The framework's chains and animations lead here, so that ReadChainState can bind each chain
    // as soon as it reads its ID.
    AnimationHandler()->WriteAnimationsToStream();
    pWriter->WriteCommentTag("ChainState");
    std::vector<Qo_String> names;
    GetIDNamesByID(names);
    std::vector<Qo_String> projectNames;
    for (const Qo_String& name : names)
    {
        // IDs below the first user ID are standard ones, not the project's, and stay out of the
        // state.
        if (GetID(name, false) >= GetFirstUserID())
            projectNames.push_back(name);
    }
    pWriter->WriteUInt(static_cast<unsigned>(projectNames.size()), "NumberOfIDs");
    for (const Qo_String& name : projectNames)
    {
        const AnimationChainModifier* pChain = GetIDProperties(name).GetChainModifier();
        pWriter->WriteCommentTag("IDContent");
        pWriter->WriteInt(GetID(name, false), "ID");
        pWriter->WriteString(name, "Name");
        // The manager's ID and the chain's own ID are stored separately. ID 2 holding chain 9
        // comes back as exactly that pair, whereas a project save would try to make both 2.
        pWriter->WriteInt(pChain != nullptr ? ChainIDOf(pChain) : 0, "AnimationChainID");
        // Unlike the project file, the count is written even without a chain, because
        // ReadChainState reads it in either case.
        pWriter->WriteUInt(pChain != nullptr ? pChain->GetNumberOfModifiers() : 0, "NumberOfAnimations");
        if (pChain != nullptr)
        {
            for (AnimationModifier* pModifier : pChain->GetModifiers())
                pModifier->WriteModifierBlock();
        }
        pWriter->WriteCommentTag("/IDContent");
    }
    pWriter->WriteUInt(static_cast<unsigned>(m_SortedChains.size()), "NumberOfChains");
    for (const AnimationChainModifier* pChain : m_SortedChains)
        pWriter->WriteString(NameOfChain(pChain), "ID");
    pWriter->WriteCommentTag("/ChainState");
}

void AnimationIDManager::ReadChainState()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The modifiers go before the framework chains and animations they refer to, and before the
    // records are dropped, since DeleteSortedChains still walks those records.
    DeleteSortedChains();
    CGUIAnimationHandler* pHandler = AnimationHandler();
    pHandler->DeleteAllAnimationChains();
    pHandler->DeleteAllAnimations();
    // The sets keep their names; their records go with the IDs.
    IDManager::Reset();
    for (auto& set : m_Sets)
        set.second.clear();
    try
    {
        pHandler->ReadAnimationsFromStream();
        pReader->DeleteCommentTag("ChainState");
        const unsigned uiCount = pReader->ReadUInt("NumberOfIDs");
        for (unsigned i = 0; i < uiCount; ++i)
        {
            pReader->DeleteCommentTag("IDContent");
            const int id = pReader->ReadInt("ID");
            const Qo_String name = pReader->ReadString("Name");
            const int iChainID = pReader->ReadInt("AnimationChainID");
            const unsigned uiAnimations = pReader->ReadUInt("NumberOfAnimations");
            std::unique_ptr<AnimationChainModifier> pChain;
            if (iChainID != 0)
            {
                pChain = std::make_unique<AnimationChainModifier>(iChainID);
                pChain->SetAnimationChain(pHandler->GetAnimationChain(iChainID));
            }
            for (unsigned j = 0; j < uiAnimations; ++j)
            {
                // A block is read even when there is no chain to take it, which moves the stream
                // past it; the modifier is then deleted at the end of the pass.
                auto pModifier = std::make_unique<AnimationModifier>(nullptr);
                pModifier->ReadModifierBlock();
                if (pChain != nullptr)
                    pChain->AddModifier(pModifier.release());
            }
            pReader->DeleteCommentTag("/IDContent");
            // The chain still belongs to the unique_ptr while AddID runs, so an exception from it
            // does not leak the chain.
            AddID(id, name, AnimationChainResourceProperties(pChain.get()));
            // The list takes it over below, whichever way the read ends.
            pChain.release();
        }
        const unsigned uiListed = pReader->ReadUInt("NumberOfChains");
        for (unsigned i = 0; i < uiListed; ++i)
        {
            const Qo_String name = pReader->ReadString("ID");
            // The name is tested first, because a listed chain need not have a record and its
            // entry then names no known ID. Such entries are passed over.
            AnimationChainModifier* pChain = HasName(name) ? GetIDProperties(name).GetChainModifier() : nullptr;
            if (pChain != nullptr && !IsListed(pChain))
                m_SortedChains.push_back(pChain);
        }
        pReader->DeleteCommentTag("/ChainState");
    }
    catch (...)
    {
        AdoptUnlistedChains();
        throw;
    }
    AdoptUnlistedChains();
}

void AnimationIDManager::AddAnimationChain(AnimationChainModifier* pChainModifier, const Qo_String& prefix)
{
    if (pChainModifier == nullptr)
        return;
    const int id = ChainIDOf(pChainModifier);
    if (HasID(id))
    {
        const Qo_String name = GetIDName(id);
        if (GetIDProperties(name).GetChainModifier() != nullptr)
        {
            // Nothing has been changed at this point, so the caller still owns the chain when the
            // exception arrives.
            LogError(Qo_String("AnimationIDManager::AddAnimationChain: ID ") + Qo_String(static_cast<unsigned>(id)) +
                     " already exists.\n");
            throw IllegalResourceIDException();
        }
        ChangeText(name, AnimationChainResourceProperties(pChainModifier));
    }
    else
    {
        const Qo_String lead = (prefix.IsEmpty() ? Qo_String("ANI") : prefix) + "_";
        unsigned uiNumber = static_cast<unsigned>(id);
        // Only the number in the name moves on, not the ID. For ID 5 without a prefix, "ANI_5" is
        // tried first; if another ID has that name, the chain becomes "ANI_6" and keeps ID 5.
        while (HasName(lead + Qo_String(uiNumber)))
            ++uiNumber;
        AddID(id, lead + Qo_String(uiNumber), AnimationChainResourceProperties(pChainModifier));
    }
    // From here on the manager owns the chain. Both branches above have stored its record by now,
    // so NameOfChain can find it.
    m_SortedChains.push_back(pChainModifier);
}

void AnimationIDManager::RemoveAnimationChain(AnimationChainModifier* pChainModifier)
{
    if (pChainModifier == nullptr)
        return;
    // Until the next save a chain's framework ID may differ from its ID
    // here: the record that holds the chain names it.
    const Qo_String held = NameOfChain(pChainModifier);
    const Qo_String name = held.IsEmpty() ? GetIDName(ChainIDOf(pChainModifier)) : held;
    // This call can throw for an unknown ID, so it comes before the records and the list are
    // touched.
    RemoveID(name, true);
    for (auto& set : m_Sets)
        set.second.erase(name);
    const auto listed = std::find(m_SortedChains.begin(), m_SortedChains.end(), pChainModifier);
    if (listed != m_SortedChains.end())
        m_SortedChains.erase(listed);
}

} // namespace qev
