/*
 * Feeds the editor's attribute window: the selected object streams itself out, the written
 * attributes become records, and the shown ones also become rows of a tree model. An edit goes the
 * other way: ChangeAttribute checks the text and changes the record, and a following UpdateObject
 * lets the object read the whole list back, streams it again to show what it kept, and tells the
 * observers. Records and rows are two lists joined by the record's index, which is -1 for a record
 * without a row. Changes to the list's structure set m_bRefreshNeeded, since only a rebuild brings
 * the rows back in line.
 */
#include "AttributeManager.h"

#include "AnimationAttributeManager.h"
#include "AttributeNotFound.h"
#include "AttributeObserver.h"
#include "AttributeProject.h"
#include "AttributeProvider.h"
#include "AttributeRepetitionManager.h"
#include "AttributeTableView.h"
#include "AttributeValueManager.h"
#include "BehaviourAttributeManager.h"
#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CheckedMember.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGUITreeModel.h"
#include "CGUITreeView.h"
#include "CommandAttributeManager.h"
#include "ControlAttributeManager.h"
#include "DesignPreview.h"
#include "EditorStreamReader.h"
#include "EditorStreamWriter.h"
#include "EnumValueManager.h"
#include "ExtensionAttributeManager.h"
#include "HelpLinkMap.h"
#include "IDManager.h"
#include "InvalidTypeException.h"
#include "LayouterAttributeManager.h"
#include "MessageBoxCmd.h"
#include "MappingNotAvailableException.h"
#include "NoMoreAttributesException.h"
#include "Qo_TIterator.h"
#include "SelectionSubject.h"
#include "TextAttributeManager.h"
#include "TitledWindow.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace
{
// The same handle finds the window for its title and keys its help link, so both uses follow a
// change here.
constexpr ObjectHandle_t ATTRIBUTE_WINDOW_HANDLE = 761;
// The TEXT_ numbers are IDs for LocalText, which asks the localisation handler on each call
// instead of keeping the text.
constexpr int TEXT_TITLE = 230;
constexpr int TEXT_TAG_HEADER = 231;
constexpr int TEXT_VALUE_HEADER = 232;
constexpr int TEXT_COUNT_SUFFIX = 233;
constexpr int TEXT_NOT_A_FLOAT = 234;
constexpr int TEXT_NOT_AN_INTEGER = 235;
constexpr int TEXT_NOT_AN_UNSIGNED = 236;
constexpr int TEXT_REFUSED_TITLE = 750;
constexpr int TEXT_NO_OBJECT_ID_TITLE = 769;
constexpr int TEXT_NO_OBJECT_ID = 770;
constexpr int TEXT_OK_BUTTON = 6;
constexpr Qo_Int32 ICON_WARNING = 521;
constexpr Qo_Int32 ICON_ERROR = 522;

const Qo_String& LocalText(int id)
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(id);
}

// The control classes with a page of their own in the manual.
const char* const HELP_PAGE_CLASSES[] = {
    "GUIGeometryObject",   "GUIImage",         "GUIAnimatedImage",
    "GUIImageStack",       "GUIEditableText",  "GUIEdit",
    "GUIRichText",         "GUIScrollingText", "GUIBaseTextField",
    "GUITextField",        "GUIInputField",    "GUIComboBox",
    "GUIListBox",          "GUIListItem",      "GUIButton",
    "GUIIconButton",       "GUIBlendButton",   "GUIBaseCheckBox",
    "GUICheckBox",         "GUIRadioButton",   "GUIScrollBar",
    "GUIAbstractBar",      "GUIBaseSlider",    "GUISlider",
    "GUIRadialBar",        "GUIRadialSlider",  "GUIProgressBar",
    "GUICircularSlider",   "GUIKnob",          "GUISegmentBar",
    "GUIRangeSlider",      "GUIRepositionCompositeObject",
    "GUILayerContainer",   "GUICenterFocusContainer",
    "GUIScrollView",       "GUITouchScrollView", "GUICarousel",
    "GUITabContainer",     "GUITabItem",       "GUISplitContainer",
    "GUIWheelContainer",   "GUIPageContainer", "GUIFragmentContainer",
    "GUICalendar",         "GUIChart",         "GUIPlot",
    "GUIGraph",            "GUIClock",         "GUIGauge",
    "GUIWheel",            "GUIOnscreenKeyboard", "GUIVideo"};

// Changes only A to Z, independent of the locale, and leaves other bytes alone: "GUIEdit" becomes
// "guiedit". The pointer must not be null, since std::string is built from it.
Qo_String LowerAscii(const char* pText)
{
    std::string lower(pText);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return Qo_String(lower.c_str());
}

// Floats and ID types are left out on purpose: integers may stand for class IDs, enumeration
// values or counts and are looked up by tag, while the ID types get their names from an ID
// manager.
bool IsIntegerType(int type)
{
    switch (type)
    {
    case qev::ATTRIBUTE_BYTE:
    case qev::ATTRIBUTE_UBYTE:
    case qev::ATTRIBUTE_INT:
    case qev::ATTRIBUTE_UINT:
    case qev::ATTRIBUTE_SHORT:
    case qev::ATTRIBUTE_USHORT:
        return true;
    default:
        return false;
    }
}

// The kind of ID manager that names the values of a type; false for types
// that hold no ID.
bool IDKindOfType(int type, qev::IDManagerKind_t& kind)
{
    // Two types share the property kind, because a colour may be given as a property number. When
    // the result is false, the output keeps the value the caller gave it.
    switch (type)
    {
    case qev::ATTRIBUTE_OBJECT_ID: kind = qev::KIND_OBJECT; return true;
    case qev::ATTRIBUTE_IMAGE_ID: kind = qev::KIND_IMAGE; return true;
    case qev::ATTRIBUTE_TEXT_ID: kind = qev::KIND_TEXT; return true;
    case qev::ATTRIBUTE_FONT_ID: kind = qev::KIND_FONT; return true;
    case qev::ATTRIBUTE_SOUND_ID: kind = qev::KIND_SOUND; return true;
    case qev::ATTRIBUTE_GENERAL_RESOURCE_ID: kind = qev::KIND_GENERAL_RESOURCE; return true;
    case qev::ATTRIBUTE_DATAPOOL_ID: kind = qev::KIND_DATAPOOL; return true;
    case qev::ATTRIBUTE_COLOR:
    case qev::ATTRIBUTE_PROPERTY_ID: kind = qev::KIND_PROPERTY; return true;
    case qev::ATTRIBUTE_COLOR_ID: kind = qev::KIND_COLOR; return true;
    case qev::ATTRIBUTE_ANIMATION_CHAIN_ID: kind = qev::KIND_ANIMATION; return true;
    default: return false;
    }
}

// The value of the name in the enumeration; the name itself when it is none
// of the enumeration's names.
Qo_String EnumValueOrText(const qev::EnumValueManager& enums, const Qo_String& key, const Qo_String& text)
{
    // A user may type the number itself instead of a name. The missing mapping is therefore no
    // error here, and the text goes on unchanged to the checks in ChangeAttribute.
    try
    {
        return enums.GetValue(key, text);
    }
    catch (const qev::MappingNotAvailableException&)
    {
        return text;
    }
}

void QueueMessageBox(Qo_Int32 iIcon, int titleID, const Qo_String& message)
{
    // The shared pointer owns the command, so nothing is left for the caller to delete.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new qev::MessageBoxCmd(iIcon, LocalText(titleID), message, LocalText(TEXT_OK_BUTTON),
                               NSmartPtr::SharedPtr<CGUICommand>())));
}

// The bounds are long long so that the largest unsigned 32-bit value, 4294967295, is printed as it
// is and not as a negative number.
Qo_String RangeMessage(int textID, long long minimum, long long maximum)
{
    return LocalText(textID) + " Min: " + Qo_String(std::to_string(minimum).c_str()) + " Max: " +
           Qo_String(std::to_string(maximum).c_str());
}

