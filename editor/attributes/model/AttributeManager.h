#ifndef ATTRIBUTEMANAGER_H
#define ATTRIBUTEMANAGER_H

#include "AttributeIndex.h"
#include "AttributeReceiver.h"
#include "AttributeRecord.h"
#include "CSafeGUIObjectPtr.h"
#include "IDManagerObserver.h"
#include "SelectionObserver.h"
#include "ShellFinder.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CGUIValue;
class CGUIObject;
class CGUITreeModel;
class CGUITreeView;

namespace qev
{
class AnimationAttributeManager;
class AttributeObserver;
class AttributeRepetitionManager;
class AttributeView;
class AttributeValueManager;
class BehaviourAttributeManager;
class CommandAttributeManager;
class ControlAttributeManager;
class EnumValueManager;
class ExtensionAttributeManager;
class IDManager;
class LayouterAttributeManager;
class TextAttributeManager;

// The model behind the attribute window: the attribute list of the one
// selected object, made by the object's own streaming through the editor
// stream writer, and its rows (a tree of groups and values) with the texts
// that the window shows. It owns the attribute vocabulary: the enumerations,
// the repeated groups, the value ranges and the classes of every kind of
// pluggable part. The records' index field is the record's row, -1 for a
// record without one. GUI thread only.
class AttributeManager : public AttributeReceiver, public SelectionObserver, public IDManagerObserver
{
public:
    // The set modes: what a written value does.
    enum SetMode_t
    {
        SET_MODE_IDLE = 0,
        SET_MODE_ADD = 1,
        SET_MODE_UPDATE = 2
    };
    // The model's columns.
    enum Column_t
    {
        COLUMN_TREE = 0,
        COLUMN_TAG = 1,
        COLUMN_VALUE = 2,
        COLUMN_REPETITION = 3
    };

    AttributeManager();
    AttributeManager(const AttributeManager&) = delete;
    AttributeManager& operator=(const AttributeManager&) = delete;
    // The observers are not deleted.
    ~AttributeManager() override;

    // The view that shows the rows from now on (the attribute window's
    // AttributeView, a tree view with the calls of AttributeTableView); it
    // shows the model at once. Null is ignored. The view is not owned: once
    // it is deleted the manager works without one.
    void SetAttributeView(CGUITreeView* pView);
    // Null without view. Defined with the view.
    AttributeView* GetAttributeView() const;

    // Appends the observer unless it is null or listed already.
    void AddAttributeObserver(AttributeObserver* pObserver);
    // For an observer that goes before the manager; never while notifying.
    void RemoveAttributeObserver(AttributeObserver* pObserver);
    // In registration order; not owned.
    const std::vector<AttributeObserver*>& GetAttributeObservers() const { return m_Observers; }

    // Each logs "ERROR: AttributeManager::<accessor>: NULL.\n" and throws
    // CGUIException when its member is missing.
    AnimationAttributeManager* GetAnimationAttributeManager() const;
    BehaviourAttributeManager* GetBehaviourAttributeManager() const;
    CommandAttributeManager* GetCommandAttributeManager() const;
    ControlAttributeManager* GetControlAttributeManager() const;
    LayouterAttributeManager* GetLayouterAttributeManager() const;
    TextAttributeManager* GetTextAttributeManager() const;
    EnumValueManager* GetEnumValueManager() const;
    AttributeRepetitionManager* GetRepetitionManager() const;
    AttributeValueManager* GetAttributeValueManager() const;

    // Exactly one selected object is shown; the shown one again only has its
    // values read anew (an exception of that write goes on to the caller).
    // None or several empty the list.
    void SelectionChanged(SelectionSubject* pSubject) override;
    // Builds the list and the rows of the object (null: empty), sets the
    // attribute window's title and help link.
    void SelectObject(CGUIObject* pObject);
    // Rebuilds the rows of the shown object around the view's scroll
    // positions and group states; nothing without view or object.
    void RefreshAttributes();

    // The receiver of the editor stream writer: adds in set mode 1, updates
    // in set mode 2; any other mode logs and drops the value.
    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;
    // The values inside a composite's children, kept without rows, are most
    // of its records: they are taken over; every other record as SetAttribute.
    void TakeAttribute(Qo_String&& tag, Qo_String&& value, int type) override;
    void AddAttribute(const Qo_String& tag, const Qo_String& value, int type);
    // Throws InvalidTypeException for a value of another kind than the record
    // under the cursor, NoMoreAttributesException for a value past the list.
    void UpdateAttribute(const Qo_String& tag, const Qo_String& value, int type);

