/*
 * Builds dialogs from streamed data. For each block a class ID is read, the factories are asked in
 * turn for an instance, and that instance reads its own content, coming back here for the blocks
 * nested in it. A block that cannot be read is either skipped up to its closing tag or reported by
 * an exception, which the file loaders turn into a partly read dialog or null. The shared reader,
 * the current object, the nesting depth and the flags belong to one load at a time. Factories must
 * be added before the first load.
 */
#include "CGUIFactoryManager.h"

#include <memory>

#include "CGUIAnimation.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactory.h"
#include "CGUILayouter.h"
#include "CGUIObject.h"
#include "CGUIProperties.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingControlException.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CommandClassID.h"
#include "GlobalPropertyID.h"
#include "Qo_File.h"

namespace
{
// Old streams name the call-API command by the ID it had before the
// standard commands were numbered.
constexpr Qo_Int32 LegacyCallAPIClassID = 10002;
// Compared for equality, so files with a lower version are refused just like those with a higher
// one.
constexpr Qo_Int32 DialogFileVersion = 1;
// Reading mode of the resource-file handler: buffered as its settings say.
constexpr int FactoryResourceReadMode = 2;

// The holders of the instance under construction: a plain part is owned
// alone, a command through its reference count from the start.
template <typename TClass>
TClass* InstanceOf(const std::unique_ptr<TClass>& holder)
{
    return holder.get();
}
CGUICommand* InstanceOf(const NSmartPtr::SharedPtr<CGUICommand>& holder)
{
    return holder.Get();
}
template <typename TClass>
void Hold(std::unique_ptr<TClass>& holder, TClass* pInstance)
{
    // Resetting to null deletes the part held so far; a failed load frees its half-read part this
    // way.
    holder.reset(pInstance);
}
void Hold(NSmartPtr::SharedPtr<CGUICommand>& holder, CGUICommand* pInstance)
{
    // The factory hands the command over with a count of 0, so it has to be held before its
    // reading can throw.
    holder.Reset(pInstance);
}

// Switches the standard-images property off for its lifetime and then puts
// back the value it found, also when a constructor throws.
class StandardImagesOff
{
public:
    // Scopes may nest: an inner one finds false and puts false back, and the outermost restores
    // the value set by the application.
    StandardImagesOff()
        : m_pProperties(CGUIComponentRegistry::GetInstance()->GetProperties()),
          m_Saved(m_pProperties->GetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES))
    {
        m_pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, false);
    }
    ~StandardImagesOff() { m_pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, m_Saved); }
    // A copy would put the saved value back a second time, possibly in the middle of another
    // scope.
    StandardImagesOff(const StandardImagesOff&) = delete;
    StandardImagesOff& operator=(const StandardImagesOff&) = delete;

private:
    // Must be declared before m_Saved: members are initialised in this order, and the saved value
    // is fetched through this pointer.
    CGUIProperties* m_pProperties;
    CGUIValue m_Saved;
};

} // namespace

// The registry holds the one manager. A second call keeps the present manager together with the
// factories already added to it.
void CGUIFactoryManager::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasFactoryManager())
        pRegistry->SetFactoryManager(new CGUIFactoryManager());
}

void CGUIFactoryManager::DeleteInstance()
{
    CGUIComponentRegistry::GetInstance()->DeleteFactoryManager();
}

// Starts without factories and with skipping off, so until that is switched on an unreadable block
// ends the load instead of being passed over.
CGUIFactoryManager::CGUIFactoryManager()
    : m_pCurrentObject(nullptr),
      m_pOwnPartsFactory(nullptr),
      m_bControlCreated(false),
      m_bLoadingFailed(false),
      m_bSkipCorruptedData(false),
      m_bDataSkipped(false),
      m_bReadRefused(false),
      m_bBlockMissing(false),
      m_uiNestingDepth(0),
      m_iStreamingMode(0)
{
}