// Sets the mode for one write of the object and puts it back to idle however
// the write ends.
class SetModeScope
{
public:
    // The destructor sets idle and not the mode found here, so these scopes must not be nested:
    // the end of an inner one would leave the outer pass without a mode.
    SetModeScope(int& mode, int value) : m_Mode(mode) { m_Mode = value; }
    ~SetModeScope() { m_Mode = qev::AttributeManager::SET_MODE_IDLE; }
    SetModeScope(const SetModeScope&) = delete;
    SetModeScope& operator=(const SetModeScope&) = delete;

private:
    int& m_Mode;
};

// The attribute window's tree view: as the framework's view, and as the
// face of the calls of its own.
CGUITreeView* TreeViewOf(CGUIObject* pView)
{
    // The view is held as a plain CGUIObject, so both casts are checked at run time. They give
    // null for no view and for a view of another class, and the callers test for that.
    return dynamic_cast<CGUITreeView*>(pView);
}

qev::AttributeTableView* TableViewOf(CGUIObject* pView)
{
    return dynamic_cast<qev::AttributeTableView*>(pView);
}

} // namespace

// The hidden tags still get records, only no rows. A skipped block is entered by its closing tag,
// "/Children"; SetAttribute finds the block's start by putting a slash before the tag it is given.
qev::AttributeManager::AttributeManager()
    : m_pModel(std::make_unique<CGUITreeModel>()),
      m_HiddenTags{Qo_String("ClassVersion"),       Qo_String("ControlClassID"), Qo_String("UUID"),
                   Qo_String("ColorPropertyFlags"), Qo_String("AnimationID"),    Qo_String("AnimationOffset"),
                   Qo_String("BehaviourCount")},
      m_SkippedBlocks{Qo_String("/") + Qo_String("Children")},
      m_pEnumValueManager(std::make_unique<EnumValueManager>()),
      m_pRepetitionManager(std::make_unique<AttributeRepetitionManager>()),
      m_pAttributeValueManager(std::make_unique<AttributeValueManager>()),
      m_pAnimationAttributeManager(std::make_unique<AnimationAttributeManager>()),
      m_pBehaviourAttributeManager(std::make_unique<BehaviourAttributeManager>()),
      m_pCommandAttributeManager(std::make_unique<CommandAttributeManager>()),
      m_pControlAttributeManager(std::make_unique<ControlAttributeManager>()),
      m_pLayouterAttributeManager(std::make_unique<LayouterAttributeManager>()),
      m_pTextAttributeManager(std::make_unique<TextAttributeManager>())
{
    // The order of these calls fixes the column numbers that the COLUMN_ constants address: tree
    // state, tag, value, and the marker of a repeated group. A column added in between would shift
    // the later ones.
    m_pModel->AddColumn(Qo_String());
    m_pModel->AddColumn(CGUITableModel::TextID_t(TEXT_TAG_HEADER));
    m_pModel->AddColumn(CGUITableModel::TextID_t(TEXT_VALUE_HEADER));
    m_pModel->AddColumn(Qo_String());
    for (const char* pClass : HELP_PAGE_CLASSES)
    {
        // This one class has an anchor that is not its lower-cased name, so it is mapped by hand.
        // For the others "GUIKnob" leads to "control_attributes/#guiknob".
        const Qo_String anchor = Qo_String(pClass) == Qo_String("GUICircularSlider")
                                     ? Qo_String("guicirularslider")
                                     : LowerAscii(pClass);
        m_HelpPages[Qo_String(pClass)] = Qo_String("control_attributes/#") + anchor;
    }
}

qev::AttributeManager::~AttributeManager()
{
    m_Observers.clear();
    // The view outlives the model it shows only without it.
    if (AttributeTableView* pView = TableViewOf(m_View.Get()))
        pView->SetAttributeManager(nullptr);
    // Asked separately from the cast above, because SetAttributeView accepts any tree view and one
    // that is no AttributeTableView must lose the model too.
    if (CGUITreeView* pView = TreeViewOf(m_View.Get()))
        pView->SetModel(nullptr);
}

void qev::AttributeManager::SetAttributeView(CGUITreeView* pView)
{
    // A null view is ignored and does not detach the present one. The model stays owned by this
    // manager; the view only gets a pointer to it, which the destructor takes back.
    if (pView == nullptr)
        return;
    m_View = pView;
    pView->SetModel(m_pModel.get());
}

void qev::AttributeManager::AddAttributeObserver(AttributeObserver* pObserver)
{
    // Null and repeated registrations are dropped, so an observer is told once per update however
    // often it was added. The list does not own its observers; they have to remove themselves
    // before they are deleted.
    if (pObserver == nullptr || std::find(m_Observers.begin(), m_Observers.end(), pObserver) != m_Observers.end())
        return;
    m_Observers.push_back(pObserver);
}

void qev::AttributeManager::RemoveAttributeObserver(AttributeObserver* pObserver)
{
    // Removing an observer that is not registered, or null, changes nothing.
    m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), pObserver), m_Observers.end());
}

// --- accessors ---------------------------------------------------------------

qev::AnimationAttributeManager* qev::AttributeManager::GetAnimationAttributeManager() const
{
    // Ownership stays here: the pointers that this and the following accessors return are good
    // only as long as this manager lives.
    return CheckedMember(m_pAnimationAttributeManager, "AttributeManager::GetAnimationAttributeManager: NULL.\n");
}

qev::BehaviourAttributeManager* qev::AttributeManager::GetBehaviourAttributeManager() const
{
    return CheckedMember(m_pBehaviourAttributeManager, "AttributeManager::GetBehaviourAttributeManager: NULL.\n");
}

qev::CommandAttributeManager* qev::AttributeManager::GetCommandAttributeManager() const
{
    return CheckedMember(m_pCommandAttributeManager, "AttributeManager::GetCommandAttributeManager: NULL.\n");
}

qev::ControlAttributeManager* qev::AttributeManager::GetControlAttributeManager() const
{
    return CheckedMember(m_pControlAttributeManager, "AttributeManager::GetControlAttributeManager: NULL.\n");
}

qev::LayouterAttributeManager* qev::AttributeManager::GetLayouterAttributeManager() const
{
    return CheckedMember(m_pLayouterAttributeManager, "AttributeManager::GetLayouterAttributeManager: NULL.\n");
}

qev::TextAttributeManager* qev::AttributeManager::GetTextAttributeManager() const
{
    return CheckedMember(m_pTextAttributeManager, "AttributeManager::GetTextAttributeManager: NULL.\n");
}

qev::EnumValueManager* qev::AttributeManager::GetEnumValueManager() const
{
    return CheckedMember(m_pEnumValueManager, "AttributeManager::GetEnumValueManager: NULL.\n");
}

qev::AttributeRepetitionManager* qev::AttributeManager::GetRepetitionManager() const
{
    return CheckedMember(m_pRepetitionManager, "AttributeManager::GetRepetitionManager: NULL.\n");
}

qev::AttributeValueManager* qev::AttributeManager::GetAttributeValueManager() const
{
    return CheckedMember(m_pAttributeValueManager, "AttributeManager::GetAttributeValueManager: NULL.\n");
}

// --- selection ---------------------------------------------------------------

void qev::AttributeManager::SelectionChanged(SelectionSubject* pSubject)
{
    // The window describes exactly one object. No subject, an empty selection and a multiple
    // selection all empty it.
    const Qo_TListDoubleLinked<CGUIObject*>* pSelection = pSubject != nullptr ? &pSubject->GetSelection() : nullptr;
    if (pSelection == nullptr || pSelection->GetCount() != 1)
    {
        SelectObject(nullptr);
        return;
    }
    // The same object again means that its values may have changed, for instance by a drag, so its
    // rows are refilled in place. Another object, or a null entry, takes the full path through
    // SelectObject.
    CGUIObject* pObject = pSelection->GetFirst();
    if (pObject != m_pObject || pObject == nullptr)
    {
        SelectObject(pObject);
        return;
    }
    // UpdateAttribute matches the written attributes to the records one by one from this cursor,
    // so it has to start at the first record for each pass.
    m_UpdateCursor = 0;
    StreamObject(SET_MODE_UPDATE);
}

