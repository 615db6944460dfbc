#ifndef CUSTOMEXTENSIONFACTORY_H
#define CUSTOMEXTENSIONFACTORY_H

#include "CGUIFactory.h"

// The factory of the classes a project adds to the framework: custom
// controls, behaviours, commands, layouters, text types and animations. The
// code that defines them registers an entry per class (registration code at
// program start in the player, the plug-in libraries in the editor); the
// factory manager then asks it for instances by class ID. GUI thread only.
class CustomExtensionFactory : public CGUIFactory
{
public:
    using ControlEntry_t = CGUIFactoryEntry_t<CGUIObject>;
    using BehaviourEntry_t = CGUIFactoryEntry_t<CGUIBehaviourDecorator>;
    using CommandEntry_t = CGUIFactoryEntry_t<CGUICommand>;
    using LayouterEntry_t = CGUIFactoryEntry_t<CGUILayouter>;
    using TextEntry_t = CGUIFactoryEntry_t<CGUIText>;
    using AnimationEntry_t = CGUIFactoryEntry_t<CGUIAnimation>;

    // The one factory, created on first use with a reference count of 0. The
    // factory manager it is handed to may delete it; the next call then makes
    // a new, empty one.
    static CustomExtensionFactory* GetInstance();

    ~CustomExtensionFactory() override;

    // The first entry with the ID builds the instance; null for an unknown ID.
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override;
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override;
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override;
    CGUIText* CreateText(const Qo_Int32& iClassID) override;
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override;

    // Appends a copy of the entry; an ID added twice keeps both entries.
    bool AddControlEntry(const ControlEntry_t& entry);
    bool AddBehaviourEntry(const BehaviourEntry_t& entry);
    bool AddCommandEntry(const CommandEntry_t& entry);
    bool AddLayouterEntry(const LayouterEntry_t& entry);
    bool AddTextEntry(const TextEntry_t& entry);
    bool AddAnimationEntry(const AnimationEntry_t& entry);

    // Removes the first entry with the entry's class ID; the table's last
    // entry takes its place. 0 when removed or the table is empty, the
    // table's size when no entry has the ID.
    unsigned RemoveControlEntry(const ControlEntry_t& entry);
    unsigned RemoveBehaviourEntry(const BehaviourEntry_t& entry);
    unsigned RemoveCommandEntry(const CommandEntry_t& entry);
    unsigned RemoveLayouterEntry(const LayouterEntry_t& entry);
    unsigned RemoveTextEntry(const TextEntry_t& entry);
    unsigned RemoveAnimationEntry(const AnimationEntry_t& entry);

    // Appends a copy of every entry, in table order, to the caller's array.
    void GetControlEntries(Qo_TArray<ControlEntry_t>& entries) const;
    void GetBehaviourEntries(Qo_TArray<BehaviourEntry_t>& entries) const;
    void GetCommandEntries(Qo_TArray<CommandEntry_t>& entries) const;
    void GetLayouterEntries(Qo_TArray<LayouterEntry_t>& entries) const;
    void GetTextEntries(Qo_TArray<TextEntry_t>& entries) const;
    void GetAnimationEntries(Qo_TArray<AnimationEntry_t>& entries) const;

    // Empties all six tables.
    void Clear();

private:
    CustomExtensionFactory();
};

#endif
