#include "AttributeView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "AttributeManager.h"
#include "AttributeNotFound.h"
#include "CGUICommandHandler.h"
#include "CGUIEventHandler.h"
#include "CGUIHeaderItem.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CGUIViewItem.h"
#include "ControlHelpers.h"
#include "IDManager.h"
#include "ShowColorSelectionForAttributeCmd.h"
#include "ShowFontSelectorCmd.h"
#include "ShowGenResSelectorCmd.h"
#include "ShowNewObjectIDDialogCmd.h"
#include "ShowPropertySelectorCmd.h"
#include "ShowRenameObjectIDDialogCmd.h"
#include "ShowSearchObjectIDDialogCmd.h"
#include "ShowSoundSelectorCmd.h"
#include "ShowTextSelectorCmd.h"
#include "ViewItemButton.h"
#include "ViewItemComboBox.h"
#include "ViewItemGeneratorAttributeValue.h"
#include "ViewItemGeneratorRepetitionControl.h"
#include "ViewItemGeneratorText.h"
#include "ViewItemGeneratorTreeControl.h"
#include "Window.h"

namespace attribute_view
{
constexpr float ROW_HEIGHT = 28.0f;
constexpr float ITEMS_GAP_VERTICAL = 2.0f;
constexpr FontResource_t NAME_FONT = 5;
constexpr int SHIFT = 1;
// The entries of an object-ID choice that open a dialog.
constexpr int TEXT_NEW_OBJECT_ID = 553;
constexpr int TEXT_RENAME_OBJECT_ID = 554;
constexpr int TEXT_SEARCH_OBJECT_ID = 555;

struct Column
{
    Qo_UInt32 modelColumn;
    float width;
    Qo_UInt32 selectionTrigger;
};
// The name column selects nothing; a double click edits every column.
const Column COLUMNS[] = {{0, 40.0f, CGUITableView::TRIGGER_CLICK},
                          {1, 150.0f, 0},
                          {2, 200.0f, CGUITableView::TRIGGER_CLICK},
                          {3, 60.0f, CGUITableView::TRIGGER_CLICK}};
constexpr Qo_UInt32 NAME_COLUMN = 1;
constexpr Qo_UInt32 VALUE_COLUMN = 2;
// In a view too narrow for the name and the whole value column, the name
// column gives up room down to this, so that the values stay in sight
// rather than beyond the view's right edge.
constexpr float NARROW_NAME_WIDTH = 80.0f;
// How much of the value column the name column leaves in sight, as far as
// its floor allows.
constexpr float VALUE_IN_SIGHT = 120.0f;
// A value column narrower than its usual width still shows a value's
// buttons (a combo box's arrow, a colour's "V" and "P") beside a cut text;
// this narrow it goes.
constexpr float NARROW_VALUE_WIDTH = 60.0f;
// The narrowest view shows every column: the names cut after their header,
// the values to their buttons with a few characters, as the attribute
// window docked beside the canvas of a screen 1024 pixels wide is; the
// repetition buttons take their column only while an entry has them.
constexpr float SMALLEST_NAME_WIDTH = 24.0f;
constexpr float SMALLEST_VALUE_WIDTH = 52.0f;
// A header's text stands this far from either side of its column.
constexpr float HEADER_TEXT_ROOM = 6.0f;
// The marks of entries with repetition buttons (the manager writes them).
const char* const REPETITION_MARKS[] = {"-", "^", "v", "o"};
constexpr Qo_UInt32 REPETITION_COLUMN = 3;

// The entry of an ID choice that opens the kind's selector, by type code.
struct Selector
{
    int type;
    int textID;
};
const Selector SELECTORS[] = {{qev::ATTRIBUTE_TEXT_ID, 80},
                              {qev::ATTRIBUTE_FONT_ID, 81},
                              {qev::ATTRIBUTE_SOUND_ID, 82},
                              {qev::ATTRIBUTE_GENERAL_RESOURCE_ID, 83},
                              {qev::ATTRIBUTE_PROPERTY_ID, 85}};

const Qo_String& Text(int id)
{
    return Registry()->GetLocalisationHandler()->GetText(id);
}

void Execute(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

CGUICommand* NewSelector(int type, qev::AttributeManager* pManager, const qev::AttributeIndex& attribute, int id)
{
    switch (type)
    {
    case qev::ATTRIBUTE_TEXT_ID: return new qev::ShowTextSelectorCmd(pManager, attribute, id);
    case qev::ATTRIBUTE_FONT_ID: return new qev::ShowFontSelectorCmd(pManager, attribute, id);
    case qev::ATTRIBUTE_SOUND_ID: return new qev::ShowSoundSelectorCmd(pManager, attribute, id);
    case qev::ATTRIBUTE_GENERAL_RESOURCE_ID: return new qev::ShowGenResSelectorCmd(pManager, attribute, id);
    default: return new qev::ShowPropertySelectorCmd(pManager, attribute, id);
    }
}
} // namespace attribute_view

qev::AttributeView::AttributeView(AttributeManager* pManager, CGUICompositeObject* pParent, const float& fX,
                                  const float& fY, const float& fWidth, const float& fHeight,
                                  const ObjectHandle_t& objectID)
    : QEVTreeView(pParent, fX, fY, fWidth, fHeight, objectID), m_pManager(pManager)
{
    using namespace attribute_view;
    auto* pNames = new ViewItemGeneratorText();
    pNames->SetFont(NAME_FONT);
    SetColumnViewItemGenerator(0, new ViewItemGeneratorTreeControl(pManager));
    SetColumnViewItemGenerator(1, pNames);
    SetColumnViewItemGenerator(2, new ViewItemGeneratorAttributeValue(pManager));
    SetColumnViewItemGenerator(3, new ViewItemGeneratorRepetitionControl(pManager));
    for (const Column& column : COLUMNS)
    {
        const float fMinimum = column.modelColumn == NAME_COLUMN         ? SMALLEST_NAME_WIDTH
                               : column.modelColumn == VALUE_COLUMN      ? SMALLEST_VALUE_WIDTH
                               : column.modelColumn == REPETITION_COLUMN ? 0.0f
                                                                         : column.width;
        AddColumn(column.modelColumn, column.width, fMinimum, column.selectionTrigger, TRIGGER_DOUBLE_CLICK);
    }

    SetRowHeight(ROW_HEIGHT);
    SetViewItemsGapVertical(ITEMS_GAP_VERTICAL);
    SetGridLines(false, true);
    auto* pLayouter = new CGUILayouterAnchor(this);
    SetLayouter(pLayouter);
    pLayouter->SetAnchors(true, true, true, true);
    SetVerticalScrollbarPolicy(ALWAYS_VISIBLE);
    SetHorizontalScrollbarPolicy(ALWAYS_VISIBLE);
    FitColumns();
}

qev::AttributeView::~AttributeView() = default;

void qev::AttributeView::SetWidth(const float& fWidth)
{
    QEVTreeView::SetWidth(fWidth);
    FitColumns();
}

void qev::AttributeView::FitColumns()
{
    using namespace attribute_view;
    const CGUIObject* pClip = GetClippingContainer();
    if (pClip == nullptr || GetColumnCount() <= REPETITION_COLUMN)
        return;
    SetColumnWidth(REPETITION_COLUMN, HasRepetitionButtons() ? COLUMNS[REPETITION_COLUMN].width : 0.0f, true);
    // A line before every column and after the last.
    const float fLines = GetGridLineWidth() * static_cast<float>(GetColumnCount() + 1);
    const float fRoom = std::floor(pClip->GetWidth() - GetColumnWidth(0) - GetColumnWidth(REPETITION_COLUMN) - fLines);
    const float fLeast = SmallestNameWidth();
    float fName = std::clamp(fRoom - VALUE_IN_SIGHT, std::max(NARROW_NAME_WIDTH, fLeast), COLUMNS[NAME_COLUMN].width);
    // Narrower still, the name gives up more, down to its header.
    if (fRoom - fName < NARROW_VALUE_WIDTH)
        fName = std::max(fLeast, fRoom - NARROW_VALUE_WIDTH);
    SetColumnWidth(NAME_COLUMN, fName, true);
    SetColumnWidth(VALUE_COLUMN, std::max(fRoom - fName, SMALLEST_VALUE_WIDTH), true);
    // The window is never made narrower than every column needs; the
    // header's text is measured only once its font is there.
    for (CGUIObject* pAncestor = GetParent(); pAncestor != nullptr; pAncestor = pAncestor->GetParent())
        if (auto* pWindow = dynamic_cast<Window*>(pAncestor))
        {
            pWindow->SetMinClientWidth(GetMinimumWidth() + pWindow->GetClientWidth() - GetWidth());
            break;
        }
}

float qev::AttributeView::GetMinimumWidth() const
{
    using namespace attribute_view;
    const CGUIScrollBar* pBar = GetVerticalScrollBar();
    return COLUMNS[0].width + SmallestNameWidth() + SMALLEST_VALUE_WIDTH +
           GetGridLineWidth() * static_cast<float>(std::size(COLUMNS) + 1) + (pBar != nullptr ? pBar->GetWidth() : 0.0f);
}

float qev::AttributeView::SmallestNameWidth() const
{
    using namespace attribute_view;
    CGUIHeaderItem* pHeader = GetHeaderItem(NAME_COLUMN);
    return std::max(SMALLEST_NAME_WIDTH,
                    std::ceil(pHeader != nullptr ? ControlHelpers::LabelWidth(pHeader) + HEADER_TEXT_ROOM : 0.0f));
}

bool qev::AttributeView::HasRepetitionButtons() const
{
    using namespace attribute_view;
    const CGUITableModel* pModel = GetModel();
    for (Qo_UInt32 row = 0; pModel != nullptr && row < pModel->GetRowCount(); ++row)
    {
        const CGUIModelItem* pItem = pModel->GetItemAt(pModel->GetIndex(row, REPETITION_COLUMN));
        if (pItem == nullptr)
            continue;
        const Qo_String mark = pItem->GetValue().ToString();
        for (const char* pMark : REPETITION_MARKS)
            if (mark == Qo_String(pMark))
                return true;
    }
    return false;
}

bool qev::AttributeView::DoClick(const float& fX, const float& fY)
{
    QEVTreeView::DoClick(fX, fY);
    // Rebuilt only now, so that no cell is replaced while it still handles
    // its own edit.
    if (m_pManager != nullptr && m_pManager->IsRefreshNeeded())
        m_pManager->RefreshAttributes();
    return true;
}

void qev::AttributeView::GetFocus()
{
}

bool qev::AttributeView::DoKeyDown(const int& iKey, const int& iModifiers)
{
    if (iKey == GK_DELETE)
        return true;
    if (iKey != GK_TAB)
        return false;
    MoveFocus(iModifiers != attribute_view::SHIFT);
    return true;
}

void qev::AttributeView::MoveFocus(bool bForward)
{
    CGUICompositeObject* pCells = GetBody();
    const Qo_UInt32 uiCount = pCells != nullptr ? pCells->GetChildCount() : 0;
    if (uiCount == 0)
        return;
    const CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
    // Without a focused cell the walk starts just before the first cell
    // (forward) or just after the last (backward).
    Qo_UInt32 uiStart = bForward ? uiCount - 1 : 0;
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        const CGUIObject* pCell = pCells->GetChild(i);
        if (pFocussed != nullptr && (pCell == pFocussed || CGUIObject::IsDescendantOf(pFocussed, pCell)))
        {
            uiStart = i;
            break;
        }
    }
    // Once round at most: the walk ends when no cell takes the focus.
    for (Qo_UInt32 uiStep = 1; uiStep <= uiCount; ++uiStep)
    {
        const Qo_UInt32 i = bForward ? (uiStart + uiStep) % uiCount : (uiStart + uiCount - uiStep % uiCount) % uiCount;
        CGUIObject* pCell = pCells->GetChild(i);
        if (pCell != nullptr && pCell->RequestFocusRecursive())
            return;
    }
}