CGUIFactoryManager::~CGUIFactoryManager()
{
    // Factories added without the flag stay with whoever made them. A flagged one is deleted
    // directly, whatever its reference count, so nothing else may own it.
    for (auto* pNode = m_Factories.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.bDeleteWithManager)
            delete pNode->m_Element.pFactory;
    }
}

// The order of adding is the order of asking: where two factories know the same class ID, the
// earlier one answers. The pointer must not be null, since AskFactories calls through it, and a
// flagged factory must be added only once or the destructor would delete it twice.
void CGUIFactoryManager::AddFactory(CGUIFactory* pFactory, const bool& bDeleteWithManager)
{
    m_Factories.AddAtEnd(FactoryEntry{bDeleteWithManager, pFactory});
}

// Puts one factory ahead of the list while the scope lives. Just CreateControl consults it;
// layouters, behaviours, commands, texts and animations still come from the list alone.
CGUIFactoryManager::OwnPartsScope::OwnPartsScope(CGUIFactoryManager& manager, CGUIFactory& factory)
    : m_Manager(manager), m_pPrevious(manager.m_pOwnPartsFactory)
{
    manager.m_pOwnPartsFactory = &factory;
}

CGUIFactoryManager::OwnPartsScope::~OwnPartsScope()
{
    // Giving back the previous factory instead of null lets scopes nest, as when a control with
    // its own parts contains another such control.
    m_Manager.m_pOwnPartsFactory = m_pPrevious;
}

// Called once a block has already failed, so that an empty factory list is reported as the cause
// instead of a seemingly invalid class ID. It returns when there is at least one factory, and the
// caller then reports the block.
void CGUIFactoryManager::CheckNofFactoryEntries()
{
    if (m_Factories.GetCount() != 0)
        return;
    LogError("CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the factory list. Please create "
             "and add at least the standard factory.\n");
    throw CGUIException();
}

CGUIFactoryManager::NestingLevel::NestingLevel(CGUIFactoryManager& manager) : m_Manager(manager)
{
    // The refusal flag has to survive while the exception climbs through all levels, so it is
    // cleared only when the outermost block of a new load begins.
    if (m_Manager.m_uiNestingDepth++ == 0)
        m_Manager.m_bReadRefused = false;
}

CGUIFactoryManager::NestingLevel::~NestingLevel()
{
    // Runs on exceptions too, so the depth is back at 0 after a failed load and the next one
    // starts afresh.
    --m_Manager.m_uiNestingDepth;
}

// Limits the recursion, and with it the stack, that nested data can demand. The caller's own level
// is already counted: a depth equal to MaxNestingDepth passes, one more is refused. Blocks with
// class ID 0 are not checked, as they hold nothing that could nest further.
void CGUIFactoryManager::CheckNestingDepth()
{
    if (m_uiNestingDepth <= MaxNestingDepth)
        return;
    // Set before the throw, because the enclosing levels test it to decide against skipping and
    // against logging the same failure again.
    m_bReadRefused = true;
    const Qo_UInt32 uiLine = CGUIStreamReader::GetInstance()->GetLineNumber();
    LogError(Qo_String("CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than ") +
             Qo_String(static_cast<unsigned>(MaxNestingDepth)) + " levels at line " +
             Qo_String(static_cast<unsigned>(uiLine)) + ". The dialog is refused.\n");
    throw CGUIStreamingException(Qo_String(), static_cast<int>(uiLine), Qo_String(), Qo_String());
}

template <typename TClass>
TClass* CGUIFactoryManager::AskFactories(TClass* (CGUIFactory::*pCreate)(const Qo_Int32&), const Qo_Int32& iClassID)
{
    // The call through the member pointer is still virtual, so one loop serves all kinds of part.
    // Null means that no factory knows the ID.
    for (auto* pNode = m_Factories.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        TClass* pInstance = (pNode->m_Element.pFactory->*pCreate)(iClassID);
        if (pInstance != nullptr)
            return pInstance;
    }
    return nullptr;
}

