/*
 * Keeps the animations and animation chains in two linked lists and finds them by ID with a linear
 * search from the front. Adding, looking up, removing and deleting for both kinds go through the
 * same small templates, so the two lists follow the same ID rules. Entries still linked are owned
 * by the handler: deleting unlinks an entry first and then frees it, while the remove methods only
 * unlink. The stream methods read and write animations first and chains second, each group
 * preceded by its count, so both sides must keep the same order.
 */
#include "CGUIAnimationHandler.h"

#include <memory>

#include "CGUIAnimation.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationObserver.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_TSafeIterator.h"

namespace
{
// These two numbers are the values that SetObjectDeletionMode takes as a plain int, so changing
// them changes what callers get.
constexpr int DeleteObjectAnimations = 1;
constexpr int StopObjectAnimations = 0;
// Reading mode of the resource-file handler: buffered as its settings say.
constexpr int AnimationResourceReadMode = 2;
#ifndef VELTRA_PLAYER_BUILD
// Goes into the file header; it is needed only where the writing code below is compiled.
constexpr int32_t AnimationsFileVersion = 1;
#endif

// The two overloads give FindByID and FindFreeID one name for the ID of either entry type, so the
// templates need no knowledge of the classes.
int IDOf(const CGUIAnimation* pAnimation)
{
    return pAnimation->GetAnimationID();
}
int IDOf(const CGUIAnimationChain* pChain)
{
    return pChain->GetChainID();
}

// The first entry with the ID, or null.
template <typename TEntry>
TEntry* FindByID(const Qo_TListDoubleLinked<TEntry*>& list, const int& iID)
{
    // With duplicate IDs in the list the entry nearer the front wins, so the insertion order
    // decides which one a lookup returns.
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (IDOf(pNode->m_Element) == iID)
            return pNode->m_Element;
    }
    return nullptr;
}

// Unlinks and deletes every entry; the walk survives destructors that remove
// other entries.
template <typename TEntry>
void DeleteEntries(Qo_TListDoubleLinked<TEntry*>& list)
{
    Qo_TSafeIterator<TEntry*> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
    {
        TEntry* pEntry = it.GetElement();
        // Unlinking comes before the delete because an entry's destructor calls back into the
        // handler to remove itself; by then it is no longer in the list. The pointer is fetched
        // beforehand, as the iterator's node is gone after this call.
        list.RemoveAt(it);
        delete pEntry;
    }
}
} // namespace

void CGUIAnimationHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A second call leaves the existing handler and its registered entries alone instead of
    // replacing them.
    if (!pRegistry->HasAnimationHandler())
        pRegistry->SetAnimationHandler(new CGUIAnimationHandler());
}

// Deleting is the starting mode. With VELTRA_PLAYER_BUILD defined the setter for the mode does not
// exist, so there it stays that way.
CGUIAnimationHandler::CGUIAnimationHandler()
    : m_iObjectDeletionMode(DeleteObjectAnimations), m_uiDefaultStepTime(DEFAULT_STEP_TIME)
{
}

CGUIAnimationHandler::~CGUIAnimationHandler()
{
    DeleteAll();
}

template <typename TEntry>
int CGUIAnimationHandler::FindFreeID(const Qo_TListDoubleLinked<TEntry*>& list)
{
    if (list.GetCount() == 0)
        return 1;
    // The last entry holds the starting number itself, so the loop advances at least once. IDs 1,
    // 2, 5 give 6, and the gap at 3 is not filled. IDs 4, 3 start at 3, find 3 and 4 taken and
    // give 5.
    int iCandidate = IDOf(list.GetLast());
    while (FindByID(list, iCandidate) != nullptr)
        ++iCandidate;
    return iCandidate;
}

unsigned CGUIAnimationHandler::AddAnimation(CGUIAnimation* pAnimation)
{
    if (pAnimation == nullptr)
        return 0;
    const int iID = FindFreeID(m_Animations);
    // The ID must be set before registering, because AddAnimationInternal reads it back from the
    // animation. Whatever ID the animation held before is overwritten, so an animation that is
    // already registered gets a new number but no second list entry.
    pAnimation->SetAnimationID(iID);
    AddAnimationInternal(pAnimation);
    return static_cast<unsigned>(iID);
}