void qev::AttributeView::OnModelItemChanged(const CGUIViewIndex& index, const CGUIValue& value)
{
    QEVTreeView::OnModelItemChanged(index, value);
    auto* pButton = index.column == attribute_view::VALUE_COLUMN ? dynamic_cast<ViewItemButton*>(GetViewItem(index))
                                                                  : nullptr;
    if (pButton == nullptr || dynamic_cast<ShowColorSelectionForAttributeCmd*>(pButton->GetCommand().Get()) == nullptr)
        return;
    // A colour ID's button names the ID; a hexadecimal colour's shows nothing.
    const auto* pCommand = static_cast<ShowColorSelectionForAttributeCmd*>(pButton->GetCommand().Get());
    if (pCommand->GetAttribute().type == ATTRIBUTE_HEX)
        pButton->SetValue(CGUIValue(Qo_String(), CGUIValue::STRING));
}

// --- edits -------------------------------------------------------------------

void qev::AttributeView::ShowModelValue(const CGUIViewIndex& index)
{
    if (CGUIViewItem* pItem = GetViewItem(index))
        pItem->UpdateFromModel();
}

CGUIValue qev::AttributeView::ModelValue(const CGUIViewIndex& index) const
{
    const CGUITableModelIndex cell = GetModelIndex(index);
    const CGUIModelItem* pItem = cell.IsValid() ? GetModel()->GetItemAt(cell) : nullptr;
    return pItem != nullptr ? pItem->GetValue() : CGUIValue();
}