bool CGUIFactoryManager::CanSkip(const Qo_String& elementName) const
{
    // Binary streams carry no tags, so the end of a block cannot be found.
    return m_bSkipCorruptedData && !elementName.IsEmpty();
}

// Reads on from wherever the failed part stopped until the closing tag of its block has been
// consumed, so the next read starts at the following sibling. Callers must therefore not read the
// closing tag again.
void CGUIFactoryManager::SkipCorruptedData(const Qo_Int32& iClassID, const Qo_String& elementName)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Taken before the loop, since the reader's line moves on with every tag.
    const Qo_UInt32 uiStartLine = pReader->GetLineNumber();
    const Qo_String closingName = Qo_String("/") + elementName;

    // Blocks of the same class may nest (a composite's children, the object
    // part of a plain object), so the depth is counted.
    Qo_UInt32 uiDepth = 1;
    // For the remaining tags X, /X and /X of a block X the depth goes 2, 1, 0. If the data end
    // first, the reader throws and the loop is left that way.
    while (uiDepth != 0)
    {
        pReader->DeleteCommentTag("");
        const Qo_String& tag = pReader->GetLastTag();
        if (tag == elementName)
            ++uiDepth;
        else if (tag == closingName)
            --uiDepth;
    }

    LogError(Qo_String("CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line ") +
             Qo_String(static_cast<unsigned>(uiStartLine)) + " ID: " + Qo_String(static_cast<int>(iClassID)) +
             " Tag: " + elementName + "\n");
    // Stays set until the next LoadDialogFromFile clears it.
    m_bDataSkipped = true;
}

// Reads one block into the holder: opening tag, class ID, the part's own data, closing tag. Class
// ID 0 stands for no part, so the holder stays empty but the closing tag is still consumed. On
// failure the holder is emptied and the exception goes on to the caller. The kind supplies the tag
// of the ID, the messages and whether the old command ID is translated.
template <typename THolder, typename TClass>
void CGUIFactoryManager::LoadPartFromStream(const PartKind_t& kind, TClass* (CGUIFactory::*pCreate)(const Qo_Int32&),
                                            THolder& holder)
{
    const NestingLevel level(*this);
    try
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        // The opening tag is the class name of whatever the block holds. A part needs it only to skip its
        // block, so without skipping it is not taken (in the XML form that costs a text per part).
        pReader->DeleteCommentTag("");
        const Qo_String elementName = m_bSkipCorruptedData ? pReader->GetLastTag() : Qo_String();
        Qo_Int32 iClassID = pReader->ReadInt(kind.pcClassIDTag);
        // Restricted to commands: the same number read for a layouter or a text is passed on
        // unchanged.
        if (kind.bCommand && iClassID == LegacyCallAPIClassID)
            iClassID = CMD_CALLAPI;

        if (iClassID != 0)
        {
            // Checked before a factory is asked, so nothing is constructed for a refused level.
            CheckNestingDepth();
            Hold(holder, AskFactories(pCreate, iClassID));
            // Stays false both for an ID no factory knows and for a part whose reading failed;
            // both take the same way out below.
            bool bRead = false;
            if (InstanceOf(holder) != nullptr)
            {
                try
                {
                    InstanceOf(holder)->ReadFromStream();
                    bRead = true;
                }
                catch (...)
                {
                    // Any failure of the part's own reading counts as an
                    // unreadable block.
                }
            }
            if (!bRead)
            {
                // Has to come before the skip test, or skipping mode would swallow the refusal and
                // go on reading data that nest too deeply.
                if (m_bReadRefused)
                    throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()),
                                                 Qo_String(), Qo_String());
                if (CanSkip(elementName))
                {
                    // The block is gone; what was read of the part stays.
                    SkipCorruptedData(iClassID, elementName);
                    // The skip has consumed the closing tag, so the read at the end of the normal
                    // path must not run.
                    return;
                }
                // Throws by itself when the factory list is empty, and then the message about the
                // ID is not logged.
                CheckNofFactoryEntries();
                LogError(Qo_String(kind.pcInvalidIDMessage) + Qo_String(static_cast<int>(iClassID)) + ".\n");
                throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                             Qo_String());
            }
        }
        pReader->DeleteCommentTag("");
    }
    catch (...)
    {
        // Frees the half-read part before the exception leaves, so the caller receives either a
        // part or an exception.
        Hold(holder, static_cast<TClass*>(nullptr));
        // A refusal was logged where it was found; without this test each enclosing level would
        // add a message of its own.
        if (!m_bReadRefused)
            LogError(kind.pcLoadFailedMessage);
        throw;
    }
}