    // Column 2 of the row: the display text of the value.
    void ShowValue(unsigned row, const Qo_String& value, int type, const AttributeIndex& index);
    // The stored value shown by name where the vocabulary has one.
    Qo_String GetDisplayText(const Qo_String& value, int type, const AttributeIndex& index) const;
    Qo_String GetIntegerDisplayText(const Qo_String& value, const AttributeIndex& index) const;
    // A picked or typed name back to the stored value. An unknown ID name or
    // class name is logged and thrown by its manager; a name outside an
    // enumeration comes back unchanged.
    Qo_String GetValueOfDisplayText(const AttributeIndex& index, const Qo_String& text) const;

    // Checks the stored form of an edited value and keeps it in the list, or
    // hands a structural change on; a refused value is shown again and
    // explained in a message box. Nothing while the list is being built or
    // read.
    void ChangeAttribute(const AttributeIndex& index, const Qo_String& value);
    // Lets the shown object read the whole list back and tells the
    // observers; nothing while the list is being built.
    void UpdateObject(bool bRecordUndo);
    // Switches the shown object's own focus neighbours; false when nothing
    // changed.
    bool SetNeighboursOverridden(bool bOn);
    // The structural changes of a pluggable part's block (the class-ID
    // record and the records after it). Each ends, when it changed the list,
    // with one object update and refresh needed; a refusal is logged and
    // leaves list and object as they were. The new records come from the
    // prototypes of the kind's extension attribute manager.
    //
    // The part of the class-ID record at the index gets the class of the
    // value: the old block is replaced by the new class's records. A text
    // keeps its common values, an animation its common animation block.
    void ChangeExtensionAttributes(const AttributeIndex& index, const Qo_String& value,
                                   ExtensionAttributeManager* pManager);
    // Appends a command of the value's class to the additional commands of
    // the "AdditionalCmdCount" record at the index; class 0 adds nothing.
    void AddAdditionalCommand(const AttributeIndex& index, const Qo_String& value);
    // Appends a behaviour of the value's class to the multiple behaviour of
    // the "NumberOfBehaviours" record at the index; class 0 adds nothing.
    void AddAdditionalBehaviour(const AttributeIndex& index, const Qo_String& value);
    // The "TextID" record at the index takes the value; a switch to or from
    // -1 (a literal text) adds or removes the literal "Text" record after it.
    void ChangeTextID(const AttributeIndex& index, const Qo_String& value);

    // From a class-ID record to the first record after its block, walked
    // against the class's prototype; false (logged), with the position
    // anywhere, when the records are not such a block.
    bool GetExtensionEnd(unsigned& position) const;
    // From an "AdditionalCmdCount" record to the first record after its
    // commands; false (logged) when they do not end inside the list.
    bool JumpToEndOfCmdAttributes(unsigned& position) const;
    // The common text attributes of the text block at or after the index:
    // its fifteen records (and its literal text when its text ID is -1),
    // else the defaults for the shown object's size. Nothing without a list
    // or object.
    void SaveTextAttributes(const AttributeIndex& index, AttributeVector& saved) const;
    // Copies saved common text attributes over the matching records at or
    // after the index; a literal text record that the saved text ID rules
    // out goes. Nothing when the records do not match.
    void RestoreTextAttributes(const AttributeIndex& index, const AttributeVector& saved);

    // From a count record to the first record after its group; false, with
    // the position anywhere inside, when the records do not form the group.
    bool GetRepetitionEnd(unsigned& position) const;
    // The position of the nearest count record at or before the index; -1.
    int FindCountAttribute(const AttributeIndex& index) const;
    // Appends a default entry to the group of the count record.
    void AddRepeatedAttribute(const AttributeIndex& index);
    // Swaps the entry with the one before it (direction 1) or after it (0).
    void MoveRepetitionEntries(const AttributeIndex& index, int direction);
    void RemoveRepetitionEntry(const AttributeIndex& index);

    // The ID manager of the kind changed: the view makes the value cells of
    // the rows that show its IDs again (after a rebuild of the rows for
    // general resources, whose names the cells list). Every change alike,
    // but that the view may let a choice of object or data-pool IDs take the
    // change when it is opened.
    void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) override;