bool qev::AttributeView::HandleObjectIDChoice(const CGUIViewIndex& index, const AttributeIndex& attribute,
                                              const Qo_String& text)
{
    using namespace attribute_view;
    if (text == Text(TEXT_NEW_OBJECT_ID))
        Execute(new ShowNewObjectIDDialogCmd(m_pManager, attribute));
    else if (text == Text(TEXT_RENAME_OBJECT_ID))
        Execute(new ShowRenameObjectIDDialogCmd(m_pManager, attribute, ModelValue(index)));
    else if (text == Text(TEXT_SEARCH_OBJECT_ID))
        Execute(new ShowSearchObjectIDDialogCmd(attribute));
    else if (const IDManager* pNames = AttributeManager::FindIDManager(attribute.type);
             pNames != nullptr && !pNames->HasName(text))
    {
        // A name that no object has yet is a new ID to make, in the window
        // that makes one, with the name typed; an emptied field keeps the
        // name it had.
        if (!text.IsEmpty())
            Execute(new ShowNewObjectIDDialogCmd(m_pManager, attribute, text));
    }
    else
        return false;
    // The choice itself changes nothing: the cell keeps the current name.
    ShowModelValue(index);
    return true;
}

bool qev::AttributeView::HandleSelectorChoice(const CGUIViewIndex& index, const AttributeIndex& attribute,
                                              const Qo_String& text)
{
    using namespace attribute_view;
    for (const Selector& selector : SELECTORS)
    {
        if (selector.type != attribute.type || text != Text(selector.textID))
            continue;
        const IDManager* pNames = AttributeManager::FindIDManager(attribute.type);
        const int id = pNames != nullptr ? pNames->GetID(ModelValue(index).ToString(), true) : 0;
        Execute(NewSelector(attribute.type, m_pManager, attribute, id));
        ShowModelValue(index);
        return true;
    }
    return false;
}