// The caller owns the result. It is null for class ID 0 and, in skipping mode, for an unknown ID;
// a layouter whose reading failed in skipping mode comes back as far as it was read. The
// behaviour, text and animation loaders keep the same rules.
CGUILayouter* CGUIFactoryManager::LoadLayouterFromStream()
{
    static const PartKind_t Kind = {
        "LayouterClassID", "CGUIFactoryManager::LoadLayouterFromStream: Invalid layouter ID ",
        "CGUIFactoryManager::LoadLayouterFromStream: Could not load layouter from streaming file.\n", false};
    std::unique_ptr<CGUILayouter> pLayouter;
    LoadPartFromStream(Kind, &CGUIFactory::CreateLayouter, pLayouter);
    // Released only after the load has succeeded; until then the holder would free the instance on
    // a throw.
    return pLayouter.release();
}

CGUIBehaviourDecorator* CGUIFactoryManager::LoadBehaviourFromStream()
{
    static const PartKind_t Kind = {
        "BehaviourClassID", "CGUIFactoryManager::LoadBehaviourFromStream: Invalid behaviour ID ",
        "CGUIFactoryManager::LoadBehaviourFromStream: Could not load behaviour from streaming file.\n", false};
    std::unique_ptr<CGUIBehaviourDecorator> pBehaviour;
    LoadPartFromStream(Kind, &CGUIFactory::CreateBehaviour, pBehaviour);
    return pBehaviour.release();
}

// Returns the counted pointer itself, so there is no moment at which the command is without an
// owner.
NSmartPtr::SharedPtr<CGUICommand> CGUIFactoryManager::LoadCommandFromStream()
{
    // The closing true turns on the translation of the old call-API ID, so 10002 reaches the
    // factories as CMD_CALLAPI.
    static const PartKind_t Kind = {
        "CommandClassID", "CGUIFactoryManager::LoadCommandFromStream: Invalid command ID ",
        "CGUIFactoryManager::LoadCommandFromStream: Could not load command from streaming file.\n", true};
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    LoadPartFromStream(Kind, &CGUIFactory::CreateCommand, pCommand);
    return pCommand;
}

CGUIText* CGUIFactoryManager::LoadTextFromStream()
{
    static const PartKind_t Kind = {
        "TextTypeID", "CGUIFactoryManager::LoadTextFromStream: Invalid text type ID ",
        "CGUIFactoryManager::LoadTextFromStream: Could not load text from streaming file.\n", false};
    std::unique_ptr<CGUIText> pText;
    LoadPartFromStream(Kind, &CGUIFactory::CreateText, pText);
    return pText.release();
}

CGUIAnimation* CGUIFactoryManager::LoadAnimationFromStream()
{
    static const PartKind_t Kind = {
        "AnimationClassID", "CGUIFactoryManager::LoadAnimationFromStream: Invalid animation ID ",
        "CGUIFactoryManager::LoadAnimationFromStream: Could not load animation from streaming file.\n", false};
    std::unique_ptr<CGUIAnimation> pAnimation;
    LoadPartFromStream(Kind, &CGUIFactory::CreateAnimation, pAnimation);
    return pAnimation.release();
}

