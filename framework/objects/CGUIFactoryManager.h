#ifndef CGUIFACTORYMANAGER_H
#define CGUIFACTORYMANAGER_H

#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CGUIAnimation;
class CGUIBehaviourDecorator;
class CGUICommand;
class CGUIFactory;
class CGUILayouter;
class CGUIObject;
class CGUIStreamReader;
class CGUIText;
class Qo_File;

// Turns class blocks of a stream back into objects: it reads a block's class
// ID, asks its factories in turn to construct the class, lets the instance
// read the rest of its own block and deals with IDs that no factory knows.
// It also loads whole dialog files. One instance lives in the component
// registry; the programs add their factories before the first load.
class CGUIFactoryManager
{
public:
    struct FactoryEntry
    {
        bool bDeleteWithManager;
        CGUIFactory* pFactory;
    };

    // Creates the manager and stores it in the component registry when the
    // registry holds none.
    static void CreateInstance();
    // Destroys the registry's manager.
    static void DeleteInstance();

    CGUIFactoryManager();
    CGUIFactoryManager(const CGUIFactoryManager&) = delete;
    CGUIFactoryManager& operator=(const CGUIFactoryManager&) = delete;
    // Deletes the factories handed over for deletion; the others stay.
    ~CGUIFactoryManager();

    // Factories are asked in the order they were added and never removed.
    void AddFactory(CGUIFactory* pFactory, const bool& bDeleteWithManager);

    // While a control reads its own block, the parts in it that only the
    // control knows how to build (those that a factory builds as something
    // else) come from the control's factory, which is asked for controls
    // before the registered ones. The scope ends with the read; scopes nest.
    class OwnPartsScope
    {
    public:
        OwnPartsScope(CGUIFactoryManager& manager, CGUIFactory& factory);
        OwnPartsScope(const OwnPartsScope&) = delete;
        OwnPartsScope& operator=(const OwnPartsScope&) = delete;
        ~OwnPartsScope();

    private:
        CGUIFactoryManager& m_Manager;
        CGUIFactory* m_pPrevious;
    };
    // Logs and throws CGUIException while no factory is registered.
    void CheckNofFactoryEntries();

    // Blocks nest (a composite's children, an object's parts, a command's
    // commands), and each level is read by a call nested in the one above:
    // a stream that holds an instance (a block of a class ID other than 0)
    // deeper than this many levels is refused as a whole, so that neither
    // its reading nor what walks a tree once read (writing, copying,
    // painting, the editor's hierarchy) can run out of stack. Real dialogs
    // nest a few dozen levels.
    static constexpr Qo_UInt32 MaxNestingDepth = 256;
    // Set when the read in progress was refused as a whole for a reason that
    // is already logged (too deep a nesting, a child count beyond the blocks
    // that follow): the enclosing blocks then neither skip nor report their
    // own failure. Cleared when the next outermost block begins.
    bool IsReadRefused() const { return m_bReadRefused; }
    void RefuseRead() { m_bReadRefused = true; }
    // True when the last control block asked for was not there at all: the
    // data ended, or a closing tag stood where its opening tag belongs.
    bool IsBlockMissing() const { return m_bBlockMissing; }

    // Each reads one block of its kind from the current reader; null (empty)
    // for class ID 0. The caller owns the result. An unknown class ID or an
    // unreadable block is skipped when skipping corrupted data is on and the
    // stream names its blocks; otherwise it is logged and thrown.
    CGUIObject* LoadDialogFromStream();
    CGUILayouter* LoadLayouterFromStream();
    CGUIBehaviourDecorator* LoadBehaviourFromStream();
    NSmartPtr::SharedPtr<CGUICommand> LoadCommandFromStream();
    CGUIText* LoadTextFromStream();
    CGUIAnimation* LoadAnimationFromStream();

