#ifndef CGUIHOTKEYSBEHAVIOUR_H
#define CGUIHOTKEYSBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_TListDoubleLinked.h"

class CGUICommand;

// Keyboard shortcuts of a composite (a dialog, a main window): the key
// events that reach the composite through the focus chain are matched
// against a list of mappings; a match clicks an object of the composite (or
// forwards the key release to it) and/or runs a command.
class CGUIHotkeysBehaviour : public CGUIBehaviourDecorator
{
public:
    // One shortcut. Copies share the command.
    struct HotKeyMap_t
    {
        int iKeyID;
        // Bits 1 shift, 2 control, 4 alt, 8 system key; compared exactly.
        int iKeyModifiers;
        bool bCheckForModifiers;
        // 0: no object.
        ObjectHandle_t mappedObjectID;
        // The key goes to the object itself, without the accessibility
        // check and without its behaviour.
        bool bObjectIsAbstract;
        // Not streamed.
        NSmartPtr::SharedPtr<CGUICommand> pCommand;
        // An inactive match disables the key.
        bool bIsActivated;
    };

    explicit CGUIHotkeysBehaviour(bool bMarkEventAlwaysHandled = false);
    CGUIHotkeysBehaviour(const CGUIHotkeysBehaviour&) = delete;
    // The flag and copies of the other's mappings replace the own ones.
    CGUIHotkeysBehaviour& operator=(const CGUIHotkeysBehaviour& other);
    ~CGUIHotkeysBehaviour() override;

#ifndef VELTRA_PLAYER_BUILD
    // Appends a mapping; several may share a key. The player's mappings
    // come from streams alone.
    void AddKeyMapping(int iKeyID, int iKeyModifiers, bool bCheckForModifiers, ObjectHandle_t mappedObjectID,
                       bool bObjectIsAbstract, NSmartPtr::SharedPtr<CGUICommand> pCommand, bool bIsActivated);
#endif

    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;

    // Every matching mapping acts in list order; the last one that decided
    // gives the answer. False at once for an inactive match.
    bool HandleHotKeyContent(int iKey, int iModifiers, bool bKeyDown);

    CGUIBehaviourDecorator* Clone() override;

    // Appends the mappings read (without commands) to the list; the list
    // changes only when the whole block was read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    const Qo_TListDoubleLinked<HotKeyMap_t>& GetKeyMappings() const { return m_KeyMappings; }
    bool IsMarkEventAlwaysHandled() const { return m_bMarkEventAlwaysHandled; }

private:
    // The answer of the mapped object (or its behaviour) to the key.
    static bool DeliverToObject(CGUIObject* pObject, const HotKeyMap_t& mapping, int iKey, int iModifiers,
                                bool bKeyDown);

    Qo_TListDoubleLinked<HotKeyMap_t> m_KeyMappings;
    bool m_bMarkEventAlwaysHandled;
};

#endif // CGUIHOTKEYSBEHAVIOUR_H