void qev::AttributeManager::SelectObject(CGUIObject* pObject)
{
    // Selecting the shown object again does nothing, not even a refresh. RefreshAttributes has to
    // go through null for that reason.
    if (pObject == m_pObject)
        return;
    // The collapsed states are read by row from the view and the records, so they must be saved
    // before both are emptied below.
    if (m_pObject != nullptr)
        StoreExpandStates();
    // Records, rows and open groups belong to one object and are cleared together. A record that
    // outlived the rows would carry an index into rows that no longer exist.
    m_Records.clear();
    m_pModel->RemoveAllRows();
    m_OpenGroups.clear();
    // The title and the help page are derived from m_pObject, so it is set first. With null they
    // fall back to the plain title and the general page.
    m_pObject = pObject;
    UpdateWindowTitle();
    UpdateHelpPage();
    if (m_pObject == nullptr)
        return;
    // The steps build on each other: streaming creates records and rows, the markers need the
    // finished list to check whole groups, and the states need the rows to be written to.
    StreamObject(SET_MODE_ADD);
    MarkRepetitions();
    RestoreExpandStates();
    if (AttributeTableView* pView = TableViewOf(m_View.Get()))
        pView->RefreshAllSubTrees();
    // The list was built from the object just now, so an earlier request for a rebuild is settled.
    m_bRefreshNeeded = false;
}

void qev::AttributeManager::RefreshAttributes()
{
    CGUITreeView* pView = TreeViewOf(m_View.Get());
    AttributeTableView* pTable = TableViewOf(m_View.Get());
    // Kept in a local because the first SelectObject call below sets m_pObject to null.
    CGUIObject* pObject = m_pObject;
    if (pObject == nullptr || pView == nullptr || pTable == nullptr)
        return;
    // The scroll positions must be saved before the rows vanish and restored after they and their
    // collapsed states are back; in between the table has no or other rows to scroll to.
    pView->SaveScrollPositions();
    SelectObject(nullptr);
    SelectObject(pObject);
    RestoreExpandStates();
    pTable->RefreshAllSubTrees();
    pView->RestoreScrollPositions();
}

void qev::AttributeManager::StreamObject(int mode)
{
    // Tells SetAttribute, which the writer calls for each attribute, whether to build or to refill
    // the list. The scope resets the mode also when the object's streaming throws, so that later
    // edits are not blocked by ChangeAttribute's mode check.
    const SetModeScope scope(m_SetMode, mode);
    // A pass that an exception ended may have left a block open.
    m_SkipDepth = 0;
    // The window shows what the designer set, not what a preview shows.
    const DesignPreview::DesignValues design;
    // The object writes into this manager through the writer; the calls come back as SetAttribute
    // while WriteToStream runs.
    EditorStreamWriter writer(this);
    m_pObject->WriteToStream(false);
}

Qo_String qev::AttributeManager::GetClassName(const CGUIObject* pObject)
{
    if (pObject == nullptr)
        return Qo_String();
    // The object's own tag name wins. Only without one does the C++ type name stand in, so the
    // class keys and help pages depend on which of the two is found.
    if (!pObject->GetTagName().IsEmpty())
        return pObject->GetTagName();
    // Applied to the dereferenced object, typeid gives the class it really is and not the static
    // CGUIObject.
    const char* pMangled = typeid(*pObject).name();
    int status = 0;
    char* pDemangled = abi::__cxa_demangle(pMangled, nullptr, nullptr, &status);
    const Qo_String name(status == 0 && pDemangled != nullptr ? pDemangled : pMangled);
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null pointer of a failed call.
    std::free(pDemangled);
    return name;
}

void qev::AttributeManager::PutItem(unsigned row, unsigned column, const CGUIValue& value, bool bEditable,
                                    bool bSelectable)
{
    // The model takes the item only when it stores it.
    auto pItem = std::make_unique<CGUIModelItem>(value, bEditable, bSelectable);
    // After a successful SetItem the model owns the item and the unique_ptr must let go; after a
    // refusal the unique_ptr deletes it.
    if (m_pModel->SetItem(row, column, pItem.get()))
        pItem.release();
}

void qev::AttributeManager::UpdateWindowTitle() const
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return;
    // Until a window with this handle exists, or when the object found is no TitledWindow, the
    // title is simply not set.
    auto* pWindow = dynamic_cast<TitledWindow*>(pRoot->GetObjectByID(ATTRIBUTE_WINDOW_HANDLE, false));
    if (pWindow == nullptr)
        return;
    Qo_String title = LocalText(TEXT_TITLE);
    if (m_pObject != nullptr)
        title += Qo_String("  (") + GetClassName(m_pObject) + ")";
    pWindow->SetTitle(title);
}

void qev::AttributeManager::UpdateHelpPage() const
{
    // Without an object the class name is empty, no page is found for it, and the link goes to the
    // general attribute page, as it does for a class that has no page of its own.
    Qo_String page = GetHelpPage(GetClassName(m_pObject));
    if (page.IsEmpty())
        page = Qo_String("control_attributes");
    HelpLinkMap::SetLink(ATTRIBUTE_WINDOW_HANDLE, page);
}

Qo_String qev::AttributeManager::GetHelpPage(const Qo_String& className) const
{
    const auto found = m_HelpPages.find(className);
    return found != m_HelpPages.end() ? found->second : Qo_String();
}

// --- records and rows --------------------------------------------------------

void qev::AttributeManager::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    // The depth goes up before the opening tag is handled and down only after the closing tag is,
    // so both tags of a skipped block count as inside it. For "Children" the slash form is in the
    // set; for "/Children" the tag itself is.
    if (m_SkippedBlocks.count(Qo_String("/") + tag) != 0)
        ++m_SkipDepth;
    if (m_SetMode == SET_MODE_ADD)
        AddAttribute(tag, value, type);
    else if (m_SetMode == SET_MODE_UPDATE)
        UpdateAttribute(tag, value, type);
    else
        LogError(Qo_String("AttributeManager::SetAttribute: SetMode not initialized.\n"));
    if (m_SkippedBlocks.count(tag) != 0)
        --m_SkipDepth;
}

void qev::AttributeManager::AddAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    // Each attribute gets a record, even a hidden, skipped or closing one, because the object
    // later reads the list back in the order in which it wrote it. Leaving one out would make the
    // reads after it meet the wrong record.
    const bool bGroup = type == ATTRIBUTE_COMMENT_TAG;
    const bool bClosing = bGroup && IsClosingTag(tag);
    if (m_SkipDepth == 0 && !IsHiddenTag(tag) && !bClosing)
    {
        // The new row goes to the end, so the present row count is its index. Record positions and
        // rows drift apart: if the second of three records is hidden, the third stands at position
        // 2 but in row 1.
        const unsigned row = m_pModel->GetRowCount();
        m_Records.push_back(AttributeRecord{tag, value, type, static_cast<Qo_Int32>(row)});
        // A group opened before the first row (inside the children) has no
        // row to hang this one under; the model would make it a child of
        // nothing.
        if (row == 0 || m_OpenGroups.empty() || m_OpenGroups.front() < 0)
            m_pModel->AddRow();
        else
            m_pModel->AddChildRow(static_cast<unsigned>(m_OpenGroups.front()));
        // Only groups have a value in the tree column. It means "collapsed", as in m_ExpandStates,
        // so false shows a new group open until RestoreExpandStates says otherwise.
        if (bGroup)
            PutItem(row, COLUMN_TREE, CGUIValue(false), true, true);
        PutItem(row, COLUMN_TAG, CGUIValue(tag, CGUIValue::STRING), true, true);
        // Runs after the record is stored, since IndexAt reads it from the list; the display text
        // depends on the tag in that index.
        ShowValue(row, value, type, IndexAt(static_cast<unsigned>(m_Records.size() - 1)));
    }
    else
    {
        m_Records.push_back(AttributeRecord{tag, value, type, -1});
    }
    if (!bGroup)
        return;
    if (bClosing)
    {
        // Closing tags arrive here inside skipped blocks too, and opening tags are pushed there as
        // well, so that the two stay in balance.
        if (m_OpenGroups.empty())
            LogError(Qo_String("AttributeManager::AddAttribute: no active group\n"));
        else
            m_OpenGroups.pop_back();
    }
    else
    {
        // A shown group has just added its row, so the last row is its own. A group without a row
        // enters the last row before it, or -1 when there is none yet.
        m_OpenGroups.push_back(static_cast<int>(m_pModel->GetRowCount()) - 1);
    }
}