// Constructs a control without reading anything. Any exception from a constructor is logged with
// the class ID and replaced by CGUIException, while an unknown ID gives null.
CGUIObject* CGUIFactoryManager::CreateControl(const Qo_Int32& iClassID)
{
    try
    {
        // Lives only as long as the construction: when the control later reads its content, the
        // property has its former value again.
        StandardImagesOff standardImagesOff;
        // The own-parts factory may answer first; its null just hands the question to the general
        // list.
        if (m_pOwnPartsFactory != nullptr)
        {
            if (CGUIObject* pPart = m_pOwnPartsFactory->CreateControl(iClassID))
                return pPart;
        }
        return AskFactories(&CGUIFactory::CreateControl, iClassID);
    }
    catch (...)
    {
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromStream: Can not construct control. ControlID ") +
                 Qo_String(static_cast<int>(iClassID)) + ". ID is valid, but call to CreateControl failed.\n");
        throw CGUIException();
    }
}

// Takes the tag that opens a control block and separates a block that is not there at all, marked
// by m_bBlockMissing, from one that is there but damaged.
void CGUIFactoryManager::ReadOpeningTag(CGUIStreamReader& reader)
{
    try
    {
        reader.DeleteCommentTag("");
    }
    catch (CGUIStreamingException&)
    {
        // Any tag is taken: only the end of the data fails here.
        m_bBlockMissing = true;
        throw;
    }
    // A closing tag where a block begins: the blocks of the level above
    // ended before their count.
    const Qo_String& tag = reader.GetLastTag();
    // Binary streams give an empty tag, so an early end of the blocks is recognised here only in
    // tagged data.
    if (!tag.IsEmpty() && tag.GetCharAt(0) == Qo_String("/"))
    {
        m_bBlockMissing = true;
        throw CGUIStreamingException(Qo_String(), static_cast<int>(reader.GetLineNumber()), Qo_String(), tag);
    }
}

