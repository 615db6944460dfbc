#include "ResourceAnimationChainImporter.h"

#include "AnimationChainModifier.h"
#include "AnimationChainsView.h"
#include "AnimationIDManager.h"
#include "AnimationModifier.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamingException.h"
#include "CommonHelpers.h"
#include "EditorTexts.h"
#include "DialogImporter.h"
#include "ImportStreamReaderXML.h"
#include "ObjectIDManager.h"
#include "Qo_File.h"
#include "Workspace.h"

#include <algorithm>
#include <memory>

namespace resource_animation_chain_importer
{
const char* const CLASS_NAME = "CResourceAnimationChainImporter";
// The version of the animations file that the export writes.
constexpr Qo_Int32 FILE_VERSION = 1;

CGUIAnimation* LoadAnimation()
{
    return CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadAnimationFromStream();
}

// The file's "Animations" block up to its animations: the number of them.
Qo_Int32 ReadAnimationsHeader(CGUIStreamReader& reader)
{
    reader.DeleteCommentTag("Animations");
    const Qo_Int32 version = reader.ReadStreamingFileHeader();
    if (version != FILE_VERSION)
    {
        ::LogError(Qo_String(CLASS_NAME) + "::PrepareResourcesFromFile: Invalid file version " +
                   Qo_String(static_cast<int>(version)) + ".\n");
        throw CGUIStreamingException(Qo_String("File read error."), static_cast<int>(reader.GetLineNumber()),
                                     Qo_String(), Qo_String());
    }
    return reader.ReadInt("AnimationCount");
}
} // namespace resource_animation_chain_importer