void qev::AttributeManager::UpdateAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    // An object that writes more than it wrote when its list was built has
    // changed its structure behind the list's back: refused like a value of
    // the wrong kind, so that the cursor never leaves the list.
    if (m_UpdateCursor >= m_Records.size())
        throw NoMoreAttributesException();
    // The kind is checked before anything is stored, so a record keeps its old value when the
    // exception leaves this method.
    AttributeRecord& record = m_Records[m_UpdateCursor];
    if (record.type != type)
        throw InvalidTypeException(record.type, type, Qo_String("expected XML tag = '") + tag + "'");
    // Groups are matched by kind alone; the tag must agree only for values. On a wrong tag the
    // record keeps its value and the cursor stays where it is.
    const bool bGroup = type == ATTRIBUTE_COMMENT_TAG;
    if (!bGroup && tag != record.tag)
    {
        LogError(Qo_String("AttributeManager::UpdateAttribute: XML tags do not match. Expected '") + record.tag +
                 "', got '" + tag + "'.\n");
        return;
    }
    record.value = value;
    // The value is stored for records without a row as well, since the object reads those back
    // too. Only the display is left out for them.
    if (m_SkipDepth == 0 && !bGroup && !IsHiddenTag(tag) && record.index >= 0)
        ShowValue(static_cast<unsigned>(record.index), value, type, IndexAt(m_UpdateCursor));
    ++m_UpdateCursor;
}

void qev::AttributeManager::ShowValue(unsigned row, const Qo_String& value, int type, const AttributeIndex& index)
{
    // Shows the display text and not the raw value, so what the cell holds cannot be stored as it
    // stands; GetValueOfDisplayText leads back for the types that have names.
    PutItem(row, COLUMN_VALUE, CGUIValue(GetDisplayText(value, type, index), CGUIValue::STRING), true, false);
}

// --- display texts -----------------------------------------------------------

Qo_String qev::AttributeManager::GetDisplayText(const Qo_String& value, int type, const AttributeIndex& index) const
{
    // Integers come first because they are decoded by tag; the ID types below need only their
    // type.
    if (IsIntegerType(type))
        return GetIntegerDisplayText(value, index);
    // A colour is a property number unless it is written as an ARGB value.
    if (type == ATTRIBUTE_COLOR && (value.Find(Qo_String("0x")) != 0xFFFFFFFFu ||
                                    value.Find(Qo_String("0X")) != 0xFFFFFFFFu))
        return value;
    // An initial value for the compiler's sake of definiteness only; it is not used unless
    // IDKindOfType returns true and has set the real kind.
    IDManagerKind_t kind = KIND_OBJECT;
    if (!IDKindOfType(type, kind))
        return value;
    // Without an open project there is nobody to name the ID, and the cell stays empty.
    IDManager* pManager = FindIDManager(type);
    return pManager != nullptr ? pManager->GetIDName(value) : Qo_String();
}

Qo_String qev::AttributeManager::GetIntegerDisplayText(const Qo_String& value, const AttributeIndex& index) const
{
    // The order of the tests below decides when several apply. Class IDs come first, and one that
    // is not registered shows an empty text, because FindName then leaves the name alone.
    if (const ExtensionAttributeManager* pClasses = FindClassManager(index.tag))
    {
        Qo_String name;
        pClasses->FindName(value, name);
        return name;
    }
    // The number followed by a localised word, used for the rows that count parts instead of
    // naming a value.
    const Qo_String countText = value + " " + LocalText(TEXT_COUNT_SUFFIX);
    if (index.tag == Qo_String("AdditionalCmdCount"))
        return countText;
    const EnumValueManager& enums = *GetEnumValueManager();
    // A mapping for this very class, with a key such as "GUIButton::State", goes before the one
    // for the tag alone, so a control can give a common tag value names of its own.
    const Qo_String classKey = ClassKey(index.tag);
    if (enums.HasMapping(classKey, value))
        return enums.GetName(classKey, value);
    if (enums.HasMapping(index.tag, value))
        return enums.GetName(index.tag, value);
    // Reached only when this tag has no mapping of its own for the value; the names of the plain
    // behaviour types are then used, and the bare number if they lack it too.
    if (index.tag == Qo_String("MultiBehaviourType"))
    {
        const Qo_String behaviourTypes("BehaviourType");
        return enums.HasMapping(behaviourTypes, value) ? enums.GetName(behaviourTypes, value) : value;
    }
    if (GetRepetitionManager()->Contains(index.tag))
        return countText;
    return value;
}

Qo_String qev::AttributeManager::GetValueOfDisplayText(const AttributeIndex& index, const Qo_String& text) const
{
    if (IsIntegerType(index.type))
    {
        // In the rows that add a command or a behaviour the user picks the
        // class of the part to add.
        const ExtensionAttributeManager* pClasses =
            index.tag == Qo_String("AdditionalCmdCount")   ? GetCommandAttributeManager()
            : index.tag == Qo_String("NumberOfBehaviours") ? GetBehaviourAttributeManager()
                                                           : FindClassManager(index.tag);
        // The name is turned into a class ID. GetName throws for a name that no class has, so the
        // text has to come from the list of registered names.
        if (pClasses != nullptr)
            return Qo_String(pClasses->GetName(text));
        const EnumValueManager& enums = *GetEnumValueManager();
        // Tries the keys in the same order as GetIntegerDisplayText does. If the two orders
        // differed, a name shown in a cell could be turned into another value than the one it
        // stands for.
        const Qo_String classKey = ClassKey(index.tag);
        if (enums.Contains(classKey))
            return EnumValueOrText(enums, classKey, text);
        if (enums.Contains(index.tag))
            return EnumValueOrText(enums, index.tag, text);
        return text;
    }
    // Colours are passed on as typed, before the look-up below could treat the text as a
    // property's name.
    if (index.type == ATTRIBUTE_COLOR || index.type == ATTRIBUTE_COLOR_ID)
        return text;
    IDManagerKind_t kind = KIND_OBJECT;
    if (!IDKindOfType(index.type, kind))
        return text;
    // Reached only for types that hold an ID, which is what GetIDManager requires.
    return Qo_String(GetIDManager(index.type).GetID(text, true));
}

qev::ExtensionAttributeManager* qev::AttributeManager::FindClassManager(const Qo_String& tag) const
{
    // These tags mark integers that are class IDs. A tag added here changes how its value is
    // shown, how a chosen name is read back and which path ChangeAttribute takes. Null means an
    // ordinary integer.
    if (tag == Qo_String("CommandClassID"))
        return GetCommandAttributeManager();
    if (tag == Qo_String("LayouterClassID"))
        return GetLayouterAttributeManager();
    if (tag == Qo_String("BehaviourClassID"))
        return GetBehaviourAttributeManager();
    if (tag == Qo_String("AnimationClassID"))
        return GetAnimationAttributeManager();
    if (tag == Qo_String("TextTypeID"))
        return GetTextAttributeManager();
    return nullptr;
}

Qo_String qev::AttributeManager::ClassKey(const Qo_String& tag) const
{
    // Built from the shown object, so the same tag gives different keys for different selections.
    // For an object named "GUIButton" and the tag "State" the key is "GUIButton::State".
    return GetClassName(m_pObject) + "::" + tag;
}

// The tolerant look-up for display: null for a type without IDs and when no project is found.
// GetIDManager below is the strict one for edits.
qev::IDManager* qev::AttributeManager::FindIDManager(int type)
{
    IDManagerKind_t kind = KIND_OBJECT;
    AttributeProject* pProject = AttributeProject::Find();
    if (!IDKindOfType(type, kind) || pProject == nullptr)
        return nullptr;
    return pProject->GetIDManager(kind);
}

qev::IDManager& qev::AttributeManager::GetIDManager(int type)
{
    // The caller must pass a type that holds an ID, since the result of the look-up is not
    // checked: another type would get the manager of the object IDs. A project that is no
    // AttributeProject makes the reference cast throw.
    IDManagerKind_t kind = KIND_OBJECT;
    IDKindOfType(type, kind);
    return *dynamic_cast<AttributeProject&>(ResourceProject::Get()).GetIDManager(kind);
}

