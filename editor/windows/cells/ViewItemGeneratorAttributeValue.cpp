/*
 * Chooses and builds the table cell that edits one attribute, by the type in its record and, for
 * integer, hex and string types, also by its tag. CreateViewItem finds the record by row and
 * switches on the type; CreateIntegerItem and CreateStringItem then decide by tag between a choice
 * list, a button and a plain field. The names in the lists come from the attribute manager's
 * helpers, the ID managers and the workspace. Object-ID and data-pool cells also get a list maker,
 * which reads the record anew whenever a stale list is remade.
 */
#include "ViewItemGeneratorAttributeValue.h"

#include "AddRepeatedAttributeCmd.h"
#include "AnimationAttributeManager.h"
#include "AttributeManager.h"
#include "AttributeNotFound.h"
#include "AttributeRepetitionManager.h"
#include "BehaviourAttributeManager.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CGUILocalisationHandler.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CommandAttributeManager.h"
#include "ControlHelpers.h"
#include "EnumValueManager.h"
#include "IDManager.h"
#include "LayouterAttributeManager.h"
#include "MyGUI.h"
#include "QEVDialogManager.h"
#include "ShowColorSelectionForAttributeCmd.h"
#include "ShowFontSelectorCmd.h"
#include "ShowImageSelectorCmd.h"
#include "ShowPropertySelectorCmd.h"
#include "ShowSoundSelectorCmd.h"
#include "ShowTextSelectorCmd.h"
#include "TextAttributeManager.h"
#include "ViewItemButton.h"
#include "ViewItemCheckBox.h"
#include "ViewItemColorSetting.h"
#include "ViewItemComboBox.h"
#include "ViewItemInputField.h"
#include "ViewItemText.h"
#include "Workspace.h"

#include <algorithm>
#include <vector>

namespace view_item_generator_attribute_value
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// Typing into a combo box of names searches the list.
constexpr Qo_Int32 INPUT_SEARCHED = 1;
constexpr float EDITOR_WIDTH = 200.0f;
// The first entries of an object-ID choice: new ID, rename, search.
constexpr int TEXT_NEW_OBJECT_ID = 553;
constexpr int TEXT_RENAME_OBJECT_ID = 554;
constexpr int TEXT_SEARCH_OBJECT_ID = 555;
// The first entry of a general-resource choice: open the selector.
constexpr int TEXT_SELECT_GENERAL_RESOURCE = 83;
// The header of the choices that add one more command or behaviour.
constexpr int TEXT_ADD_ONE_MORE = 233;
// The preselected IDs of the selectors that the value cells open.
constexpr Qo_Int32 PRESELECT_IMAGE = -78;
constexpr Qo_Int32 PRESELECT_TEXT = -1;
constexpr Qo_Int32 PRESELECT_FONT = -3;
constexpr Qo_Int32 PRESELECT_SOUND = -1;
constexpr Qo_Int32 PRESELECT_PROPERTY = -19;

const Qo_String& Text(int id)
{
    return Registry()->GetLocalisationHandler()->GetText(id);
}

bool TagContains(const Qo_String& tag, const char* pPart)
{
    // Find gives 0xFFFFFFFF when the part does not occur; position 0 is a match like any other.
    return tag.Find(Qo_String(pPart)) != 0xFFFFFFFFu;
}

// The standard IDs from just above the lowest ID up to 0 (an ID without a
// name gives an empty entry), then every project ID that is held.
std::vector<Qo_String> AllIDNames(const qev::IDManager& manager)
{
    std::vector<Qo_String> names;
    // The lowest ID itself is left out: with a lowest ID of -5 the loop gives the names of -4 to
    // 0, five entries.
    for (int id = manager.GetLowestID() + 1; id <= 0; ++id)
        names.push_back(manager.GetIDName(id));
    // Project IDs may have gaps, so each number in the range is tested before its name is asked
    // for.
    for (int id = manager.GetFirstUserID(); id <= manager.GetHighestID(); ++id)
        if (manager.HasID(id))
            names.push_back(manager.GetIDName(id));
    return names;
}