void CGUIAnimationHandler::AddAnimationInternal(CGUIAnimation* pAnimation)
{
    if (pAnimation == nullptr)
        return;
    const int iID = pAnimation->GetAnimationID();
    CGUIAnimation* pHolder = FindByID(m_Animations, iID);
    // The animation is already linked under this ID. That is the normal case for one just loaded
    // from a stream, and linking it again would make the list delete it twice.
    if (pHolder == pAnimation)
        return;
    if (pHolder != nullptr)
    {
        LogError(Qo_String("CGUIAnimationHandler::AddAnimationInternal: The animation id ") + Qo_String(iID) +
                 " already exists. The animation will not be added.\n");
        return;
    }
    m_Animations.AddAtEnd(pAnimation);
}

int CGUIAnimationHandler::AddAnimationChain(CGUIAnimationChain* pChain)
{
    if (pChain == nullptr)
        return 0;
    const int iID = FindFreeID(m_AnimationChains);
    // As with animations, the ID is stored first, since AddAnimationChainInternal checks the one
    // the chain carries.
    pChain->SetChainID(iID);
    AddAnimationChainInternal(pChain);
    return iID;
}

void CGUIAnimationHandler::AddAnimationChainInternal(CGUIAnimationChain* pChain)
{
    if (pChain == nullptr)
        return;
    const int iID = pChain->GetChainID();
    if (FindByID(m_AnimationChains, iID) != nullptr)
    {
        LogError(Qo_String("CGUIAnimationHandler::AddAnimationChainInternal: The animation chain id ") +
                 Qo_String(iID) + " already exists. The animation chain will not be added.\n");
        return;
    }
    m_AnimationChains.AddAtEnd(pChain);
}

CGUIAnimation* CGUIAnimationHandler::GetAnimation(const int& iAnimationID) const
{
    return FindByID(m_Animations, iAnimationID);
}

CGUIAnimationChain* CGUIAnimationHandler::FindAnimationChain(const int& iChainID) const
{
    return FindByID(m_AnimationChains, iChainID);
}

void CGUIAnimationHandler::RemoveAnimation(CGUIAnimation* pAnimation)
{
    m_Animations.Remove(pAnimation);
}

void CGUIAnimationHandler::RemoveAnimationChain(CGUIAnimationChain* pChain)
{
    m_AnimationChains.Remove(pChain);
}

bool CGUIAnimationHandler::DeleteAnimation(CGUIAnimation* pAnimation)
{
    // The result of Remove decides about the delete: a pointer that is not in the list is left
    // untouched, so only registered animations are freed here.
    if (pAnimation == nullptr || !m_Animations.Remove(pAnimation))
        return false;
    delete pAnimation;
    return true;
}

void CGUIAnimationHandler::DeleteAllAnimations()
{
    DeleteEntries(m_Animations);
}

void CGUIAnimationHandler::DeleteAllAnimationChains()
{
    DeleteEntries(m_AnimationChains);
}

void CGUIAnimationHandler::DeleteAll()
{
    DeleteAllAnimations();
    DeleteAllAnimationChains();
}