void qev::AttributeManager::OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t /*change*/)
{
    // The type code of the values that show the kind's IDs, in kind order;
    // the other kinds show in no cell that lists names.
    static constexpr int TYPE_OF_KIND[] = {ATTRIBUTE_FONT_ID,   ATTRIBUTE_IMAGE_ID,
                                           ATTRIBUTE_OBJECT_ID, ATTRIBUTE_SOUND_ID,
                                           ATTRIBUTE_GENERAL_RESOURCE_ID,
                                           ATTRIBUTE_TEXT_ID,   ATTRIBUTE_PROPERTY_ID,
                                           ATTRIBUTE_DATAPOOL_ID};
    // The kind is used directly as an index into the table, so this test keeps it within bounds,
    // and a kind inserted into the enumeration between the two ends needs its place in the table.
    if (kind < KIND_FONT || kind > KIND_DATAPOOL)
        return;
    // General resources rebuild the whole list, as their change may reach further than one cell.
    // The loop below then runs over the new records.
    if (kind == KIND_GENERAL_RESOURCE)
        RefreshAttributes();
    CGUITreeView* pView = TreeViewOf(m_View.Get());
    if (pView == nullptr)
        return;
    // Only shown records of this type are touched; the index test also keeps -1 from being cast to
    // a huge row number.
    const int type = TYPE_OF_KIND[kind];
    for (const AttributeRecord& record : m_Records)
        if (record.type == type && record.index >= 0)
            pView->RegenerateViewItem(CGUIViewIndex(COLUMN_VALUE, static_cast<Qo_UInt32>(record.index)));
}

// --- group states ------------------------------------------------------------

void qev::AttributeManager::StoreExpandStates()
{
    // The states are kept by tag and outlive the selection, so a group collapsed for one object is
    // collapsed for the next one that has it too. Groups with the same tag share one entry, and
    // the last one in the list decides.
    const AttributeTableView* pView = TableViewOf(m_View.Get());
    for (const AttributeRecord& record : m_Records)
    {
        // Stops at the first skipped block, under either of its two tags, so groups inside the
        // children do not overwrite the states of the object's own groups.
        if (m_SkippedBlocks.count(record.tag) != 0 || m_SkippedBlocks.count(Qo_String("/") + record.tag) != 0)
            break;
        // Without the attribute view no row is hidden, so every group counts
        // as expanded.
        if (IsGroup(record) && !IsClosingTag(record.tag))
            m_ExpandStates[record.tag] =
                pView != nullptr && record.index >= 0 && pView->IsGroupCollapsed(static_cast<Qo_UInt32>(record.index));
    }
}

void qev::AttributeManager::RestoreExpandStates()
{
    // Tags without a stored state keep the value that AddAttribute gave them, so a group seen for
    // the first time is open.
    for (unsigned row = 0; row < m_pModel->GetRowCount(); ++row)
    {
        // Every row has its tag in column 1.
        const CGUIModelItem* pTag = m_pModel->GetRow(row)->GetItem(COLUMN_TAG);
        const auto found = m_ExpandStates.find(pTag->GetValue().ToString());
        if (found != m_ExpandStates.end())
            m_pModel->SetValue(row, COLUMN_TREE, CGUIValue(found->second));
    }
}

// --- look-ups ----------------------------------------------------------------

const qev::AttributeRecord& qev::AttributeManager::GetAttributeByIndex(int row) const
{
    // Records without a row all have the index -1. Without this test a negative row would find the
    // first of them instead of being refused.
    if (row >= 0)
        for (const AttributeRecord& record : m_Records)
            if (record.index == row)
                return record;
    throw AttributeNotFound();
}

qev::AttributeIndex qev::AttributeManager::GetAttributeIndex(const AttributeRecord& record) const
{
    // All four fields are compared, and the first match wins: of two records without a row that
    // agree in tag, value and type, the earlier position is returned.
    for (unsigned position = 0; position < m_Records.size(); ++position)
    {
        const AttributeRecord& candidate = m_Records[position];
        if (candidate.tag == record.tag && candidate.value == record.value && candidate.type == record.type &&
            candidate.index == record.index)
            return AttributeIndex{position, candidate.index, record.tag, record.type};
    }
    LogError(Qo_String("AttributeManager::GetAttributeIndex: Attribute not found.\n"));
    throw CGUIException();
}

bool qev::AttributeManager::GetNextGroup(AttributeIndex& index) const
{
    // Starts behind the given record, so repeated calls with the same index object step from group
    // to group. The index keeps its last value when there is no further group.
    for (unsigned position = index.position + 1; position < m_Records.size(); ++position)
    {
        const AttributeRecord& record = m_Records[position];
        if (IsGroup(record) && record.index >= 0 && !IsClosingTag(record.tag))
        {
            index = IndexAt(position);
            return true;
        }
    }
    return false;
}

bool qev::AttributeManager::GetGroupEnd(AttributeIndex& index) const
{
    if (index.position + 1 >= m_Records.size() || !IsGroup(m_Records[index.position]))
        return false;
    // The given group is already open, so counting starts at 1 and ends at the closing tag that
    // brings it to 0. An inner group raises it to 2 and its own closing tag lowers it to 1 again.
    int depth = 1;
    for (unsigned position = index.position + 1; position < m_Records.size(); ++position)
    {
        const AttributeRecord& record = m_Records[position];
        if (!IsGroup(record))
            continue;
        depth += IsClosingTag(record.tag) ? -1 : 1;
        if (depth != 0)
            continue;
        // Closing tags have no row, so the search goes back to the last shown record. If a group
        // at position 4 closes at 7 and position 6 is hidden, the result is position 5; a group
        // that shows nothing inside ends at its own row.
        unsigned last = position;
        while (last > 0 && m_Records[last].index < 0)
            --last;
        index = IndexAt(last);
        return true;
    }
    return false;
}

Qo_String qev::AttributeManager::GetEnclosingGroup(unsigned position) const
{
    // The position is clamped, so one beyond the end starts at the last record. The record at the
    // position itself is not looked at, only those in front of it.
    const unsigned end = std::min<size_t>(position, m_Records.size());
    for (unsigned candidate = end; candidate > 1; --candidate)
    {
        const AttributeRecord& record = m_Records[candidate - 1];
        if (IsGroup(record) && record.index >= 0)
            return record.tag;
    }
    return Qo_String();
}

bool qev::AttributeManager::FindAttributeOfType(int type, int lowestRow, AttributeRecord& record) const
{
    for (const AttributeRecord& candidate : m_Records)
    {
        // With a lowest row of 0 or more, records without a row are never found, since their index
        // is -1. The output is written only on success.
        if (candidate.type == type && candidate.index >= lowestRow)
        {
            record = candidate;
            return true;
        }
    }
    return false;
}

bool qev::AttributeManager::CheckAttributes(unsigned position, const AttributeVector& templateRecords) const
{
    // Works on its own copy of the position, so callers advance theirs by the template's size
    // after a success.
    if (position >= m_Records.size())
    {
        LogError(Qo_String("AttributeManager::CheckAttributes: Index out of range.\n"));
        return false;
    }
    for (const AttributeRecord& expected : templateRecords)
    {
        if (position >= m_Records.size())
            return false;
        // Group records need to agree only in kind, because their tags may differ from the
        // template's; values must agree in kind and tag.
        const AttributeRecord& record = m_Records[position];
        if (record.type != expected.type || (!IsGroup(record) && record.tag != expected.tag))
            return false;
        ++position;
    }
    // A template that reaches the list's end leaves nothing that could
    // follow it.
    return position < m_Records.size();
}

qev::AttributeIndex qev::AttributeManager::IndexAt(unsigned position) const
{
    // The position must be inside the list; it is not checked here. The result copies tag and
    // type, so it can be compared with the list after a later change.
    const AttributeRecord& record = m_Records[position];
    return AttributeIndex{position, record.index, record.tag, record.type};
}

bool qev::AttributeManager::IsClosingTag(const Qo_String& tag)
{
    // An empty tag has no first character to look at and counts as not closing.
    return !tag.IsEmpty() && tag.GetBuffer()[0] == u'/';
}

// --- changes -----------------------------------------------------------------