// One standard name, the current ID's when it is a standard ID and that of
// ID 0 otherwise, then the names of all project IDs.
std::vector<Qo_String> OneStandardAndUserNames(const qev::IDManager& manager, const Qo_String& value)
{
    // With a lowest ID of -5 the value "-3" keeps -3, while "-5", "12" and a text that is no
    // number fall back to 0. A project ID such as 12 loses nothing by this, since the loop below
    // adds its name.
    int current = 0;
    if (!value.ToInt(current) || current <= manager.GetLowestID() || current > 0)
        current = 0;
    std::vector<Qo_String> names{manager.GetIDName(current)};
    for (int id = manager.GetFirstUserID(); id <= manager.GetHighestID(); ++id)
        if (manager.HasID(id))
            names.push_back(manager.GetIDName(id));
    return names;
}

qev::ViewItemComboBox* NewComboBox(CGUITableView* pTableView, const CGUIViewIndex& index)
{
    return new qev::ViewItemComboBox(index, pTableView, INPUT_SEARCHED);
}

// The class names of one kind of pluggable part, the "none" class first.
qev::ViewItemComboBox* ClassChoice(CGUITableView* pTableView, const CGUIViewIndex& index,
                                   const qev::ExtensionAttributeManager& classes)
{
    std::vector<Qo_String> names;
    classes.GetNames(names);
    // The "none" class is the one filed under "0". If its name is not found and the string stays
    // empty, SetItems simply sorts all the names.
    Qo_String none;
    classes.FindName(Qo_String("0"), none);
    qev::ViewItemComboBox* pItem = NewComboBox(pTableView, index);
    pItem->SetItems(names, none);
    return pItem;
}

qev::ViewItemComboBox* NameChoice(CGUITableView* pTableView, const CGUIViewIndex& index,
                                  const std::vector<Qo_String>& names)
{
    qev::ViewItemComboBox* pItem = NewComboBox(pTableView, index);
    pItem->SetItems(names, Qo_String());
    return pItem;
}

// The shared pointer made here takes ownership of pCommand, so callers must pass a newly made
// command that nothing else owns.
qev::ViewItemButton* CommandButton(CGUITableView* pTableView, const CGUIViewIndex& index, CGUICommand* pCommand)
{
    return new qev::ViewItemButton(index, pTableView, Command_t(pCommand));
}

// The ID manager that names the values of the type; null without a project.
const qev::IDManager* Names(int type)
{
    return qev::AttributeManager::FindIDManager(type);
}

// The names of an object-ID or a data-pool choice, from the cell's record
// as it is when the list is made; the list is made again this way when it
// is opened after more IDs came.
void FillIDChoice(qev::AttributeManager* pManager, qev::ViewItemComboBox& item)
{
    // The record is looked up by the item's row at each call instead of being kept, because the
    // records may have changed since the list was last made. If the row has no record any more,
    // nothing is added.
    const qev::AttributeRecord* pRecord = nullptr;
    try
    {
        pRecord = &pManager->GetAttributeByIndex(static_cast<int>(item.GetViewIndex().row));
    }
    catch (const qev::AttributeNotFound&)
    {
        return;
    }
    const qev::IDManager* pNames = Names(pRecord->type);
    if (pRecord->type == qev::ATTRIBUTE_OBJECT_ID)
    {
        // These entries go in one by one ahead of SetItems, which sorts only the names it is
        // given, so they keep their order and stay out of the sorting.
        for (int textID : {TEXT_NEW_OBJECT_ID, TEXT_RENAME_OBJECT_ID, TEXT_SEARCH_OBJECT_ID})
            item.AddItem(Text(textID), false);
        // With an empty first name the whole vector is sorted, so the standard name takes its
        // alphabetical place among the project names.
        item.SetItems(pNames != nullptr ? OneStandardAndUserNames(*pNames, pRecord->value) : std::vector<Qo_String>(),
                      Qo_String());
        return;
    }
    item.SetItems(pNames != nullptr ? AllIDNames(*pNames) : std::vector<Qo_String>(), Qo_String());
}

qev::ViewItemComboBox* IDChoice(qev::ViewItemComboBox* pItem, qev::AttributeManager* pManager)
{
    // The first filling is done directly, because the new item's list is not marked stale and a
    // maker would not run. The maker keeps the plain manager pointer, so the manager must outlive
    // the item.
    FillIDChoice(pManager, *pItem);
    pItem->SetListMaker([pManager](qev::ViewItemComboBox& item) { FillIDChoice(pManager, item); });
    return pItem;
}

