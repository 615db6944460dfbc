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

    Qo_String m_CurrentFileName;
    Qo_TListDoubleLinked<FactoryEntry> m_Factories;
    CGUIObject* m_pCurrentObject;
    // The factory of the control whose own parts are being read, or null.
    CGUIFactory* m_pOwnPartsFactory;
    bool m_bControlCreated;
    bool m_bLoadingFailed;
    bool m_bSkipCorruptedData;
    bool m_bDataSkipped;
    Qo_Int32 m_iStreamingMode;
};

#endif // CGUIFACTORYMANAGER_H