void qev::AttributeManager::ChangeAttribute(const AttributeIndex& index, const Qo_String& value)
{
    // A change that arrives while the object is being streamed is dropped, because that pass is
    // itself writing records and cells.
    if (m_SetMode != SET_MODE_IDLE)
        return;
    // The index may have been taken before the list was rebuilt. Position and tag are checked so
    // that a late edit does not land in another attribute.
    if (index.position >= m_Records.size())
    {
        LogError(Qo_String("AttributeManager::ChangeAttribute: Trying to change index of non-existent attribute.\n"));
        return;
    }
    AttributeRecord& record = m_Records[index.position];
    if (record.tag != index.tag)
    {
        LogError(Qo_String("AttributeManager::ChangeAttribute: XML tags do not match. Expected '") + record.tag +
                 "', got '" + index.tag + "'.\n");
        return;
    }
    switch (index.type)
    {
    case ATTRIBUTE_BYTE:
    case ATTRIBUTE_UBYTE:
    case ATTRIBUTE_SHORT:
    case ATTRIBUTE_USHORT:
    {
        // Starts with the range of the type, for example 0 to 255 for ATTRIBUTE_UBYTE. GetLimits
        // receives both bounds with the group and the tag, and the check uses what it leaves in
        // them.
        int minimum = index.type == ATTRIBUTE_BYTE ? -128 : index.type == ATTRIBUTE_SHORT ? -32768 : 0;
        int maximum = index.type == ATTRIBUTE_BYTE    ? 127
                      : index.type == ATTRIBUTE_UBYTE ? 255
                      : index.type == ATTRIBUTE_SHORT ? 32767
                                                      : 65535;
        GetAttributeValueManager()->GetLimits(GetEnclosingGroup(index.position), index.tag, minimum, maximum);
        // Text that is no number and a number out of range are refused alike, with the range in
        // the message. On success the parsed number is written back as text, not the text as
        // typed.
        int number = 0;
        if (!value.ToInt(number) || number < minimum || number > maximum)
            RefuseValue(record, index, RangeMessage(TEXT_NOT_AN_INTEGER, minimum, maximum));
        else
            StoreValue(record, index, Qo_String(number));
        return;
    }
    case ATTRIBUTE_INT:
    {
        // In these two rows and for class tags the value is the ID of a chosen class and not a new
        // number for the row, so they must be caught before the plain integer handling below.
        if (index.tag == Qo_String("AdditionalCmdCount"))
        {
            AddAdditionalCommand(index, value);
            return;
        }
        if (index.tag == Qo_String("NumberOfBehaviours"))
        {
            AddAdditionalBehaviour(index, value);
            return;
        }
        if (ExtensionAttributeManager* pClasses = FindClassManager(index.tag))
        {
            ChangeExtensionAttributes(index, value, pClasses);
            return;
        }
        int number = 0;
        if (!value.ToInt(number))
        {
            RefuseValue(record, index, LocalText(TEXT_NOT_AN_INTEGER));
            return;
        }
        StoreValue(record, index, Qo_String(number));
        // The resource type decides which attributes follow it.
        if (index.tag == Qo_String("ResourceType"))
            m_bRefreshNeeded = true;
        return;
    }
    case ATTRIBUTE_UINT:
    {
        unsigned number = 0;
        // Parsed by its own method, since values above 2147483647 do not fit the int that the
        // other cases use.
        if (!value.ToUInt(number))
            RefuseValue(record, index, RangeMessage(TEXT_NOT_AN_UNSIGNED, 0, 4294967295LL));
        else
            StoreValue(record, index, Qo_String(number));
        return;
    }
    case ATTRIBUTE_FLOAT:
    {
        float number = 0.0f;
        if (!value.ToFloat(number))
            RefuseValue(record, index, LocalText(TEXT_NOT_A_FLOAT));
        else
            StoreValue(record, index, Qo_String(number, 6));
        return;
    }
    case ATTRIBUTE_TEXT_ID:
        ChangeTextID(index, value);
        return;
    default:
        // Colours too: the display text names a property where the value is
        // a property number.
        StoreValue(record, index, value);
        return;
    }
}

void qev::AttributeManager::StoreValue(AttributeRecord& record, const AttributeIndex& index, const Qo_String& value)
{
    // Stores first, then shows the text made from the stored value. The object itself does not
    // know of the change until UpdateObject runs.
    record.value = value;
    if (record.index >= 0)
        ShowValue(static_cast<unsigned>(record.index), record.value, record.type, index);
}

void qev::AttributeManager::RefuseValue(const AttributeRecord& record, const AttributeIndex& index,
                                        const Qo_String& message)
{
    // Writes the old value's text into the cell again, so that the refused input does not stay
    // visible. The record was not touched.
    if (record.index >= 0)
        ShowValue(static_cast<unsigned>(record.index), record.value, record.type, index);
    QueueMessageBox(ICON_ERROR, TEXT_REFUSED_TITLE, message);
}

void qev::AttributeManager::UpdateObject(bool bRecordUndo)
{
    // While the list is being built it is incomplete, and an object that read it back would run
    // out of records.
    if (m_pObject == nullptr || m_SetMode == SET_MODE_ADD)
        return;
    // An edit changes the design: the preview ends before it.
    DesignPreview::End();
    // Called before the read, while the object still has its old place and size, so that the area
    // it may leave is drawn again.
    m_pObject->InvalidateArea();
    NoteHierarchyBeforeRead();
    // Must come before the read, because it puts the old size back into the records that the
    // object is about to read.
    const TypedSize_t typedSize = TakeTypedSize();
    {
        // The provider works on m_Records, so the list must not change while it is in use. The
        // block ends provider and reader before the resize and the second streaming.
        AttributeProvider provider(m_Records);
        EditorStreamReader reader(&provider);
        try
        {
            // The object reads in the same order in which it wrote. If it meets a wrong kind or
            // the end of the list, it keeps what it has read so far; the error is logged and the
            // steps below still run, so the rows show the state it ended in.
            m_pObject->ReadFromStream();
        }
        catch (const InvalidTypeException& e)
        {
            LogError(Qo_String("AttributeManager::UpdateObject: Caught exception. Expected type ") +
                     Qo_String(static_cast<int>(e.GetExpectedType())) + " but found type " +
                     Qo_String(static_cast<int>(e.GetFoundType())) + ". Additional information: " +
                     e.GetInformation() + ".\n");
        }
        catch (const NoMoreAttributesException&)
        {
            LogError(Qo_String("AttributeManager::UpdateObject: Tried to read object attributes past the end of the "
                               "list.\n"));
        }
    }
    // The resize starts from the size just read, and only then are the values fetched again,
    // because resizing may change the inner parts' sizes as well.
    ResizeAsAHandleDoes(typedSize);
    ShowStoredValues();
    // An update that changed nothing leaves no step: the action then has no
    // effect and the history drops it.
    if (bRecordUndo)
        RecordUndoStep();
    // The loop runs over a copy, so an observer may add or remove observers while it is being told
    // without disturbing the iteration.
    const std::vector<AttributeObserver*> observers = m_Observers;
    for (AttributeObserver* pObserver : observers)
        pObserver->OnAttributeChanged(m_pObject);
}

qev::AttributeManager::TypedSize_t qev::AttributeManager::TakeTypedSize()
{
    // The object's own size leads its block: the first "Width" and "Height"
    // of the list, before those of its inner parts.
    TypedSize_t size{m_pObject->GetWidth(), m_pObject->GetHeight(), false, false};
    // The arrays let one loop serve both dimensions: slot 0 is the width, slot 1 the height. fHeld
    // is a copy, so writing through pTyped does not change it.
    const float fHeld[2] = {size.fWidth, size.fHeight};
    float* pTyped[2] = {&size.fWidth, &size.fHeight};
    bool* pChanged[2] = {&size.bWidth, &size.bHeight};
    const char* const tags[2] = {"Width", "Height"};
    for (int i = 0; i < 2; ++i)
    {
        for (AttributeRecord& record : m_Records)
        {
            if (record.type != ATTRIBUTE_FLOAT || record.tag != Qo_String(tags[i]))
                continue;
            float fValue = 0.0f;
            if (record.value.ToFloat(fValue) && fValue != fHeld[i])
            {
                *pTyped[i] = fValue;
                *pChanged[i] = true;
                // The object reads the size it has; the new one follows
                // through its own resizing.
                record.value = Qo_String(fHeld[i], 6);
            }
            // Leaves after the first float with this tag, whether it changed or not, so a later
            // "Width" of an inner part is not taken for the object's own.
            break;
        }
    }
    return size;
}