// The kinds whose resource sets a "ResourceType" number names, in its order.
constexpr int RESOURCE_TYPE_KINDS[] = {qev::ATTRIBUTE_IMAGE_ID, qev::ATTRIBUTE_FONT_ID,
                                       qev::ATTRIBUTE_SOUND_ID, qev::ATTRIBUTE_TEXT_ID,
                                       qev::ATTRIBUTE_PROPERTY_ID, qev::ATTRIBUTE_GENERAL_RESOURCE_ID};
} // namespace view_item_generator_attribute_value

qev::ViewItemGeneratorAttributeValue::ViewItemGeneratorAttributeValue(AttributeManager* pManager)
    : ViewItemGeneratorAttributeCell(pManager)
{
}

qev::ViewItemGeneratorAttributeValue::~ViewItemGeneratorAttributeValue() = default;

CGUIObject* qev::ViewItemGeneratorAttributeValue::CreateEditor(CGUIViewItem* /*pItem*/)
{
    // Replaces the base class's null with a new, empty input field at each call.
    return ControlHelpers::CreateInputField(0.0f, 0.0f, view_item_generator_attribute_value::EDITOR_WIDTH, 0,
                                            Qo_String());
}

CGUIViewItem* qev::ViewItemGeneratorAttributeValue::CreateViewItem(CGUITableView* pTableView,
                                                                  const CGUIViewIndex& index)
{
    using namespace view_item_generator_attribute_value;
    if (m_pManager == nullptr)
        return nullptr;
    // The row must have a record: the AttributeNotFound that FillIDChoice catches would pass on to
    // the caller from here.
    const AttributeRecord& record = m_pManager->GetAttributeByIndex(static_cast<int>(index.row));
    const AttributeIndex attribute = m_pManager->GetAttributeIndex(record);
    // The class name joined to the tag, as in "SomeClass::SomeTag", lets a class have enum values
    // or repetitions of its own for a tag. Without an object it stays empty, and the lookups use
    // the bare tag alone.
    const Qo_String qualifiedTag = m_pManager->GetObject() != nullptr
                                       ? AttributeManager::GetClassName(m_pManager->GetObject()) + "::" + record.tag
                                       : Qo_String();
    // Makes a new command at each call, so one exists only in the cases that need it, and the case
    // must hand it to a shared pointer. Capturing by reference is enough because the lambda is not
    // kept beyond this method.
    const auto colorCommand = [&attribute]() { return new ShowColorSelectionForAttributeCmd(attribute); };

    switch (record.type)
    {
    case ATTRIBUTE_BYTE:
    case ATTRIBUTE_UBYTE:
    case ATTRIBUTE_INT:
    case ATTRIBUTE_UINT:
    case ATTRIBUTE_SHORT:
    case ATTRIBUTE_USHORT:
        // Size and sign make no difference to the kind of cell; the tag decides that.
        return CreateIntegerItem(pTableView, index, attribute, qualifiedTag);
    case ATTRIBUTE_HEX:
        // Both spellings are tried, so that tags such as "TextColor" and "colorMask" get the
        // colour button; other hex values are typed into a field.
        if (TagContains(record.tag, "Color") || TagContains(record.tag, "color"))
        {
            ViewItemButton* pButton = CommandButton(pTableView, index, colorCommand());
            pButton->SetValue(CGUIValue(Qo_String(), CGUIValue::STRING));
            return pButton;
        }
        return new ViewItemInputField(nullptr, index, pTableView);
    case ATTRIBUTE_BOOL:
        return new ViewItemCheckBox(index, pTableView, false);
    case ATTRIBUTE_STRING:
        return CreateStringItem(pTableView, index, record);
    case ATTRIBUTE_OBJECT_ID:
    {
        ViewItemComboBox* pItem = NewComboBox(pTableView, index);
        // A typed name that no object has yet goes to the new-ID window.
        pItem->SetTakesTypedText(true);
        return IDChoice(pItem, m_pManager);
    }
    case ATTRIBUTE_IMAGE_ID:
        return CommandButton(pTableView, index, new ShowImageSelectorCmd(m_pManager, attribute, PRESELECT_IMAGE));
    case ATTRIBUTE_TEXT_ID:
        return CommandButton(pTableView, index, new ShowTextSelectorCmd(m_pManager, attribute, PRESELECT_TEXT));
    case ATTRIBUTE_FONT_ID:
        return CommandButton(pTableView, index, new ShowFontSelectorCmd(m_pManager, attribute, PRESELECT_FONT));
    case ATTRIBUTE_SOUND_ID:
        return CommandButton(pTableView, index, new ShowSoundSelectorCmd(m_pManager, attribute, PRESELECT_SOUND));
    case ATTRIBUTE_GENERAL_RESOURCE_ID:
    {
        ViewItemComboBox* pItem = NewComboBox(pTableView, index);
        // Added before SetItems so that it heads the list instead of being sorted in among the
        // resource names.
        pItem->AddItem(Text(TEXT_SELECT_GENERAL_RESOURCE), false);
        const IDManager* pNames = Names(record.type);
        pItem->SetItems(pNames != nullptr ? AllIDNames(*pNames) : std::vector<Qo_String>(), Qo_String());
        return pItem;
    }
    case ATTRIBUTE_DATAPOOL_ID:
        // Typed text is not enabled here, unlike for object IDs, so a committed text that no item
        // has does not become an edit through OnNotification.
        return IDChoice(NewComboBox(pTableView, index), m_pManager);
    case ATTRIBUTE_COMMENT_TAG:
        // The caller has to cope with a null item, both here and when there is no manager.
        return nullptr;
    case ATTRIBUTE_COLOR:
    {
        auto* pItem = new ViewItemColorSetting(
            nullptr, index, pTableView, Command_t(colorCommand()),
            Command_t(new ShowPropertySelectorCmd(m_pManager, attribute, PRESELECT_PROPERTY)));
        // SetValue makes the control if there is none yet, so with a table view the item is
        // returned with its composite built and its field's text empty.
        pItem->SetValue(CGUIValue(Qo_String(), CGUIValue::STRING));
        return pItem;
    }
    case ATTRIBUTE_COLOR_ID:
        return CommandButton(pTableView, index, colorCommand());
    case ATTRIBUTE_PROPERTY_ID:
        return CommandButton(pTableView, index,
                             new ShowPropertySelectorCmd(m_pManager, attribute, PRESELECT_PROPERTY));
    case ATTRIBUTE_ANIMATION_CHAIN_ID:
    {
        // The names are fixed when the cell is made. No list maker is set, so IDs added later
        // appear only once the cell is created again.
        const IDManager* pNames = Names(record.type);
        return NameChoice(pTableView, index,
                          pNames != nullptr ? OneStandardAndUserNames(*pNames, record.value)
                                            : std::vector<Qo_String>());
    }
    default:
        return new ViewItemInputField(nullptr, index, pTableView);
    }
}