void qev::AttributeView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    if (m_pManager == nullptr)
    {
        QEVTreeView::ItemEdited(index, value);
        return;
    }
    const AttributeRecord& record = m_pManager->GetAttributeByIndex(static_cast<int>(index.row));
    const AttributeIndex attribute = m_pManager->GetAttributeIndex(record);
    // While the manager builds or re-reads its rows, the model only takes the
    // value.
    if (m_pManager->GetSetMode() != AttributeManager::SET_MODE_IDLE)
    {
        QEVTreeView::ItemEdited(index, value);
        return;
    }
    const Qo_String text = value.ToString();
    switch (attribute.type)
    {
    case ATTRIBUTE_BOOL:
        if (attribute.tag == "OverriddenNeighbors")
        {
            if (!m_pManager->SetNeighboursOverridden(value.ToBool()))
                ShowModelValue(index);
            return;
        }
        break;
    case ATTRIBUTE_OBJECT_ID:
        if (HandleObjectIDChoice(index, attribute, text))
            return;
        break;
    case ATTRIBUTE_TEXT_ID:
    case ATTRIBUTE_FONT_ID:
    case ATTRIBUTE_SOUND_ID:
    case ATTRIBUTE_GENERAL_RESOURCE_ID:
    case ATTRIBUTE_PROPERTY_ID:
        if (HandleSelectorChoice(index, attribute, text))
            return;
        break;
    case ATTRIBUTE_COMMENT_TAG:
        QEVTreeView::ItemEdited(index, value);
        UpdateGroup(attribute);
        m_pManager->StoreExpandStates();
        return;
    default:
        break;
    }
    QEVTreeView::ItemEdited(index, value);
    m_pManager->ChangeAttribute(attribute, m_pManager->GetValueOfDisplayText(attribute, text));
    m_pManager->UpdateObject(true);
}