void qev::AttributeManager::ResizeAsAHandleDoes(const TypedSize_t& size)
{
    // As a drag of the frame's handle does: the control's own resizing takes
    // its inner parts along (a text field's text area, a button's label, a
    // combo box's field and arrow, the anchors of its children).
    if (size.bWidth)
        m_pObject->SetWidth(size.fWidth);
    if (size.bHeight)
        m_pObject->SetHeight(size.fHeight);
}

void qev::AttributeManager::ShowStoredValues()
{
    // What the object keeps may differ from what it read: its parts' sizes
    // after a resize, a value it keeps in its own bounds. The rows show what
    // it keeps; a list whose structure changed is rebuilt instead.
    ExtensionAttributeManager::AttributeVectorStreamer stored;
    // The object streams into a collector of its own and not into this manager, so m_SetMode stays
    // as it is and m_Records is not touched until the comparison is done.
    try
    {
        EditorStreamWriter writer(&stored);
        m_pObject->WriteToStream(false);
    }
    catch (const CGUIException&)
    {
        m_bRefreshNeeded = true;
        return;
    }
    const AttributeVector& written = stored.GetAttributeVector();
    // The sizes are compared first; std::equal reads as many elements of the second list as the
    // first one has and would otherwise run past its end. Hidden and skipped records take part,
    // since both lists hold them.
    const bool bSameStructure =
        written.size() == m_Records.size() &&
        std::equal(written.begin(), written.end(), m_Records.begin(), [](const AttributeRecord& a, const AttributeRecord& b) {
            return a.type == b.type && a.tag == b.tag;
        });
    if (!bSameStructure)
    {
        m_bRefreshNeeded = true;
        return;
    }
    for (unsigned position = 0; position < m_Records.size(); ++position)
    {
        // With the same structure the positions correspond one to one. Only values that differ are
        // written, so unchanged cells are not built again.
        AttributeRecord& record = m_Records[position];
        if (record.value == written[position].value)
            continue;
        record.value = written[position].value;
        if (record.index >= 0 && !IsGroup(record))
            ShowValue(static_cast<unsigned>(record.index), record.value, record.type, IndexAt(position));
    }
}

void qev::AttributeManager::NoteHierarchyBeforeRead() const
{
    // Reading a composite back deletes its children and makes new ones, so
    // the hierarchy notes its expanded rows and selection now, while its rows
    // still name live objects, and shows the new children in its rebuild.
    if (dynamic_cast<CGUICompositeObject*>(m_pObject) == nullptr)
        return;
    if (AttributeProject* pProject = AttributeProject::Find())
        pProject->KeepHierarchyAcrossRebuild();
}

void qev::AttributeManager::ApplyStructuralChange()
{
    // Taken before the update, while the rows shown are still those the user collapsed or opened.
    // The flag is set last because the rows do not match the changed list until it has been
    // rebuilt.
    StoreExpandStates();
    UpdateObject(true);
    m_bRefreshNeeded = true;
}

void qev::AttributeManager::RecordUndoStep() const
{
    if (AttributeProject* pProject = AttributeProject::Find())
        pProject->RecordDialogEdit(m_pObject);
}

bool qev::AttributeManager::SetNeighboursOverridden(bool bOn)
{
    if (m_pObject == nullptr)
        return false;
    // Neighbour ID 0 stands for "not set"; a single other value on one side is enough to count as
    // overridden.
    const bool bAnySet = m_pObject->GetNeighborRight() != 0 || m_pObject->GetNeighborLeft() != 0 ||
                         m_pObject->GetNeighborTop() != 0 || m_pObject->GetNeighborBottom() != 0;
    if (bOn)
    {
        // Switching on what is on already would replace the top neighbour the user chose, so it is
        // refused with false.
        if (bAnySet)
            return false;
        // The object's own ID serves as the first neighbour value, and an ID of 0 would set
        // nothing. The user is told to give the object an ID first.
        if (m_pObject->GetObjectID() == 0)
        {
            QueueMessageBox(ICON_WARNING, TEXT_NO_OBJECT_ID_TITLE, LocalText(TEXT_NO_OBJECT_ID));
            return false;
        }
        // Any neighbour makes the object write all four.
        m_pObject->SetNeighborTop(m_pObject->GetObjectID());
    }
    else if (bAnySet)
    {
        m_pObject->SetNeighborRight(0);
        m_pObject->SetNeighborLeft(0);
        m_pObject->SetNeighborTop(0);
        m_pObject->SetNeighborBottom(0);
    }
    // The neighbour attributes appear in or vanish from what the object writes, so its rows need a
    // rebuild.
    StoreExpandStates();
    m_bRefreshNeeded = true;
    return true;
}

// --- repeated groups ---------------------------------------------------------

bool qev::AttributeManager::GetRepetitionEnd(unsigned& position) const
{
    if (position >= m_Records.size())
    {
        LogError(Qo_String("AttributeManager::CheckAttributes: Index out of range.\n"));
        return false;
    }
    // The position must point at the count record itself, not into the group; FindCountAttribute
    // finds it from there.
    const AttributeRecord& count = m_Records[position];
    if (count.type != ATTRIBUTE_INT)
    {
        LogError(Qo_String("AttributeManager::GetRepetitionEnd: The count attribute is not an integer value. XML tag "
                           "is '") +
                 count.tag + "'.\n");
        return false;
    }
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    if (!repetitions.Contains(count.tag))
    {
        LogError(Qo_String("AttributeManager::GetRepetitionEnd: Expected a repetition count XML tag but found '") +
                 count.tag + "'.\n");
        return false;
    }
    // On success the position ends behind the last entry. With the count 2 at position 10, a
    // preamble of one record and entries of three, it goes from 11 to 12, 15 and 18. On a mismatch
    // it stays at the start of the run that failed.
    int n = 0;
    count.value.ToInt(n);
    const AttributeVector& preamble = repetitions.GetPreamble(count.tag);
    const AttributeVector& entry = repetitions.GetAttributes(count.tag);
    ++position;
    if (!CheckAttributes(position, preamble))
        return false;
    position += static_cast<unsigned>(preamble.size());
    for (int i = 0; i < n; ++i)
    {
        if (!CheckAttributes(position, entry))
            return false;
        position += static_cast<unsigned>(entry.size());
    }
    return true;
}

int qev::AttributeManager::FindCountAttribute(const AttributeIndex& index) const
{
    if (m_Records.empty())
        return -1;
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    // Searches backwards and includes the given record, so a count row finds itself. It is the
    // nearest count, and the record need not belong to its group; FindEntry checks that. The upper
    // bound keeps a position beyond the end inside the list.
    for (int position = static_cast<int>(std::min<size_t>(index.position, m_Records.size() - 1)); position >= 0;
         --position)
    {
        const AttributeRecord& record = m_Records[static_cast<unsigned>(position)];
        if (record.type == ATTRIBUTE_INT && repetitions.Contains(record.tag))
            return position;
    }
    return -1;
}