// Reads one control block and, through the control's own reading, the tree below it. The caller
// owns the result, which is null for class ID 0. Streaming failures leave in the control form of
// the exception, because that form can carry an object; other exceptions leave unchanged after the
// control has been deleted.
CGUIObject* CGUIFactoryManager::LoadDialogFromStream()
{
    // Nested calls reset both flags as well, so afterwards they describe the block entered last,
    // which need not be the outermost one.
    m_bControlCreated = false;
    m_bBlockMissing = false;
    const NestingLevel level(*this);
    // Declared outside the try block so that the handlers can pass the control on or delete it.
    CGUIObject* pControl = nullptr;
    try
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        ReadOpeningTag(*pReader);
        const Qo_String elementName = pReader->GetLastTag();
        const Qo_Int32 iClassID = pReader->ReadInt("ControlClassID");

        if (iClassID != 0)
        {
            CheckNestingDepth();
            // Stands outside the inner try block: a constructor that throws ends this block even
            // in skipping mode, whereas an unknown ID gives null and can be skipped.
            pControl = CreateControl(iClassID);
            bool bRead = false;
            if (pControl != nullptr)
            {
                m_bControlCreated = true;
                // Children read inside the control's own reading replace the
                // current object with theirs and give it back afterwards.
                CGUIObject* pPreviousObject = m_pCurrentObject;
                m_pCurrentObject = pControl;
                try
                {
                    pControl->ReadFromStream();
                    bRead = true;
                }
                catch (CGUIStreamingException&)
                {
                    // Also what a failing child raises: it travels up as
                    // this control's failure.
                }
                catch (...)
                {
                    // Not a stream problem: the control stays as far as it
                    // was read.
                    bRead = true;
                }
                // Also reached after a swallowed exception. A failing child leaves the current
                // object null, and this puts the enclosing one back.
                m_pCurrentObject = pPreviousObject;
            }
            if (!bRead)
            {
                // Tested before skipping for the same reason as in LoadPartFromStream: the depth
                // limit holds in skipping mode too.
                if (m_bReadRefused)
                {
                    // Reported where it was found; what was read goes with it.
                    delete pControl;
                    pControl = nullptr;
                    throw CGUIStreamingControlException(Qo_String(), static_cast<int>(pReader->GetLineNumber()),
                                                        Qo_String(), Qo_String(), nullptr);
                }
                if (CanSkip(elementName))
                {
                    SkipCorruptedData(iClassID, elementName);
                    // A failing child may have set the flag on its way up; with the block skipped,
                    // the load goes on as a success.
                    m_bLoadingFailed = false;
                    // The control as far as it was read, or null for an unknown ID. The closing
                    // tag is already consumed.
                    return pControl;
                }
                CheckNofFactoryEntries();
                LogError(Qo_String("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID ") +
                         Qo_String(static_cast<int>(iClassID)) + " on Element '" + elementName + "'.\n");
                delete pControl;
                // Cleared so that no handler below can pass on or delete the freed control.
                pControl = nullptr;
                // Carries the line but no file name; LoadDialogFromFile adds the name when the
                // exception reaches it.
                throw CGUIStreamingControlException(Qo_String(), static_cast<int>(pReader->GetLineNumber()),
                                                    Qo_String(), Qo_String(), nullptr);
            }
        }
        pReader->DeleteCommentTag("");
    }
    catch (CGUIStreamingControlException&)
    {
        // This handler stands ahead of the one for CGUIStreamingException, so an exception already
        // in control form keeps the object it carries.
        m_pCurrentObject = nullptr;
        m_bLoadingFailed = true;
        throw;
    }
    catch (CGUIStreamingException& e)
    {
        // The enclosing composites expect the control form, which carries
        // what was read of this control up the tree.
        m_pCurrentObject = nullptr;
        m_bLoadingFailed = true;
        CGUIStreamingControlException controlException(e);
        // The object is null when the opening tag, the class ID or the depth check failed. It is
        // the control when the closing tag could not be read or when the skip ran into the end of
        // the data.
        controlException.SetStreamedObject(pControl);
        throw controlException;
    }
    catch (...)
    {
        m_pCurrentObject = nullptr;
        m_bLoadingFailed = true;
        // When the constructor itself threw, the pointer is still null and the delete does
        // nothing.
        delete pControl;
        if (!m_bReadRefused)
            LogError("CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n");
        throw;
    }
    m_bLoadingFailed = false;
    return pControl;
}

// Reads a dialog from a file that the caller opened and still has to close. A null file or a wrong
// version gives null. A streaming failure in the dialog gives whatever object the exception
// carries, else null. A failure in the header, or any other kind of exception, is thrown on to the
// caller.
CGUIObject* CGUIFactoryManager::LoadDialogFromFile(Qo_File* pFile)
{
    if (pFile == nullptr)
    {
        LogError("CGUIFactoryManager::LoadDialogFromFile: File pointer is NULL.\n");
        return nullptr;
    }

    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The file may have been read before; the header must be found at its start.
    pFile->Rewind();
    pReader->SetStreamingFile(pFile);
    Qo_Int32 iVersion = 0;
    try
    {
        pReader->DeleteCommentTag("Dialog");
        iVersion = pReader->ReadStreamingFileHeader();
    }
    catch (...)
    {
        // The caller may free the file once this returns: the reader must
        // not keep it.
        pReader->ClearStreamingFile();
        throw;
    }
    // The reader is detached here as on each other way out once the file has been set.
    if (iVersion != DialogFileVersion)
    {
        pReader->ClearStreamingFile();
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Invalid file version ") +
                 Qo_String(static_cast<int>(iVersion)) + ".\n");
        return nullptr;
    }

    // Empty unless the overload taking a name has set it, so messages about a file opened by the
    // caller still have something to show.
    if (m_CurrentFileName.IsEmpty())
        m_CurrentFileName = Qo_String("Unknown, user file");
    // Cleared per file and not per block, so a skip at any depth is still visible once the whole
    // dialog has been read.
    m_bDataSkipped = false;

    CGUIObject* pDialog = nullptr;
    try
    {
        pDialog = LoadDialogFromStream();
        pReader->ClearStreamingFile();
    }
    catch (CGUIStreamingControlException& e)
    {
        pReader->ClearStreamingFile();
        e.SetFileName(m_CurrentFileName);
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\n") +
                 e.GetDescription());
        // The partly read dialog passes to the caller here; it is null when the block was refused
        // or its control could not be read.
        pDialog = e.GetStreamedObject();
    }
    catch (CGUIStreamingException& e)
    {
        pReader->ClearStreamingFile();
        e.SetFileName(m_CurrentFileName);
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming exception.\n") +
                 e.GetDescription());
        pDialog = nullptr;
    }
    catch (...)
    {
        pReader->ClearStreamingFile();
        LogError("CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file.\n");
        // Cleared before the rethrow, so the name does not turn up in messages of a later load.
        m_CurrentFileName = Qo_String();
        throw;
    }
    m_CurrentFileName = Qo_String();
    return pDialog;
}