    // The collapsed states of the groups, kept by tag across objects.
    void StoreExpandStates();
    void RestoreExpandStates();
    // Marks the first row of each entry of a repeated group.
    void MarkRepetitions();

    // Throws AttributeNotFound (without a log) when no record has the row.
    const AttributeRecord& GetAttributeByIndex(int row) const;
    // The first record equal to the given one; logged and CGUIException when
    // there is none.
    AttributeIndex GetAttributeIndex(const AttributeRecord& record) const;
    // The next opening group with a row after the index; false at the end.
    bool GetNextGroup(AttributeIndex& index) const;
    // The last record with a row inside the group; false for no group, for
    // the last record and for a group that never closes.
    bool GetGroupEnd(AttributeIndex& index) const;
    // The tag of the nearest group with a row before the position; empty for
    // positions 0 and 1 and when there is none.
    Qo_String GetEnclosingGroup(unsigned position) const;
    bool FindAttributeOfType(int type, int lowestRow, AttributeRecord& record) const;
    // True when the records from the position on match the template, record
    // by record (groups by type alone), with at least one record after them.
    bool CheckAttributes(unsigned position, const AttributeVector& templateRecords) const;

    const AttributeVector& GetAttributes() const { return m_Records; }
    CGUIObject* GetObject() const { return m_pObject; }
    int GetSetMode() const { return m_SetMode; }
    // For a caller that remakes a cell of the view: in a mode other than
    // idle the view takes the edit that the remaking reports as the model's
    // own and changes nothing.
    void SetSetMode(int iMode) { m_SetMode = iMode; }
    CGUITreeModel* GetModel() const { return m_pModel.get(); }
    bool IsRefreshNeeded() const { return m_bRefreshNeeded; }
    // The collapsed states by group tag (true: collapsed).
    const std::map<Qo_String, bool>& GetExpandStates() const { return m_ExpandStates; }
    // The help anchor of a control class; empty when it has none.
    Qo_String GetHelpPage(const Qo_String& className) const;

    // The name that the object's streaming carries; without one the name of
    // its run-time type.
    static Qo_String GetClassName(const CGUIObject* pObject);
    // The ID manager of an ID kind of value, null when there is no project
    // model to ask.
    static IDManager* FindIDManager(int type);