// --- groups ------------------------------------------------------------------

bool qev::AttributeView::IsGroupCollapsed(Qo_UInt32 uiRow) const
{
    return IsRowHidden(uiRow + 1);
}

void qev::AttributeView::TakeIDChange(Qo_UInt32 uiRow)
{
    const CGUIViewIndex index(attribute_view::VALUE_COLUMN, uiRow);
    auto* pChoice = dynamic_cast<ViewItemComboBox*>(GetViewItem(index));
    if (pChoice != nullptr && pChoice->IsMadeForIDChange() && pChoice->ShowsNoChoice())
    {
        pChoice->MarkListStale();
        return;
    }
    RegenerateViewItem(index);
    if (auto* pNew = dynamic_cast<ViewItemComboBox*>(GetViewItem(index)))
        pNew->SetMadeForIDChange();
}

bool qev::AttributeView::RefreshAllSubTrees()
{
    // The rows are new: the repetition buttons take their column or not.
    FitColumns();
    if (m_pManager == nullptr || m_pManager->GetObject() == nullptr)
        return false;
    AttributeIndex cursor;
    try
    {
        cursor = m_pManager->GetAttributeIndex(m_pManager->GetAttributeByIndex(0));
    }
    catch (const AttributeNotFound&)
    {
        LogError(Qo_String("AttributeView::RefreshAllSubTrees: AttributeList is empty.\n"));
        return false;
    }
    // Only top-level groups: each one applies the states of those inside it,
    // so the walk goes on after a group's end.
    if (cursor.type == ATTRIBUTE_COMMENT_TAG && cursor.index != -1)
    {
        UpdateGroup(cursor);
        if (!m_pManager->GetGroupEnd(cursor))
            return false;
    }
    while (m_pManager->GetNextGroup(cursor))
    {
        UpdateGroup(cursor);
        if (!m_pManager->GetGroupEnd(cursor))
            return false;
    }
    return true;
}

bool qev::AttributeView::UpdateGroup(const AttributeIndex& group)
{
    if (m_pManager == nullptr || group.index == -1 || group.type != ATTRIBUTE_COMMENT_TAG)
        return false;
    AttributeIndex end = group;
    if (!m_pManager->GetGroupEnd(end))
        return false;
    const Qo_UInt32 uiRow = static_cast<Qo_UInt32>(group.index);
    const Qo_UInt32 uiLast = static_cast<Qo_UInt32>(end.index);
    // A group without a row of its own has nothing to hide.
    if (uiLast <= uiRow)
        return true;
    const bool bCollapsed = ModelValue(CGUIViewIndex(0, uiRow)).ToBool();
    HideRows(uiRow + 1, uiLast, bCollapsed);
    if (bCollapsed)
        return true;
    // Expanded: every nested group inside applies its own state.
    AttributeIndex nested = group;
    while (m_pManager->GetNextGroup(nested) && nested.index >= 0 && static_cast<Qo_UInt32>(nested.index) <= uiLast)
    {
        UpdateGroup(nested);
        if (!m_pManager->GetGroupEnd(nested))
            break;
    }
    return true;
}

// The attribute manager keeps its view as the framework's tree view; the
// view set there is always this kind.
qev::AttributeView* qev::AttributeManager::GetAttributeView() const
{
    return dynamic_cast<AttributeView*>(m_View.Get());
}
