/*
 * Keeps a framework animation chain in step with an ordered list of modifiers. Changes arrive as
 * observer callbacks from the modifiers: new values or a reload go through RebuildChain, which
 * refills the chain from the list, while a timing change only moves the existing entries. Adding
 * and reordering touch the list alone, so the chain follows at the next RebuildChain. Two stream
 * forms exist: the object form carries just the chain's block, the copy form also the modifiers.
 */
#include "AnimationChainModifier.h"

#include "AnimationChainModifierObserver.h"
#include "AnimationModifier.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

#include <algorithm>
#include <memory>

namespace
{
// The plain object's class ID: no factory makes a chain modifier of its
// object form.
constexpr int CHAIN_MODIFIER_CLASS_ID = -22;
constexpr unsigned CHAIN_MODIFIER_CLASS_VERSION = 2;
constexpr unsigned CHAIN_MODIFIER_OLDEST_VERSION = 1;
} // namespace

namespace qev
{

// Starts without a framework chain; until one is set or read in copy form, RebuildChain only
// returns the count.
AnimationChainModifier::AnimationChainModifier(const int& iChainID)
    : CGUIObject(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0), m_iChainID(iChainID), m_pChain(nullptr)
{
}

AnimationChainModifier::~AnimationChainModifier()
{
    // The observers are told while the modifiers still exist, and the list is emptied before the
    // first modifier is deleted.
    m_Observers.ForEach([this](AnimationChainModifierObserver& observer) { observer.OnChainModifierDeleted(this); });
    m_Observers.Clear();
    for (AnimationModifier* pModifier : m_Modifiers)
        delete pModifier;
}

void AnimationChainModifier::AddModifier(AnimationModifier* pModifier)
{
    // From here the modifier's changes reach the On... callbacks below.
    pModifier->AddObserver(this);
    m_Modifiers.push_back(pModifier);
}

void AnimationChainModifier::RemoveModifier(AnimationModifier* pModifier)
{
    const auto found = std::find(m_Modifiers.begin(), m_Modifiers.end(), pModifier);
    if (found == m_Modifiers.end())
        return;
    pModifier->RemoveObserver(this);
    // Taken out before the delete, so that RebuildChain does not visit a deleted modifier.
    m_Modifiers.erase(found);
    delete pModifier;
    RebuildChain();
}

void AnimationChainModifier::SetModifierOrder(const std::vector<AnimationModifier*>& modifiers)
{
    // The sizes are compared first because this form of is_permutation assumes a second range at
    // least as long as the first. Repeats count: with A and B held, the order A, A is refused.
    if (modifiers.size() != m_Modifiers.size() ||
        !std::is_permutation(modifiers.begin(), modifiers.end(), m_Modifiers.begin()))
        return;
    m_Modifiers = modifiers;
}

unsigned AnimationChainModifier::IndexOf(const AnimationModifier* pModifier) const
{
    // With three modifiers held, an unknown one gives 3, for which GetModifier returns null.
    return static_cast<unsigned>(std::find(m_Modifiers.begin(), m_Modifiers.end(), pModifier) - m_Modifiers.begin());
}

AnimationModifier* AnimationChainModifier::GetModifier(unsigned uiIndex) const
{
    return uiIndex < m_Modifiers.size() ? m_Modifiers[uiIndex] : nullptr;
}

void AnimationChainModifier::AddObserver(AnimationChainModifierObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void AnimationChainModifier::RemoveObserver(AnimationChainModifierObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void AnimationChainModifier::NotifyChainChanged()
{
    m_Observers.ForEach([this](AnimationChainModifierObserver& observer) { observer.OnChainChanged(this); });
}

unsigned AnimationChainModifier::RebuildChain()
{
    if (m_pChain != nullptr)
    {
        // Emptied first, otherwise each rebuild would add the same animations again.
        m_pChain->RemoveAllAnimations();
        for (AnimationModifier* pModifier : m_Modifiers)
            m_pChain->AddAnimation(pModifier->GetAnimation(), pModifier->GetStartTime());
    }
    return GetNumberOfModifiers();
}

void AnimationChainModifier::OnValuesChanged(AnimationModifier* /*pModifier*/)
{
    RebuildChain();
}

void AnimationChainModifier::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    RebuildChain();
}

void AnimationChainModifier::OnTimingChanged(AnimationModifier* pModifier)
{
    if (m_pChain != nullptr && pModifier->GetAnimation() != nullptr)
        m_pChain->SetEntryOffsets(pModifier->GetAnimation(), pModifier->GetStartTime());
}

void AnimationChainModifier::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", CHAIN_MODIFIER_CLASS_ID, CHAIN_MODIFIER_CLASS_VERSION);
    // Without a chain only header and footer are written. ReadFromStream likewise expects the
    // block only when it holds a chain, so both sides must agree on that.
    if (m_pChain != nullptr)
        m_pChain->WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void AnimationChainModifier::ReadFromStream()
{
    ReadAndCheckClassVersion(CHAIN_MODIFIER_CLASS_VERSION, CHAIN_MODIFIER_OLDEST_VERSION);
    if (m_pChain != nullptr)
    {
        m_pChain->ReadFromStream();
        // The ID is taken over after the read, when the chain has its streamed values.
        m_iChainID = m_pChain->GetChainID();
    }
    m_Observers.ForEach([this](AnimationChainModifierObserver& observer) { observer.OnChainChanged(this); });
}

void AnimationChainModifier::WriteWithAnimations()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // Written even without a chain: the flag tells ReadWithAnimations to stop there.
    pWriter->WriteBool(m_pChain != nullptr, "IsValid");
    if (m_pChain == nullptr)
        return;
    m_pChain->WriteToStream(true);
    pWriter->WriteInt(static_cast<int32_t>(m_Modifiers.size()), "AnimationCount");
    for (AnimationModifier* pModifier : m_Modifiers)
        pModifier->WriteWithAnimation();
}

void AnimationChainModifier::ReadWithAnimations()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    if (!pReader->ReadBool("IsValid"))
        return;
    delete m_pChain;
    // Cleared before the allocation, so that a throw there leaves no pointer to the deleted chain.
    m_pChain = nullptr;
    auto* pChain = new CGUIAnimationChain();
    m_pChain = pChain;
    pChain->ReadFromStream();
    // Its entries name the copied chain's animations: they go at once, so
    // that the copy never holds (and on its deletion deletes) the animations
    // of another chain; the modifiers' new animations take their place.
    pChain->RemoveAllAnimations();
    // Must follow the chain's read, which would otherwise overwrite the newly assigned ID.
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->AssignFreeAnimationChainID(pChain);
    m_iChainID = pChain->GetChainID();
    const int32_t iCount = pReader->ReadInt("AnimationCount");
    for (int32_t i = 0; i < iCount; ++i)
    {
        // Held by the unique_ptr while reading, so a stream error deletes the half-read modifier;
        // release hands it to the list afterwards.
        auto pModifier = std::make_unique<AnimationModifier>(nullptr);
        pModifier->ReadWithAnimation();
        AddModifier(pModifier.release());
    }
    // One rebuild after the loop covers all the modifiers, as AddModifier does not rebuild.
    RebuildChain();
}

} // namespace qev