void CGUIAnimationHandler::RemoveObserver(CGUIAnimationObserver* pObserver)
{
    // This plain walk relies on RemoveObserver leaving m_Animations unchanged; unlinking the
    // current node would break the step to the next one.
    for (auto* pNode = m_Animations.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->RemoveObserver(pObserver);
}

void CGUIAnimationHandler::OnObjectDeleted(CGUIObject* pObject)
{
    // Filtering out the other modes here lets the else branch below stand for mode 0 alone. A mode
    // of 2, for example, leaves all animations as they are.
    if (m_iObjectDeletionMode != DeleteObjectAnimations && m_iObjectDeletionMode != StopObjectAnimations)
        return;
    Qo_TSafeIterator<CGUIAnimation*> it;
    for (it.IterateFromBegin(m_Animations); it.IsValid(); it.Next())
    {
        CGUIAnimation* pAnimation = it.GetElement();
        // Several animations may drive the same object, so the walk goes through the whole list
        // and does not end at the first match.
        if (pAnimation->GetAnimatedObject() != pObject)
            continue;
        if (m_iObjectDeletionMode == DeleteObjectAnimations)
        {
            m_Animations.RemoveAt(it);
            delete pAnimation;
        }
        else
        {
            // The animation stays with its object ID and finds the object
            // again when it starts next.
            pAnimation->StopAnimation();
            // The object is cleared only after the stop, because stopping may still need it:
            // CGUIAnimationMoveInOut::NotifyObservers hides its object through this pointer.
            pAnimation->SetAnimatedObject(nullptr);
        }
    }
}

void CGUIAnimationHandler::StartAnimationChain(const int& iChainID)
{
    // An ID that no chain holds is ignored without a log line.
    if (CGUIAnimationChain* pChain = FindAnimationChain(iChainID))
        pChain->StartAnimation();
}

void CGUIAnimationHandler::StopAnimationChain(const int& iChainID)
{
    if (CGUIAnimationChain* pChain = FindAnimationChain(iChainID))
        pChain->StopAnimation();
}

void CGUIAnimationHandler::StopAllAnimationChains()
{
    // The safe iterator allows the list to change while a chain is being stopped.
    Qo_TSafeIterator<CGUIAnimationChain*> it;
    for (it.IterateFromBegin(m_AnimationChains); it.IsValid(); it.Next())
        it.GetElement()->StopAnimation();
}

bool CGUIAnimationHandler::ReadAnimationsFromFile(const Qo_String& fileName)
{
    // Declared outside the try block so that the streaming handler can name the file. It holds the
    // caller's name until MakeListFileName has returned, and the built name afterwards.
    Qo_String name = fileName;
    try
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        name = CGUIComponentRegistry::GetInstance()->GetResourceManager()->MakeListFileName(name, "animations_");

        const CGUIOpenResourceFile file(name, AnimationResourceReadMode);
        if (file.Get() == nullptr)
        {
            // A reader has nothing to read without a file.
            LogError(Qo_String("CGUIAnimationHandler::ReadAnimationsFromFile: Could not load file '") + name +
                     "'.\n");
            return false;
        }
        // Declared after the file and therefore destroyed before it, also when an exception passes
        // through, so the guard ends while the file still exists.
        const CGUIStreamReaderFileGuard attached(pReader, file.Get());
        ReadAnimationsFromStream();
        return true;
    }
    catch (CGUIStreamingException& e)
    {
        // The name must be set before GetDescription is called for the log line.
        e.SetFileName(name);
        LogError(Qo_String("CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception.") +
                 e.GetDescription());
    }
    catch (...)
    {
        LogError("CGUIAnimationHandler::ReadAnimationsFromFile: Error while streaming the animation file.\n");
    }
    // Reached only after an exception. Nothing is rolled back: animations and chains registered
    // before the failure stay in their lists.
    return false;
}

void CGUIAnimationHandler::ReadAnimationsFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("Animations");
    pReader->ReadStreamingFileHeader();

    // A count of zero or below skips the loop, and reading goes on with the chain count.
    const int32_t iAnimationCount = pReader->ReadInt("AnimationCount");
    CGUIFactoryManager* pFactoryManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    for (int32_t i = 0; i < iAnimationCount; ++i)
    {
        // The new animation registered itself when it was built; under the
        // ID it read it may now collide with another one.
        CGUIAnimation* pAnimation = pFactoryManager->LoadAnimationFromStream();
        if (pAnimation != nullptr)
            AddAnimationInternal(pAnimation);
    }

    const int32_t iChainCount = pReader->ReadInt("AnimationChainCount");
    for (int32_t i = 0; i < iChainCount; ++i)
    {
        // Registered by its constructor; the handler keeps it also when its
        // block turns out broken.
        CGUIAnimationChain* pChain = new CGUIAnimationChain();
        pChain->ReadFromStream();
    }
    pReader->DeleteCommentTag("/Animations");
}