CGUIViewItem* qev::ViewItemGeneratorAttributeValue::CreateIntegerItem(CGUITableView* pTableView,
                                                                     const CGUIViewIndex& index,
                                                                     const AttributeIndex& attribute,
                                                                     const Qo_String& qualifiedTag) const
{
    using namespace view_item_generator_attribute_value;
    const Qo_String& tag = attribute.tag;
    // This number gets a plain text item, ahead of every other test, rather than a field or a
    // choice.
    if (tag == "MultiBehaviourType")
        return new ViewItemText(nullptr, index, pTableView);

    // The order of the tests matters: class lists come first, then enum names, then repetitions,
    // and the input field is left for the rest. A tag that fits several of them gets the first. If
    // the manager picked here is null, the tag goes on to the enum and repetition tests.
    const ExtensionAttributeManager* pClasses = nullptr;
    if (tag == "CommandClassID" || tag == "AdditionalCmdCount")
        pClasses = m_pManager->GetCommandAttributeManager();
    else if (tag == "LayouterClassID")
        pClasses = m_pManager->GetLayouterAttributeManager();
    else if (tag == "BehaviourClassID" || tag == "NumberOfBehaviours")
        pClasses = m_pManager->GetBehaviourAttributeManager();
    else if (tag == "AnimationClassID")
        pClasses = m_pManager->GetAnimationAttributeManager();
    else if (tag == "TextTypeID")
        pClasses = m_pManager->GetTextAttributeManager();
    if (pClasses != nullptr)
    {
        // Filling the list makes the control, so the box should already exist when its header is
        // set below; if there is none, the cast gives null and the header is left alone.
        ViewItemComboBox* pItem = ClassChoice(pTableView, index, *pClasses);
        // The choice offers one more command or behaviour of the chosen class.
        if (tag == "AdditionalCmdCount" || tag == "NumberOfBehaviours")
            if (auto* pBox = dynamic_cast<CGUIComboBox*>(pItem->GetObject()))
                pBox->SetHeaderText(Text(TEXT_ADD_ONE_MORE));
        return pItem;
    }

    // The enum manager must exist whenever an integer attribute gets this far, as the reference is
    // taken without a test; the same holds for the repetition manager below.
    const EnumValueManager& enums = *m_pManager->GetEnumValueManager();
    // The qualified tag wins over the bare one: if both "SomeClass::Style" and "Style" have
    // values, the class's own are offered.
    const Qo_String* pEnumKey = !qualifiedTag.IsEmpty() && enums.Contains(qualifiedTag) ? &qualifiedTag
                                : enums.Contains(tag)                                   ? &tag
                                                                                        : nullptr;
    if (pEnumKey != nullptr)
    {
        std::vector<Qo_String> names;
        enums.GetStringValues(*pEnumKey, names);
        return NameChoice(pTableView, index, names);
    }

    const AttributeRepetitionManager& repetitions = *m_pManager->GetRepetitionManager();
    // Either form of the tag is enough, and which one matched does not matter, since the command
    // is built from the attribute alone.
    if ((!qualifiedTag.IsEmpty() && repetitions.Contains(qualifiedTag)) || repetitions.Contains(tag))
        return CommandButton(pTableView, index,
                             new AddRepeatedAttributeCmd(m_pManager, attribute));
    return new ViewItemInputField(nullptr, index, pTableView);
}