// Files opened through the resource-file handler go back through it and are not deleted directly.
void CGUIFactoryManager::CloseFile(Qo_File* pFile)
{
    CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->Close(pFile);
}

// Opens, reads and closes a dialog file by name. Only a file that cannot be opened raises
// CGUIException; failures while reading end in null or in a partly read dialog.
CGUIObject* CGUIFactoryManager::LoadDialogFromFile(const Qo_String& fileName)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    CGUIResourceFileHandler* pFileHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    m_CurrentFileName = fileName + pReader->GetFileSuffix();
    Qo_File* pFile = pFileHandler->Open(m_CurrentFileName, FactoryResourceReadMode);
    // The name with the reader's suffix goes first and the plain name is the fallback: with a
    // suffix S, main is tried as mainS and then as main.
    if (pFile == nullptr)
        pFile = pFileHandler->Open(fileName, FactoryResourceReadMode);
    if (pFile == nullptr)
    {
        // No load is in progress any more; a later load of a file the caller
        // opened must not report this name.
        m_CurrentFileName = Qo_String();
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Could not open file '") + fileName + "'.\n");
        throw CGUIException();
    }

    // The inner load clears the current name on its way out; the messages
    // below still name the file.
    const Qo_String loadedName = m_CurrentFileName;
    CGUIObject* pDialog = nullptr;
    try
    {
        // Streaming failures inside the dialog are settled in this call, so the streaming handlers
        // below serve those from the file header.
        pDialog = LoadDialogFromFile(pFile);
    }
    catch (CGUIStreamingControlException& e)
    {
        // Closed in every handler as well as on the normal way out, because the file was opened
        // here.
        CloseFile(pFile);
        pReader->ClearStreamingFile();
        e.SetFileName(loadedName);
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception. ") +
                 e.GetDescription());
        m_CurrentFileName = Qo_String();
        return e.GetStreamedObject();
    }
    catch (CGUIStreamingException& e)
    {
        CloseFile(pFile);
        pReader->ClearStreamingFile();
        e.SetFileName(loadedName);
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming exception. ") +
                 e.GetDescription());
        m_CurrentFileName = Qo_String();
        return nullptr;
    }
    catch (...)
    {
        CloseFile(pFile);
        pReader->ClearStreamingFile();
        LogError(Qo_String("CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing "
                           "file '") +
                 loadedName + "'.\n");
        m_CurrentFileName = Qo_String();
        // The inner load threw this on; callers that load by name get null instead.
        return nullptr;
    }
    pFile->Rewind();
    // Also reached when the inner load returned null, for example after a wrong version.
    CloseFile(pFile);
    m_CurrentFileName = Qo_String();
    return pDialog;
}