#ifndef VELTRA_PLAYER_BUILD

void CGUIAnimationHandler::AssignFreeAnimationID(CGUIAnimation* pAnimation)
{
    // The animation's own ID counts as taken when it is registered: if it is the only entry and
    // holds 1, it gets 2. An unregistered animation gets an ID but is not added to the list, so a
    // second call before it is added can hand out the same number.
    if (pAnimation != nullptr)
        pAnimation->SetAnimationID(FindFreeID(m_Animations));
}

void CGUIAnimationHandler::AssignFreeAnimationChainID(CGUIAnimationChain* pChain)
{
    if (pChain != nullptr)
        pChain->SetChainID(FindFreeID(m_AnimationChains));
}

CGUIAnimationChain* CGUIAnimationHandler::GetAnimationChain(const int& iChainID) const
{
    return FindAnimationChain(iChainID);
}

bool CGUIAnimationHandler::DeleteAnimation(const int& iAnimationID)
{
    // An unknown ID becomes a null pointer, for which the other overload returns false.
    return DeleteAnimation(GetAnimation(iAnimationID));
}

void CGUIAnimationHandler::SetID(CGUIAnimationChain* pChain, const int& iChainID)
{
    // Without the comparison, setting the ID a registered chain already has would find the chain
    // itself and report a collision.
    if (pChain == nullptr || pChain->GetChainID() == iChainID)
        return;
    if (FindAnimationChain(iChainID) != nullptr)
    {
        LogError("CGUIAnimationHandler::SetID: Can't change ID of AnimationChain: collision!\n");
        return;
    }
    pChain->SetChainID(iChainID);
}

bool CGUIAnimationHandler::WriteAnimationsToFile(const Qo_String& fileName)
{
    // Leaving before the file is opened means that an existing file is not touched when there is
    // nothing to write.
    if (m_Animations.GetCount() == 0 && m_AnimationChains.GetCount() == 0)
        return false;
    try
    {
        std::unique_ptr<Qo_File> pFile(CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(fileName,
                                                                                          Qo_File::MODE_WRITE));
        if (pFile == nullptr || !pFile->IsOpen())
        {
            LogError(Qo_String("CGUIAnimationHandler::WriteAnimationsToFile: Could not open file '") + fileName +
                     "'.\n");
            // Caught by the outer handler below, so a failed open logs two lines before the caller
            // gets its exception.
            throw CGUIException();
        }
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        pWriter->SetStreamingFile(pFile.get());
        try
        {
            WriteAnimationsToStream();
        }
        catch (...)
        {
            // The writer must not keep the file that is freed on the way out.
            pWriter->SetStreamingFile(nullptr);
            throw;
        }
        pFile.reset();
        pWriter->SetStreamingFile(nullptr);
        return true;
    }
    catch (...)
    {
        LogError(Qo_String("CGUIAnimationHandler::WriteAnimationsToFile: Could not write animations file '") +
                 fileName + "'.\n");
        // Whatever went wrong inside, the caller has a single exception type to handle.
        throw CGUIException();
    }
}

void CGUIAnimationHandler::WriteAnimationsToStream()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("Animations");
    pWriter->WriteStreamingFileHeader(AnimationsFileVersion);
    // The count must match the number of entries that follow, because the reader loops by it and
    // does not look for an end mark.
    pWriter->WriteInt(static_cast<int32_t>(m_Animations.GetCount()), "AnimationCount");
    for (auto* pNode = m_Animations.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pWriter->WriteGUIAnimation(pNode->m_Element);
    pWriter->WriteInt(static_cast<int32_t>(m_AnimationChains.GetCount()), "AnimationChainCount");
    // Chains are read back by constructing CGUIAnimationChain directly, whereas animations are
    // created by the factory manager.
    for (auto* pNode = m_AnimationChains.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->WriteToStream(false);
    pWriter->WriteCommentTag("/Animations");
}

#endif // VELTRA_PLAYER_BUILD