CGUIViewItem* qev::ViewItemGeneratorAttributeValue::CreateStringItem(CGUITableView* pTableView,
                                                                    const CGUIViewIndex& index,
                                                                    const AttributeRecord& record) const
{
    using namespace view_item_generator_attribute_value;
    const Qo_String& tag = record.tag;
    if (tag == "DestDialogFileName" || tag == "DialogFileName" || tag == "FragmentFileName")
    {
        ViewItemComboBox* pItem = NewComboBox(pTableView, index);
        // The empty entry lets the user clear a name that is set. When the value is already empty,
        // the next line adds an empty entry itself, so a second one is avoided.
        if (!record.value.IsEmpty())
            pItem->AddItem(Qo_String(), false);
        pItem->AddItem(record.value, false);
        std::vector<Qo_String> others;
        // If the running GUI is not a MyGUI, or it has no workspace, the list offers just the
        // entries added above.
        MyGUI* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
        Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
        if (pWorkspace != nullptr)
            for (const Qo_String& name : pWorkspace->GetDialogManager()->GetDialogNames())
                if (name != record.value)
                    others.push_back(name);
        // The current name was skipped in the loop, as it is in the list already; it and the empty
        // entry stay ahead of the sorted names.
        pItem->SetItems(others, Qo_String());
        return pItem;
    }
    if (tag == "ResourceSetName")
    {
        // The kind of the sets is the number in the row above.
        const AttributeRecord* pAbove = nullptr;
        // The row above is found by its index, not by its place in the container. Row 0 has none,
        // and testing for it first keeps index - 1 from going below zero.
        for (const AttributeRecord& candidate : m_pManager->GetAttributes())
            if (record.index > 0 && candidate.index == record.index - 1)
                pAbove = &candidate;
        unsigned kind = 0;
        // Without a readable "ResourceType" number directly above, the kind of set is unknown and
        // no item is made.
        if (pAbove == nullptr || pAbove->tag != "ResourceType" || !pAbove->value.ToUInt(kind))
            return nullptr;
        std::vector<Qo_String> sets;
        // The number is an index into RESOURCE_TYPE_KINDS: 0 gives the image sets and 3 the text
        // sets. A value of 6 or more lies past the end and leaves the choice empty, as does a kind
        // without an ID manager.
        if (kind < std::size(RESOURCE_TYPE_KINDS))
            if (const IDManager* pNames = Names(RESOURCE_TYPE_KINDS[kind]))
                sets = pNames->GetSetNames();
        return NameChoice(pTableView, index, sets);
    }
    return new ViewItemInputField(nullptr, index, pTableView);
}