    // The top object of a dialog file ("Dialog", file version 1, one control
    // block), read with the current reader; null when it cannot be read. By
    // name, the reader's file suffix is tried first; a name that cannot be
    // opened at all throws CGUIException.
    CGUIObject* LoadDialogFromFile(const Qo_String& fileName);
    CGUIObject* LoadDialogFromFile(Qo_File* pFile);

    const Qo_String& GetCurrentFileName() const { return m_CurrentFileName; }
    // The name of the stream that the next file load reads, for its
    // messages; the load forgets it when it ends.
    void SetCurrentFileName(const Qo_String& name) { m_CurrentFileName = name; }
    const Qo_TListDoubleLinked<FactoryEntry>& GetFactoryList() const { return m_Factories; }
    // The control whose own reading is running, for readers that need it.
    CGUIObject* GetCurrentObject() const { return m_pCurrentObject; }
    bool IsControlCreated() const { return m_bControlCreated; }
    bool HasLoadingFailed() const { return m_bLoadingFailed; }
    bool GetSkipCorruptedData() const { return m_bSkipCorruptedData; }
    void SetSkipCorruptedData(const bool& bSkip) { m_bSkipCorruptedData = bSkip; }
    bool IsDataSkipped() const { return m_bDataSkipped; }
    // The stream format of dialog files: 0 XML, any other value binary.
    Qo_Int32 GetStreamingMode() const { return m_iStreamingMode; }
    void SetStreamingMode(const Qo_Int32& iMode) { m_iStreamingMode = iMode; }

private:
    // What tells the kinds other than controls apart while a block is read.
    struct PartKind_t
    {
        const char* pcClassIDTag;
        const char* pcInvalidIDMessage;
        const char* pcLoadFailedMessage;
        bool bCommand;
    };

    // The first instance a factory gives for the ID, or null.
    template <typename TClass>
    TClass* AskFactories(TClass* (CGUIFactory::*pCreate)(const Qo_Int32&), const Qo_Int32& iClassID);
    // One block of a kind other than controls into the holder (which owns
    // the instance): empty for class ID 0 and for a skipped unknown class.
    template <typename THolder, typename TClass>
    void LoadPartFromStream(const PartKind_t& kind, TClass* (CGUIFactory::*pCreate)(const Qo_Int32&),
                            THolder& holder);
    // Factories build controls while the standard-images property is off,
    // so that constructors leave what the stream sets alone.
    CGUIObject* CreateControl(const Qo_Int32& iClassID);
    // Skipping applies only to streams that name their blocks (XML).
    bool CanSkip(const Qo_String& elementName) const;
    // Consumes the rest of the block that began with the element name.
    void SkipCorruptedData(const Qo_Int32& iClassID, const Qo_String& elementName);
    // A file given back to the resource-file handler.
    static void CloseFile(Qo_File* pFile);
    // One more level of nested blocks for its lifetime.
    class NestingLevel
    {
    public:
        explicit NestingLevel(CGUIFactoryManager& manager);
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
        ~NestingLevel();

    private:
        CGUIFactoryManager& m_Manager;
    };
    // The opening tag of a control block, noting a block that is missing.
    void ReadOpeningTag(CGUIStreamReader& reader);
    // Logs, refuses the read and throws CGUIStreamingException when the
    // current level lies deeper than the limit.
    void CheckNestingDepth();

    Qo_String m_CurrentFileName;
    Qo_TListDoubleLinked<FactoryEntry> m_Factories;
    CGUIObject* m_pCurrentObject;
    // The factory of the control whose own parts are being read, or null.
    CGUIFactory* m_pOwnPartsFactory;
    bool m_bControlCreated;
    bool m_bLoadingFailed;
    bool m_bSkipCorruptedData;
    bool m_bDataSkipped;
    bool m_bReadRefused;
    bool m_bBlockMissing;
    Qo_UInt32 m_uiNestingDepth;
    Qo_Int32 m_iStreamingMode;
};

#endif // CGUIFACTORYMANAGER_H