    // The attribute manager of the editor's attribute window; null outside
    // the editor. The shell says, when it starts, where it is found.
    using Finder_t = ShellFinder<AttributeManager>::Finder_t;
    static AttributeManager* FindEditorManager() { return ShellFinder<AttributeManager>::Find(); }
    static void SetEditorFinder(Finder_t finder) { ShellFinder<AttributeManager>::Set(std::move(finder)); }

private:
    // Writes the shown object through an editor stream writer in the mode;
    // the mode is back at 0 afterwards, also after an exception.
    void StreamObject(int mode);
    void UpdateWindowTitle() const;
    // Hands the edit of the shown dialog to the undo history; nothing for an
    // object outside the shown dialog.
    void RecordUndoStep() const;
    // A size of the object's own that the list holds and the object does
    // not have yet.
    struct TypedSize_t
    {
        float fWidth;
        float fHeight;
        bool bWidth;
        bool bHeight;
    };
    // Takes a new own size out of the list, which then holds the size the
    // object has, so that the read leaves it and its parts as they are.
    TypedSize_t TakeTypedSize();
    // After the read: the new size through the object's own resizing.
    void ResizeAsAHandleDoes(const TypedSize_t& size);
    // The values the object keeps, written into the list and its rows.
    void ShowStoredValues();
    // Before a composite reads its attributes back: the hierarchy's rows
    // name its children, which the read replaces.
    void NoteHierarchyBeforeRead() const;
    // The model keeps the item; the row and the column exist.
    void PutItem(unsigned row, unsigned column, const CGUIValue& value, bool bEditable, bool bSelectable);
    void UpdateHelpPage() const;
    // The classes of the part whose class ID the tag holds; null for other
    // tags.
    ExtensionAttributeManager* FindClassManager(const Qo_String& tag) const;
    // The shown object's class name, "::" and the tag.
    Qo_String ClassKey(const Qo_String& tag) const;
    AttributeIndex IndexAt(unsigned position) const;
    // Shows the stored value again and queues a message box that tells why
    // the new one was refused.
    void RefuseValue(const AttributeRecord& record, const AttributeIndex& index, const Qo_String& message);
    // Stores the value text and shows it.
    void StoreValue(AttributeRecord& record, const AttributeIndex& index, const Qo_String& value);
    // Walks the run record by record from the position (types and tags,
    // groups included); the first difference is logged with the operation's
    // words and ends the walk with false.
    bool WalkRun(unsigned& position, const AttributeVector& run, const char* pWhere, const char* pRunLabel) const;
    // The entry of the count's group that starts at the position: its number
    // in the group; false (logged by the operation) when there is none.
    bool FindEntry(const char* pOperation, const AttributeIndex& index, unsigned& countPosition,
                   unsigned& entry) const;
    // The walk of GetExtensionEnd behind the class-ID record: the block's
    // records against the class's prototype.
    bool WalkExtensionBlock(unsigned& position, const AttributeVector& prototype, bool bTextWalk) const;
    // The records that a change of the part at the class-ID record's
    // position to the class puts behind it; the block ends at the end.
    AttributeVector NewExtensionBlock(unsigned classIDPosition, unsigned end, int classID,
                                      ExtensionAttributeManager& manager) const;
    // The end of every change of the list's structure: the groups' states
    // kept, the object updated, the rows rebuilt at the next click.
    void ApplyStructuralChange();
    // True when the index is on the count; else logged with the operation.
    bool IsCountRecord(const AttributeIndex& index, const char* pOperation, const char* pCountTag) const;
    // Counts one more entry and inserts it at the end: its heading records,
    // the part's prototype and the closing tag.
    void InsertCountedEntry(unsigned countPosition, unsigned end, AttributeVector entry,
                            const AttributeVector& prototype, const char* pClosingTag);
    bool IsHiddenTag(const Qo_String& tag) const { return m_HiddenTags.count(tag) != 0; }
    static bool IsGroup(const AttributeRecord& record) { return record.type == ATTRIBUTE_COMMENT_TAG; }
    static bool IsClosingTag(const Qo_String& tag);
    static IDManager& GetIDManager(int type);
    // The positions of the records that rows show and whose values name IDs,
    // in list order.
    const std::vector<unsigned>& ShownIDRecords();

    AttributeVector m_Records;
    unsigned m_UpdateCursor = 0;
    CGUIObject* m_pObject = nullptr;
    int m_SetMode = SET_MODE_IDLE;
    std::unique_ptr<CGUITreeModel> m_pModel;
    std::set<Qo_String> m_HiddenTags;
    std::set<Qo_String> m_SkippedBlocks;
    // The same blocks by their opening tags, which every record is held to.
    std::set<Qo_String> m_SkippedOpenings;
    int m_SkipDepth = 0;
    std::vector<AttributeObserver*> m_Observers;
    CSafeGUIObjectPtr m_View;
    std::map<Qo_String, bool> m_ExpandStates;
    bool m_bRefreshNeeded = false;
    std::vector<int> m_OpenGroups;
    std::unique_ptr<EnumValueManager> m_pEnumValueManager;
    std::unique_ptr<AttributeRepetitionManager> m_pRepetitionManager;
    std::unique_ptr<AttributeValueManager> m_pAttributeValueManager;
    std::unique_ptr<AnimationAttributeManager> m_pAnimationAttributeManager;
    std::unique_ptr<BehaviourAttributeManager> m_pBehaviourAttributeManager;
    std::unique_ptr<CommandAttributeManager> m_pCommandAttributeManager;
    std::unique_ptr<ControlAttributeManager> m_pControlAttributeManager;
    std::unique_ptr<LayouterAttributeManager> m_pLayouterAttributeManager;
    std::unique_ptr<TextAttributeManager> m_pTextAttributeManager;
    std::map<Qo_String, Qo_String> m_HelpPages;
    // What the positions of ShownIDRecords held when they were found, and the
    // list's length then: a list of another length or whose positions hold
    // other records is searched again, as a list made anew.
    struct IDRecord_t
    {
        int type;
        Qo_Int32 index;
    };
    static constexpr size_t NO_ID_RECORDS = static_cast<size_t>(-1);
    std::vector<unsigned> m_IDRecordPositions;
    std::vector<IDRecord_t> m_IDRecordKeys;
    size_t m_IDRecordsOf = NO_ID_RECORDS;
};

} // namespace qev

#endif