void qev::AttributeManager::MarkRepetitions()
{
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    unsigned position = 0;
    while (position < m_Records.size())
    {
        const AttributeRecord& count = m_Records[position];
        int n = 0;
        // Skips records that are no usable count: wrong kind, no row, not registered, no number,
        // or nothing to mark. Each skip moves on by one, so the loop ends.
        if (count.type != ATTRIBUTE_INT || count.index < 0 || !repetitions.Contains(count.tag) ||
            !count.value.ToInt(n) || n == 0)
        {
            ++position;
            continue;
        }
        const AttributeVector& preamble = repetitions.GetPreamble(count.tag);
        const AttributeVector& entry = repetitions.GetAttributes(count.tag);
        if (!CheckAttributes(position + 1, preamble))
        {
            ++position;
            continue;
        }
        unsigned entryStart = position + 1 + static_cast<unsigned>(preamble.size());
        for (int i = 0; i < n; ++i)
        {
            // An entry that is not what the group promises makes every later
            // marker doubtful.
            if (!CheckAttributes(entryStart, entry))
                return;
            // One character tells where the entry stands and so which moves it allows: "-" for a
            // single entry, "v" for the first, "^" for the last, "o" between them. Three entries
            // get v, o, ^.
            const char* pMarker = n == 1 ? "-" : i == 0 ? "v" : i == n - 1 ? "^" : "o";
            // The marker goes to the entry's first record, which is also the only one that
            // FindEntry accepts as naming the entry.
            const AttributeRecord& first = m_Records[entryStart];
            if (first.index >= 0)
                PutItem(static_cast<unsigned>(first.index), COLUMN_REPETITION,
                        CGUIValue(Qo_String(pMarker), CGUIValue::STRING), true, true);
            entryStart += static_cast<unsigned>(entry.size());
        }
        // The buttons follow the markers.
        if (CGUITreeView* pView = TreeViewOf(m_View.Get()))
            pView->RegenerateViewItems(COLUMN_REPETITION);
        // Goes on behind the whole group, so a count inside one of its entries gets no markers of
        // its own.
        position = entryStart;
    }
}

bool qev::AttributeManager::WalkRun(unsigned& position, const AttributeVector& run, const char* pWhere,
                                    const char* pRunLabel) const
{
    // Differs from CheckAttributes in three ways: it moves the caller's position, it compares the
    // tags of groups too, and it accepts a run that ends exactly at the list's end. It also logs
    // what did not match.
    for (const AttributeRecord& expected : run)
    {
        // A count that promises more than the list holds is refused like a
        // mismatch, before anything reads past the end.
        if (position >= m_Records.size())
        {
            LogError(Qo_String("AttributeManager::CheckAttributes: Index out of range.\n"));
            return false;
        }
        const AttributeRecord& record = m_Records[position];
        const char* pKind = record.type != expected.type ? "Type" : record.tag != expected.tag ? "Tag" : nullptr;
        if (pKind != nullptr)
        {
            LogError(Qo_String("AttributeManager::AddRepeatedAttribute: ") + pKind + " mismatch in " + pWhere + ". " +
                     pRunLabel + " = '" + expected.tag + "', attribute list XML tag = '" + record.tag + "'.\n");
            return false;
        }
        ++position;
    }
    return true;
}

void qev::AttributeManager::AddRepeatedAttribute(const AttributeIndex& index)
{
    if (index.type != ATTRIBUTE_INT)
    {
        LogError(Qo_String("AttributeManager::AddRepeatedAttribute: Attribute with tag '") + index.tag +
                 "' is no int value.\n");
        return;
    }
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    if (!repetitions.Contains(index.tag))
    {
        LogError(Qo_String("AttributeManager::AddRepeatedAttribute: Attribute with tag '") + index.tag +
                 "' is not registered as a repeat count.\n");
        return;
    }
    if (index.position >= m_Records.size())
    {
        LogError(Qo_String("AttributeManager::CheckAttributes: Index out of range.\n"));
        return;
    }
    // Refers to the repetition manager's template and not to m_Records, so it stays valid through
    // the insertion below.
    const AttributeVector& entry = repetitions.GetAttributes(index.tag);
    int n = 0;
    m_Records[index.position].value.ToInt(n);
    unsigned position = index.position + 1;
    // The preamble and all present entries are checked before anything changes, so a mismatch
    // leaves the list as it was. The walk also yields the place behind the last entry, where the
    // new one goes.
    if (!WalkRun(position, repetitions.GetPreamble(index.tag), "preamble", "Preamble XML tag"))
        return;
    for (int i = 0; i < n; ++i)
        if (!WalkRun(position, entry, "repetition", "XML tag"))
            return;
    // With the count 2 at position 10, no preamble and entries of three records, the new entry
    // goes in at 17 and the count becomes 3. The count must match the entries before
    // ApplyStructuralChange lets the object read them.
    m_Records[index.position].value = Qo_String(n + 1);
    m_Records.insert(m_Records.begin() + position, entry.begin(), entry.end());
    ApplyStructuralChange();
}

bool qev::AttributeManager::FindEntry(const char* pOperation, const AttributeIndex& index, unsigned& countPosition,
                                      unsigned& entryNumber) const
{
    const Qo_String operation = Qo_String("AttributeManager::") + pOperation + ": ";
    const int found = FindCountAttribute(index);
    // A negative result means that no count stands at or before the record. It has to be tested
    // before the cast to unsigned below.
    if (found < 0)
    {
        LogError(operation + "Did not find the count attribute.\n");
        return false;
    }
    countPosition = static_cast<unsigned>(found);
    const AttributeRecord& count = m_Records[countPosition];
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    if (!repetitions.Contains(count.tag))
    {
        LogError(operation + "Invalid count attribute XML tag '" + count.tag + "'.\n");
        return false;
    }
    const AttributeVector& entry = repetitions.GetAttributes(count.tag);
    // Entries begin behind the count and the preamble. With the count at 10, one preamble record
    // and two entries of three, the first entry is at 12: positions 12 and 15 are accepted, 13 is
    // inside an entry and 18 is behind the last.
    const unsigned firstEntry = countPosition + 1 + static_cast<unsigned>(repetitions.GetPreamble(count.tag).size());
    int n = 0;
    count.value.ToInt(n);
    // Only the first record of one of the group's own entries names an entry.
    const bool bEntryStart = index.position >= firstEntry && (index.position - firstEntry) % entry.size() == 0 &&
                             (index.position - firstEntry) / entry.size() < static_cast<unsigned>(std::max(n, 0));
    if (!bEntryStart || !CheckAttributes(index.position, entry))
    {
        LogError(operation + "Attributes do not match (count attribute XML tag '" + count.tag + "').\n");
        return false;
    }
    if (n <= 0)
    {
        LogError(operation + "Count must be greater than 0 (count attribute XML tag '" + count.tag + "').\n");
        return false;
    }
    // Counts from 0: position 15 in the layout above gives (15 - 12) / 3 = 1, the second entry.
    entryNumber = (index.position - firstEntry) / static_cast<unsigned>(entry.size());
    return true;
}

void qev::AttributeManager::MoveRepetitionEntries(const AttributeIndex& index, int direction)
{
    unsigned countPosition = 0;
    unsigned entryNumber = 0;
    if (!FindEntry("MoveRepetitionEntries", index, countPosition, entryNumber))
        return;
    const AttributeRecord& count = m_Records[countPosition];
    // Number of records in one entry. All entries of a group have this length, which is why two
    // neighbours can be swapped record by record.
    const unsigned m = static_cast<unsigned>(GetRepetitionManager()->GetAttributes(count.tag).size());
    int n = 0;
    count.value.ToInt(n);
    const auto entryBegin = m_Records.begin() + index.position;
    // Direction 1 moves the entry towards the front and 0 towards the end. At the group's edge
    // nothing is swapped; the update still runs.
    if (direction == 1 && entryNumber > 0)
        std::swap_ranges(entryBegin - m, entryBegin, entryBegin);
    else if (direction == 0 && entryNumber + 1 < static_cast<unsigned>(n))
        std::swap_ranges(entryBegin, entryBegin + m, entryBegin + m);
    UpdateObject(true);
    // The swap moves whole records, including their row indexes, so the indexes no longer rise
    // along the list and the rows must be built again.
    m_bRefreshNeeded = true;
}

void qev::AttributeManager::RemoveRepetitionEntry(const AttributeIndex& index)
{
    unsigned countPosition = 0;
    unsigned entryNumber = 0;
    if (!FindEntry("RemoveRepetitionEntry", index, countPosition, entryNumber))
        return;
    // The count is lowered before the erase. It stands in front of the erased records, so its own
    // position does not change.
    AttributeRecord& count = m_Records[countPosition];
    const unsigned m = static_cast<unsigned>(GetRepetitionManager()->GetAttributes(count.tag).size());
    int n = 0;
    count.value.ToInt(n);
    count.value = Qo_String(n - 1);
    // Removes exactly one entry, from its first record on; FindEntry has confirmed that a complete
    // entry begins there. The inserted or erased records become real only when the object reads
    // the list in the next call.
    m_Records.erase(m_Records.begin() + index.position, m_Records.begin() + index.position + m);
    ApplyStructuralChange();
}