namespace qev
{

ResourceAnimationChainImporter::ResourceAnimationChainImporter() = default;

ResourceAnimationChainImporter::~ResourceAnimationChainImporter() = default;

void ResourceAnimationChainImporter::PrepareResourcesFromFile(const Qo_String& /*rootFolder*/,
                                                              const Qo_String& animationsFile)
{
    namespace local = resource_animation_chain_importer;
    const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(animationsFile);
    m_File = animationsFile;
    try
    {
        // Every ID read as the number the file holds: nothing comes in yet.
        ImportStreamReaderXML reader;
        reader.SetMapping(false);
        const CGUIStreamReaderFileGuard attached(&reader, pFile.get());
        // Each block is read from the file before it counts, so a count
        // larger than what the file holds ends in the reader's failure.
        const Qo_Int32 animations = local::ReadAnimationsHeader(reader);
        for (Qo_Int32 i = 0; i < animations; ++i)
        {
            const std::unique_ptr<CGUIAnimation> pAnimation(local::LoadAnimation());
            if (pAnimation != nullptr)
                m_AnimationBlocks.emplace(pAnimation->GetAnimationID(), i);
        }
        const Qo_Int32 chains = reader.ReadInt("AnimationChainCount");
        for (Qo_Int32 i = 0; i < chains; ++i)
        {
            CGUIAnimationChain::StreamBlock_t block;
            CGUIAnimationChain::ReadStreamBlock(block);
            if (block.iChainID <= 0 || m_Chains.count(block.iChainID) != 0)
                continue;
            SourceChain_t chain;
            chain.iChainType = block.iChainType;
            chain.bCyclic = block.bCyclic;
            for (auto* pNode = block.entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                chain.entries.emplace_back(pNode->m_Element.iAnimationID, pNode->m_Element.iOffset);
            m_Chains.emplace(block.iChainID, std::move(chain));
        }
        reader.DeleteCommentTag("/Animations");
    }
    catch (const CGUIStreamingException& exception)
    {
        SetError();
        LogError(Qo_String(local::CLASS_NAME) + "::PrepareResourcesFromFile: Caught a streaming exception." +
                 exception.GetDescription());
    }
    catch (...)
    {
        SetError();
        LogError(Qo_String(local::CLASS_NAME) + "::PrepareResourcesFromFile: Some error occurred.");
        throw;
    }
}

Qo_Int32 ResourceAnimationChainImporter::MapResourceID(Qo_Int32 sourceID)
{
    // The project holds no chains of the framework's own.
    if (sourceID <= 0)
        return 0;
    const auto found = m_Chains.find(sourceID);
    if (found == m_Chains.end())
        return 0;
    if (found->second.newID == 0)
        found->second.newID = ImportChain(found->second);
    return found->second.newID;
}

Qo_Int32 ResourceAnimationChainImporter::ImportChain(const SourceChain_t& chain)
{
    namespace local = resource_animation_chain_importer;
    CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    // Which block holds each animation of the chain.
    std::map<Qo_Int32, Qo_Int32> needed;
    for (const auto& entry : chain.entries)
    {
        const auto block = m_AnimationBlocks.find(entry.first);
        if (block != m_AnimationBlocks.end())
            needed.emplace(block->second, entry.first);
    }
    // The chain's animations, made anew with their IDs remapped; owned here
    // until the chain holds them.
    std::map<Qo_Int32, std::unique_ptr<CGUIAnimation>> loaded;
    CGUIAnimationChain* pFrameworkChain = nullptr;
    std::unique_ptr<AnimationChainModifier> pChain;
    try
    {
        if (!needed.empty())
        {
            const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(m_File);
            // A reader of its own beside the dialog's, which is half-way
            // through its file.
            ImportStreamReaderXML reader;
            const CGUIStreamReaderFileGuard attached(&reader, pFile.get());
            reader.SetMapping(false);
            const Qo_Int32 animations = local::ReadAnimationsHeader(reader);
            const Qo_Int32 last = std::min(needed.rbegin()->first, animations - 1);
            for (Qo_Int32 i = 0; i <= last; ++i)
            {
                const auto wanted = needed.find(i);
                // The blocks of other chains are read past: what they name
                // does not come in.
                reader.SetMapping(wanted != needed.end());
                std::unique_ptr<CGUIAnimation> pAnimation(local::LoadAnimation());
                if (wanted == needed.end() || pAnimation == nullptr)
                    continue;
                // Its ID is the source's, which the project may use.
                pHandler->AssignFreeAnimationID(pAnimation.get());
                loaded[wanted->second] = std::move(pAnimation);
            }
        }

        AnimationIDManager& chains = *OpenWorkspace().GetAnimationIDM();
        pFrameworkChain = new CGUIAnimationChain(chain.iChainType, chain.bCyclic);
        pChain = std::make_unique<AnimationChainModifier>(pFrameworkChain->GetChainID());
        pChain->SetAnimationChain(pFrameworkChain);
        for (const auto& entry : chain.entries)
        {
            const auto found = loaded.find(entry.first);
            // An animation that the file lacks is left out, as the player
            // leaves it out; one that the chain plays twice comes in once.
            if (found == loaded.end() || found->second == nullptr)
                continue;
            auto pModifier = std::make_unique<AnimationModifier>(nullptr);
            pModifier->SetAnimationID(found->second->GetAnimationID());
            const unsigned uiStart = static_cast<unsigned>(std::max<Qo_Int32>(0, entry.second));
            pModifier->SetStartAndFinishTime(uiStart, uiStart + found->second->GetDuration());
            // The handler and, through its entry, the chain hold it now.
            found->second.release();
            pChain->AddModifier(pModifier.release());
        }
        pChain->RebuildChain();
        chains.AddAnimationChain(pChain.get(), Qo_String());
    }
    catch (...)
    {
        LogError(Qo_String(local::CLASS_NAME) + "::ImportChain: The animation chain could not be imported from '" +
                 m_File + "'.\n");
        pChain.reset();
        delete pFrameworkChain;
        return 0;
    }
    AnimationChainModifier* pAdded = pChain.release();
    // The animation window lists the chains it was shown; the new one joins.
    if (AnimationChainsView* pView = AnimationChainsView::Find())
        pView->AddChainControl(pAdded);
    return pFrameworkChain->GetChainID();
}

void ResourceAnimationChainImporter::NoteDroppedChain(Qo_Int32 objectID)
{
    // What the user finds the object by: its ID name in the project.
    Qo_String object;
    if (objectID != 0)
    {
        try
        {
            object = OpenWorkspace().GetObjectIDM()->GetIDName(objectID);
        }
        catch (...)
        {
            object = Qo_String();
        }
    }
    const Qo_String dialog = DialogImporter::GetInstance()->GetLoadingDialogName();
    const Qo_String entry = (dialog.IsEmpty() ? Qo_String() : dialog + ": ") +
                            (object.IsEmpty() ? EditorText(EditorTextID::IMPORT_OBJECT_WITHOUT_ID) : object);
    if (std::find(m_Dropped.begin(), m_Dropped.end(), entry) == m_Dropped.end())
        m_Dropped.push_back(entry);
}

} // namespace qev
