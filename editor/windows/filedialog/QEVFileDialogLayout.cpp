/*
 * Builds the file dialog's controls, gives them the texts and commands of a mode, and fills the
 * entry list and the recent-directories combo box. The order matters: the dialog is set first,
 * because its client area gives the size and the commands take its pointer; then CreateControls
 * makes the controls, and Init dresses and connects them. After that RefreshViews can be called
 * whenever the listings change, reusing the list's items instead of rebuilding them. The
 * new-folder panel is made hidden along with the rest and is shown as a modal dialog on request.
 * The member pointers are shared by all these steps and go back to null when a control is removed.
 */
#include "QEVFileDialogLayout.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDirInfo.h"
#include "CGUIDirectory.h"
#include "CGUIEventHandler.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUILayouterAnchor.h"
#include "CGUILocalisationHandler.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "QEVFileDialogBehaviour.h"
#include "QEVFileDialogDirComboboxCmd.h"
#include "QEVFileDialogNameFieldActionCmd.h"
#include "QEVFileDialogNewFolderActionCmd.h"
#include "QEVFileDialogTypeComboBoxCmd.h"
#include "QEVNewFolderDialog.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr FontResource_t FDL_FONT = 4;
constexpr Qo_Int32 FDL_TOP_BAND_COLOR_PROPERTY = 1;
constexpr Qo_Int32 FDL_ENTRY_LIST_COLOR_PROPERTY = 23;
// Standard, highlighted, greyed out, pressed.
constexpr Qo_Int32 FDL_ENTRY_TEXT_COLORS = 27;
// The layout's fixed measures. They fit together: the 28 high tool buttons start at y = 4 in the
// 38 high band and end at 32, leaving 6 below them.
constexpr float FDL_TOP_BAND_HEIGHT = 38.0f;
constexpr float FDL_ROW_HEIGHT = 22.0f;
constexpr float FDL_COMBO_ITEM_STEP = 20.0f;
constexpr float FDL_TOOL_BUTTON_SIZE = 28.0f;
constexpr float FDL_PLACE_WIDTH = 100.0f;
constexpr float FDL_PLACE_HEIGHT = 63.0f;
// Leaves 5 between the places column and the list: the column starts at x = 5 and is 100 wide, so
// it ends at 105. The captions of the bottom rows start at this x too.
constexpr float FDL_ENTRY_LIST_X = 110.0f;
constexpr float FDL_ENTRY_TEXT_X = 20.0f;
constexpr float FDL_ENTRY_HEIGHT = 20.0f;
// The captions start at 110 and are 95 wide, so they end at 205, 5 before the fields.
constexpr float FDL_FIELD_X = 210.0f;
constexpr float FDL_BUTTON_WIDTH = 95.0f;
constexpr float FDL_MIN_DIALOG_WIDTH = 650.0f;
constexpr float FDL_MIN_DIALOG_HEIGHT = 350.0f;
constexpr int FDL_CANCEL_TEXT = 821;

// Normal, pressed, highlighted, greyed out, focused.
struct FileDialogToolIcons_t
{
    // The order is that of SetIcons' arguments, to which NewFileDialogToolButton passes the five
    // entries one by one.
    ImageResource_t icons[5];
};
constexpr FileDialogToolIcons_t FDL_BACK_ICONS = {{591, 592, 590, 593, 590}};
constexpr FileDialogToolIcons_t FDL_UP_ICONS = {{595, 597, 594, 596, 594}};
constexpr FileDialogToolIcons_t FDL_NEW_FOLDER_ICONS = {{603, 605, 604, 602, 604}};
constexpr FileDialogToolIcons_t FDL_DELETE_ICONS = {{599, 601, 600, 598, 600}};

// Window title, location caption and confirm button of each mode.
struct FileDialogModeTexts_t
{
    int title;
    int location;
    int confirm;
};
// Indexed by the dialog's mode, so the rows must stay in the order of the mode values. Mode 1, for
// instance, takes title 810, location caption 811 and confirm text 812.
constexpr FileDialogModeTexts_t FDL_MODE_TEXTS[] = {{807, 808, 809}, {810, 811, 812}, {813, 814, 815}};

// The button gets no text and an empty command. Init doesn't add a command either, it only greys
// out the back and delete buttons.
CGUIIconButton* NewFileDialogToolButton(CGUICompositeObject* pBar, float fX, const FileDialogToolIcons_t& icons)
{
    CGUIIconButton* pButton = ControlHelpers::CreateIconButton(pBar, fX, 0.0f, FDL_TOOL_BUTTON_SIZE, FDL_TOOL_BUTTON_SIZE, 0,
                                                               0, Qo_String(), ControlHelpers::Command_t());
    pButton->SetIcons(icons.icons[0], icons.icons[1], icons.icons[2], icons.icons[3], icons.icons[4]);
    pButton->SetIconPos(0.0f, 0.0f);
    return pButton;
}

CGUIIconButton* NewFileDialogPlaceButton(CGUICompositeObject* pColumn, float fY, int iTextID, ImageResource_t icon)
{
    CGUIIconButton* pButton = ControlHelpers::CreateIconButton(pColumn, 0.0f, fY, FDL_PLACE_WIDTH, FDL_PLACE_HEIGHT, iTextID,
                                                               0, Qo_String(), ControlHelpers::Command_t());
    // One icon serves all five states, so the picture stays the same when the button is pressed or
    // highlighted.
    pButton->SetIcons(icon, icon, icon, icon, icon);
    pButton->SetIconPos(27.0f, 2.0f);
    pButton->SetImages(0, 38, 36, 34, 35);
    if (CGUIText* pLabel = pButton->GetLabel())
    {
        pLabel->SetFont(FDL_FONT);
        // The label sits at the bottom because the icon takes the upper part of the button, from y
        // = 2.
        pLabel->SetAlignment(CGUIText::V_BOTTOM, CGUIText::H_CENTERED);
    }
    return pButton;
}

// The look of every entry of the list: the template and each later item.
CGUIListItem* NewFileDialogEntryItem(float fWidth)
{
    auto* pItem = new CGUIListItem(nullptr, 0.0f, 0.0f, fWidth, FDL_ENTRY_HEIGHT, Qo_String("File"), false, 0.0f, 0.0f,
                                   0, 0);
    if (CGUIText* pLabel = pItem->GetLabel())
    {
        pLabel->SetTextXPos(FDL_ENTRY_TEXT_X);
        pLabel->SetFont(FDL_FONT);
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        // The four text colours are consecutive properties, 27 to 30, in the order standard,
        // highlighted, greyed out, pressed. Moving the first one moves the whole group.
        pLabel->SetTextColorsProperty(FDL_ENTRY_TEXT_COLORS, FDL_ENTRY_TEXT_COLORS + 1, FDL_ENTRY_TEXT_COLORS + 2,
                                      FDL_ENTRY_TEXT_COLORS + 3);
    }
    return pItem;
}

CGUIBaseTextField* NewFileDialogCaption(CGUICompositeObject* pParent, float fX, float fY, float fWidth, int iTextID,
                              int iHorizontal)
{
    CGUIBaseTextField* pCaption =
        ControlHelpers::CreateTextField(pParent, fX, fY, fWidth, FDL_ROW_HEIGHT, static_cast<Qo_Int32>(iTextID), false);
    if (CGUIText* pText = pCaption->GetLabel())
    {
        pText->SetFont(FDL_FONT);
        pText->SetAlignment(CGUIText::V_CENTERED, iHorizontal);
    }
    return pCaption;
}

// Item i at y = i x step, as wide as the combo box.
void AddFileDialogComboRows(CGUIComboBox* pComboBox, int iRows)
{
    for (int i = 0; i < iRows; ++i)
    {
        // The blank label is a placeholder: Init writes the file types over it,
        // RefreshRecentDirsComboBox the directories. With a step of 20, row 3 lies at y = 60.
        CGUIListItem* pItem =
            ControlHelpers::CreateListItem(FDL_COMBO_ITEM_STEP * static_cast<float>(i), Qo_String(" "), 0,
                                           pComboBox->GetWidth());
        pComboBox->AddItem(pItem, false);
    }
}

void AnchorFileDialogControl(CGUIObject* pObject, bool bTop, bool bBottom, bool bLeft, bool bRight)
{
    // Init passes the member pointers unchecked, and one of them is null when its control was
    // removed or not built, so that case ends here.
    if (pObject == nullptr)
        return;
    auto* pAnchor = new CGUILayouterAnchor(pObject);
    pAnchor->SetAnchors(bTop, bBottom, bLeft, bRight);
}

void SetFileDialogEntry(CGUIListItem* pItem, const Qo_String& label, ImageResource_t icon, ImageResource_t selectedIcon)
{
    // The label has to be set before the measuring below, which gives the item's new width.
    pItem->SetLabel(label);
    pItem->SetIcons(icon, selectedIcon);
    // Item 0 may still be hidden, as the fresh template or after a refresh that found no entries,
    // so an item that gets an entry is made visible again.
    pItem->SetInvisible(false);
    if (CGUIText* pText = pItem->GetLabel())
    {
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        pText->GetSingleLineSize(fWidth, fHeight);
        // The width covers the indent of the text as well as the text itself: a label 85 wide that
        // starts at x = 20 gives an item 105 wide.
        pItem->SetWidth(pText->GetTextXPos() + fWidth);
    }
}
} // namespace

// Creates no controls. The pointers stay null until CreateControls runs, and the guards in Init
// and the refresh methods rely on null meaning that a control is absent.
qev::QEVFileDialogLayout::QEVFileDialogLayout(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0),
      m_pFileDialog(nullptr),
      m_pTopBand(nullptr),
      m_pLocationCaption(nullptr),
      m_pRecentDirs(nullptr),
      m_pToolBar(nullptr),
      m_pBackButton(nullptr),
      m_pUpButton(nullptr),
      m_pNewFolderButton(nullptr),
      m_pDeleteButton(nullptr),
      m_pPlaces(nullptr),
      m_pHomeButton(nullptr),
      m_pDriveButton(nullptr),
      m_pWorkingDirButton(nullptr),
      m_pEntryList(nullptr),
      m_pFileNameCaption(nullptr),
      m_pFileNameField(nullptr),
      m_pFileTypeCaption(nullptr),
      m_pFileTypes(nullptr),
      m_pConfirmButton(nullptr),
      m_pCancelButton(nullptr),
      m_pNewFolderDialog(nullptr)
{
}

qev::QEVFileDialogLayout::~QEVFileDialogLayout() = default;

// Forgets the pointer to a control before the base class removes it, so that the accessors and the
// null checks of the other methods don't work with an object that is no longer part of the layout.
bool qev::QEVFileDialogLayout::RemoveObject(CGUIObject* pObject)
{
    if (pObject == m_pTopBand)
        m_pTopBand = nullptr;
    if (pObject == m_pLocationCaption)
        m_pLocationCaption = nullptr;
    if (pObject == m_pRecentDirs)
        m_pRecentDirs = nullptr;
    if (pObject == m_pToolBar)
    {
        // The four buttons are children of the bar and go with it, so their pointers are cleared
        // together with the bar's. The places column below is treated the same way.
        m_pToolBar = nullptr;
        m_pBackButton = m_pUpButton = m_pNewFolderButton = m_pDeleteButton = nullptr;
    }
    if (pObject == m_pPlaces)
    {
        m_pPlaces = nullptr;
        m_pHomeButton = m_pDriveButton = m_pWorkingDirButton = nullptr;
    }
    if (pObject == m_pEntryList)
        m_pEntryList = nullptr;
    if (pObject == m_pFileNameCaption)
        m_pFileNameCaption = nullptr;
    if (pObject == m_pFileNameField)
        m_pFileNameField = nullptr;
    if (pObject == m_pFileTypeCaption)
        m_pFileTypeCaption = nullptr;
    if (pObject == m_pFileTypes)
        m_pFileTypes = nullptr;
    if (pObject == m_pConfirmButton)
        m_pConfirmButton = nullptr;
    if (pObject == m_pCancelButton)
        m_pCancelButton = nullptr;
    if (pObject == m_pNewFolderDialog)
        m_pNewFolderDialog = nullptr;
    return CGUICompositeObject::RemoveObject(pObject);
}

// --- building -----------------------------------------------------------------------------

void qev::QEVFileDialogLayout::CreateControls(int iRecentDirectoryRows, int iFileTypeRows)
{
    // Without a dialog the layout keeps its own size. With one it takes the client area, and this
    // must come first because the positions below are computed from these two values. Each call
    // makes a new set of controls and overwrites the pointers, so a second call would leave the
    // first set in the layout without a pointer to it.
    float fWidth = GetWidth();
    float fHeight = GetHeight();
    if (m_pFileDialog != nullptr)
    {
        fWidth = m_pFileDialog->GetClientWidth();
        fHeight = m_pFileDialog->GetClientHeight();
    }
    SetWidth(fWidth);
    SetHeight(fHeight);
    // At least one row is made even for a count of 0, because RefreshRecentDirsComboBox needs item
    // 0 to read the position and height for further rows from.
    CreateTopBand(fWidth, std::max(iRecentDirectoryRows, 1));
    CreatePlaces(fHeight);
    CreateEntryList(fWidth, fHeight);
    CreateBottomRows(fWidth, fHeight, std::max(iFileTypeRows, 1));
    // The panel comes last, since SetNewFolderDialog centres it in the layout and so needs the
    // final width and height. It is made without a parent and is added to the layout there.
    auto* pPanel = new QEVNewFolderDialog(nullptr, 0.0f, 0.0f);
    SetNewFolderDialog(pPanel);
}

void qev::QEVFileDialogLayout::CreateTopBand(float fWidth, int iRecentDirectoryRows)
{
    m_pTopBand = new CGUIGeometryObject(this, 0.0f, 0.0f, fWidth, FDL_TOP_BAND_HEIGHT, 0xFF000000u,
                                        CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    m_pTopBand->SetFillColorProperty(FDL_TOP_BAND_COLOR_PROPERTY);
    m_pLocationCaption = ControlHelpers::CreateTextField(this, 0.0f, 8.0f, 90.0f, FDL_ROW_HEIGHT, Qo_String(), false);
    if (CGUIText* pText = m_pLocationCaption->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_RIGHT);
    // The combo box ends 230 before the right edge and the tool bar starts 168 before it. In a
    // client area 650 wide the box reaches from 100 to 420 and the bar starts at 482.
    m_pRecentDirs = ControlHelpers::CreateComboBox(this, 100.0f, 8.0f, fWidth - 330.0f, 0, true);
    AddFileDialogComboRows(m_pRecentDirs, iRecentDirectoryRows);

    // As high as its buttons, inside the top band.
    m_pToolBar =
        new CGUIRepositionCompositeObject(this, fWidth - 168.0f, 4.0f, 200.0f, FDL_TOOL_BUTTON_SIZE, 2, 10.0f, 0);
    m_pBackButton = NewFileDialogToolButton(m_pToolBar, 10.0f, FDL_BACK_ICONS);
    m_pUpButton = NewFileDialogToolButton(m_pToolBar, 42.0f, FDL_UP_ICONS);
    m_pNewFolderButton = NewFileDialogToolButton(m_pToolBar, 75.0f, FDL_NEW_FOLDER_ICONS);
    m_pDeleteButton = NewFileDialogToolButton(m_pToolBar, 108.0f, FDL_DELETE_ICONS);
    m_pToolBar->RepositionChildren();
}

void qev::QEVFileDialogLayout::CreatePlaces(float fHeight)
{
    // The column starts 5 below the top band, at y = 43, and takes the height that is left, so it
    // reaches down to the lower edge of the layout: fHeight - 43.
    m_pPlaces = new CGUIRepositionCompositeObject(this, 5.0f, FDL_TOP_BAND_HEIGHT + 5.0f, FDL_PLACE_WIDTH,
                                                  fHeight - FDL_TOP_BAND_HEIGHT - 5.0f, 0, 4.0f, 0);
    m_pPlaces->SetBorderSpace(5.0f);
    m_pHomeButton = NewFileDialogPlaceButton(m_pPlaces, 0.0f, 816, 606);
    m_pDriveButton = NewFileDialogPlaceButton(m_pPlaces, FDL_PLACE_HEIGHT, 817, 607);
    m_pWorkingDirButton = NewFileDialogPlaceButton(m_pPlaces, 2.0f * FDL_PLACE_HEIGHT, 818, 608);
    m_pPlaces->RepositionChildren();
}

void qev::QEVFileDialogLayout::CreateEntryList(float fWidth, float fHeight)
{
    const float fListWidth = fWidth - FDL_ENTRY_LIST_X;
    // The list ends 70 above the lower edge, which leaves 10 before the file-name row at fHeight -
    // 60. For a height of 350 it covers y = 38 to 280 and the row starts at 290.
    m_pEntryList = new CGUIListBox(this, FDL_ENTRY_LIST_X, FDL_TOP_BAND_HEIGHT, fListWidth, fHeight - 108.0f,
                                   CGUIListBox::HOR_EXT, false, 0);
    m_pEntryList->SetUnifyItemSize(true);
    m_pEntryList->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    m_pEntryList->SetUseKeyboard(true);
    m_pEntryList->SetBackgroundColorProperty(FDL_ENTRY_LIST_COLOR_PROPERTY);
    // This first item must exist for RefreshViews, which reads the width of new items from it and
    // gives up without it. It stays hidden until it is filled with a real entry. Its starting
    // width is a third of the list's: 180 for a list 540 wide.
    CGUIListItem* pTemplate = NewFileDialogEntryItem(fListWidth / 3.0f);
    m_pEntryList->AddItem(pTemplate, true);
    pTemplate->SetInvisible(true);
    ControlHelpers::SkinScrollView(m_pEntryList);
}

void qev::QEVFileDialogLayout::CreateBottomRows(float fWidth, float fHeight, int iFileTypeRows)
{
    // Two rows of height 22, with a step of 30. The fields end at fWidth - 119, 19 before the
    // buttons, which start at fWidth - 100 and end 5 before the right edge.
    const float fNameY = fHeight - 60.0f;
    const float fTypeY = fHeight - 30.0f;
    const float fFieldWidth = fWidth - 329.0f;
    m_pFileNameCaption = NewFileDialogCaption(this, FDL_ENTRY_LIST_X, fNameY, FDL_BUTTON_WIDTH, 819, CGUIText::H_LEFT);
    m_pFileNameField = ControlHelpers::CreateInputField(this, FDL_FIELD_X, fNameY, fFieldWidth, 0, Qo_String());
    m_pFileTypeCaption = NewFileDialogCaption(this, FDL_ENTRY_LIST_X, fTypeY, FDL_BUTTON_WIDTH, 820, CGUIText::H_LEFT);
    m_pFileTypes = ControlHelpers::CreateComboBox(this, FDL_FIELD_X, fTypeY, fFieldWidth, 0, true);
    m_pFileTypes->SetButtonImages(21, 22, 23, 21, 23);
    AddFileDialogComboRows(m_pFileTypes, iFileTypeRows);
    // Made with a label, so that the label is dressed as the skin's (Init
    // gives it the mode's text): a button made without one gets a plain
    // label later, which looks grayed out.
    m_pConfirmButton = ControlHelpers::CreateButton(this, fWidth - 100.0f, fNameY, FDL_BUTTON_WIDTH, FDL_ROW_HEIGHT,
                                                    FDL_MODE_TEXTS[0].confirm, 0, Qo_String(),
                                                    ControlHelpers::Command_t());
    m_pCancelButton = ControlHelpers::CreateButton(this, fWidth - 100.0f, fTypeY, FDL_BUTTON_WIDTH, FDL_ROW_HEIGHT,
                                                   FDL_CANCEL_TEXT, 0, Qo_String(), ControlHelpers::Command_t());
    for (CGUIButton* pButton : {m_pConfirmButton, m_pCancelButton})
        if (CGUIText* pLabel = pButton->GetLabel())
        {
            pLabel->SetFont(FDL_FONT);
            pLabel->SetHorizontalAlignment(CGUIText::H_CENTERED);
        }
}

void qev::QEVFileDialogLayout::SetNewFolderDialog(QEVNewFolderDialog* pPanel)
{
    // The layout holds one panel at a time, so a different one is deleted before its pointer is
    // overwritten. Passing null leaves the layout without a panel until ShowNewFolderDialog makes
    // another.
    if (m_pNewFolderDialog != nullptr && m_pNewFolderDialog != pPanel)
        delete m_pNewFolderDialog;
    m_pNewFolderDialog = pPanel;
    if (pPanel == nullptr)
        return;
    if (pPanel->GetParent() != this)
        AddObject(pPanel);
    // The controls are built before the centring, which reads the panel's size. Rounding down
    // keeps the panel at whole coordinates: a free width of 349 gives x = 174, not 174.5.
    pPanel->CreateControls();
    pPanel->SetXPos(std::floor((GetWidth() - pPanel->GetWidth()) / 2.0f));
    pPanel->SetYPos(std::floor((GetHeight() - pPanel->GetHeight()) / 2.0f));
    pPanel->SetInvisible(true);
}

void qev::QEVFileDialogLayout::ShowNewFolderDialog()
{
    if (m_pNewFolderDialog == nullptr)
    {
        SetNewFolderDialog(new QEVNewFolderDialog(nullptr, 0.0f, 0.0f));
        // Init has connected only the panel that existed then, so one made here needs its commands
        // and behaviour set now, or its buttons would do nothing.
        ConnectNewFolderDialog();
    }
    QEVNewFolderDialog* pPanel = m_pNewFolderDialog;
    if (pPanel == nullptr)
        return;
    pPanel->SetInvisible(false);
    if (CGUIInputField* pField = pPanel->GetNameField())
    {
        // The panel is reused between showings, so the name typed the last time is cleared before
        // the field takes the focus.
        pField->SetText(Qo_String());
        pField->RequestFocus();
    }
    BringToFront(pPanel);
    Registry()->GetEventHandler()->AddModalDialog(pPanel);
    pPanel->InvalidateArea();
}

// Works with the dialog pointer as it is at the time of the call, so SetFileDialog has to come
// before it. The flag given to the commands tells creating (true) from cancelling (false).
void qev::QEVFileDialogLayout::ConnectNewFolderDialog()
{
    if (m_pNewFolderDialog == nullptr)
        return;
    if (CGUIButton* pCreate = m_pNewFolderDialog->GetCreateButton())
        pCreate->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogNewFolderActionCmd(m_pFileDialog, true)));
    if (CGUIButton* pCancel = m_pNewFolderDialog->GetCancelButton())
        pCancel->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogNewFolderActionCmd(m_pFileDialog, false)));
    // Return in the name field creates the folder, as the create button does.
    if (CGUIInputField* pField = m_pNewFolderDialog->GetNameField())
        pField->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogNewFolderActionCmd(m_pFileDialog, true)));
    m_pNewFolderDialog->SetBehaviour(new QEVFileDialogBehaviour(m_pFileDialog));
}

void qev::QEVFileDialogLayout::HideNewFolderDialog()
{
    if (m_pNewFolderDialog == nullptr)
        return;
    // The area is invalidated while the panel is still visible, the reverse of
    // ShowNewFolderDialog, which does it after making the panel visible. RemoveModalDialog undoes
    // the AddModalDialog made there.
    m_pNewFolderDialog->InvalidateArea();
    m_pNewFolderDialog->SetInvisible(true);
    Registry()->GetEventHandler()->RemoveModalDialog(m_pNewFolderDialog);
}

// --- contents -------------------------------------------------------------------------------

void qev::QEVFileDialogLayout::Init(int iMode, const Qo_String& initialName,
                                     const std::vector<QEVFileDialog::FileType_t>& fileTypes)
{
    // A mode outside 0 to 2 falls back to the texts of mode 0, which keeps the index inside the
    // table.
    const FileDialogModeTexts_t& texts = FDL_MODE_TEXTS[iMode >= 0 && iMode <= 2 ? iMode : 0];
    CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
    if (m_pFileDialog != nullptr)
    {
        m_pFileDialog->SetTitle(pTexts->GetText(texts.title));
        m_pFileDialog->SetMinWidth(FDL_MIN_DIALOG_WIDTH);
        m_pFileDialog->SetMinHeight(FDL_MIN_DIALOG_HEIGHT);
    }
    if (m_pLocationCaption != nullptr)
        m_pLocationCaption->SetLabel(texts.location);
    if (m_pConfirmButton != nullptr)
        m_pConfirmButton->SetLabel(texts.confirm);

    // The top band and the combo box are held at both sides, the tool bar only at the right, so it
    // keeps to that edge. The entry list is held at all four sides.
    AnchorFileDialogControl(m_pTopBand, true, false, true, true);
    AnchorFileDialogControl(m_pRecentDirs, true, false, true, true);
    AnchorFileDialogControl(m_pToolBar, true, false, false, true);
    AnchorFileDialogControl(m_pPlaces, true, true, true, false);
    AnchorFileDialogControl(m_pEntryList, true, true, true, true);
    for (CGUIObject* pObject : std::initializer_list<CGUIObject*>{m_pFileNameCaption, m_pFileTypeCaption,
                                                                  m_pFileNameField, m_pFileTypes})
        AnchorFileDialogControl(pObject, false, true, true, true);
    AnchorFileDialogControl(m_pConfirmButton, false, true, false, true);
    AnchorFileDialogControl(m_pCancelButton, false, true, false, true);

    if (m_pRecentDirs != nullptr)
    {
        // The rows are brought up to date first. The header then shows the first recent directory,
        // or nothing when there is none.
        RefreshRecentDirsComboBox();
        const std::vector<Qo_String> recent = QEVFileDialog::GetRecentDirectories();
        m_pRecentDirs->SetHeaderText(recent.empty() ? Qo_String() : recent.front());
        m_pRecentDirs->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogDirComboboxCmd(m_pFileDialog, m_pRecentDirs)));
        m_pRecentDirs->SetHeaderFocussable(false);
        if (CGUIComboBoxHeader* pHeader = m_pRecentDirs->GetComboBoxHeader())
            if (CGUIText* pText = pHeader->GetTextObject())
                pText->SetFont(FDL_FONT);
    }
    if (m_pFileNameField != nullptr)
    {
        m_pFileNameField->SetText(initialName);
        m_pFileNameField->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogNameFieldActionCmd(m_pFileDialog)));
    }
    if (m_pFileTypes != nullptr)
    {
        // Only labels are set here, no rows are added: a type beyond the rows made by
        // CreateControls finds no item and is passed over. The row count given there should
        // therefore match the number of types.
        for (size_t i = 0; i < fileTypes.size(); ++i)
            if (CGUIListItem* pItem = m_pFileTypes->GetItem(static_cast<Qo_UInt32>(i)))
                pItem->SetLabel(QEVFileDialog::DescribeFileType(fileTypes[i]));
        m_pFileTypes->SetCommand(
            NSmartPtr::SharedPtr<CGUICommand>(new QEVFileDialogTypeComboBoxCmd(m_pFileDialog, m_pFileTypes)));
    }
    ConnectNewFolderDialog();
    if (m_pBackButton != nullptr)
        m_pBackButton->SetGrayedOut(true);
    if (m_pDeleteButton != nullptr)
        m_pDeleteButton->SetGrayedOut(true);
    if (m_pEntryList != nullptr)
    {
        // Several entries can be selected only when opening files; the other modes allow one.
        m_pEntryList->SetMultiSelection(iMode == QEVFileDialog::MODE_OPEN_FILE);
        m_pEntryList->SetInvisible(false);
    }
}

void qev::QEVFileDialogLayout::RefreshViews(CGUIDirectory* pSubDirectories, CGUIDirectory* pFiles)
{
    if (m_pEntryList == nullptr)
    {
        LogError(Qo_String("QEVFileDialogLayout::RefreshViews: The list view is not constructed.\n"));
        return;
    }
    CGUIListItem* pFirst = m_pEntryList->GetItem(0);
    if (pFirst == nullptr)
    {
        LogError(Qo_String(
            "QEVFileDialogLayout::RefreshViews: At least one item for the list view must be initialized.\n"));
        return;
    }
    // Item 0 stays even when there is nothing to list, so its old name is cleared here in case no
    // entry overwrites it.
    pFirst->SetLabel(Qo_String());
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    // Both listings are read anew before the counting, so that the number of items below matches
    // the entries that are filled in.
    if (pSubDirectories != nullptr)
        pSubDirectories->UpdateEntries();
    if (pFiles != nullptr)
        pFiles->UpdateEntries();
    // Drives are offered only while the sub-directory listing stands at a drive root. Elsewhere
    // the pointer is null and they count as 0.
    const bool bAtRoot = pSubDirectories != nullptr && pSubDirectories->IsDriveRoot();
    Qo_TListDoubleLinked<CGUIDirInfo*>* pDrives = bAtRoot ? &pWrap->GetDrives() : nullptr;
    const Qo_UInt32 uiDirectories = pSubDirectories != nullptr ? pSubDirectories->GetEntries().GetCount() : 0;
    const Qo_UInt32 uiFiles = pFiles != nullptr ? pFiles->GetEntries().GetCount() : 0;
    const Qo_UInt32 uiDrives = pDrives != nullptr ? pDrives->GetCount() : 0;
    const Qo_UInt32 uiCount = uiDirectories + uiFiles + uiDrives;

    // The list is arranged once, after the count is right.
    const float fItemWidth = pFirst->GetWidth();
    Qo_UInt32 uiItems = m_pEntryList->GetNumberOfItems();
    // Adjusts the number of items instead of emptying the list. With 20 items and 12 entries,
    // items 12 to 19 are removed; with no entries, items 1 to 19. Item 0 is never removed, so
    // pFirst remains usable to the end of the method.
    if (uiItems < uiCount)
    {
        for (; uiItems < uiCount; ++uiItems)
            m_pEntryList->AddItem(NewFileDialogEntryItem(fItemWidth), false);
        m_pEntryList->ArrangeItems();
    }
    else if (uiItems > 1 && uiItems > uiCount)
        m_pEntryList->RemoveItems(std::max<Qo_UInt32>(uiCount, 1), uiItems - 1, false);

    // Shared by the three fill calls, so each kind goes on where the one before stopped: after 2
    // drives and 4 directories the first file goes into item 6. The calls must therefore stay in
    // the order in which the kinds are to appear.
    Qo_UInt32 uiIndex = 0;
    const auto fill = [&](const Qo_TListDoubleLinked<CGUIDirInfo*>& entries, ImageResource_t icon,
                          ImageResource_t selectedIcon, bool bDrives) {
        for (auto* pNode = entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            CGUIListItem* pItem = m_pEntryList->GetItem(uiIndex++);
            if (pItem == nullptr)
                return;
            // The root's own name is empty here: the drive shows its path.
            const Qo_String name = pNode->m_Element->GetName();
            SetFileDialogEntry(pItem, bDrives && name.IsEmpty() ? pNode->m_Element->GetPath() : name, icon, selectedIcon);
        }
    };
    if (pDrives != nullptr)
        fill(*pDrives, IMG_DRIVE, IMG_DRIVE_SELECTED, true);
    if (pSubDirectories != nullptr)
        fill(pSubDirectories->GetEntries(), IMG_DIRECTORY, IMG_DIRECTORY_SELECTED, false);
    if (pFiles != nullptr)
        fill(pFiles->GetEntries(), IMG_FILE, IMG_FILE_SELECTED, false);

    // Arranged again because the filling changed the item widths. The selection is dropped because
    // an item may now stand for a different entry than the one that was selected.
    m_pEntryList->ArrangeItems();
    m_pEntryList->DeselectAllItems();
    if (uiCount == 0)
        pFirst->SetInvisible(true);
    m_pEntryList->InvalidateArea();
}

void qev::QEVFileDialogLayout::RefreshRecentDirsComboBox()
{
    if (m_pRecentDirs == nullptr)
    {
        LogError(Qo_String("QEVFileDialogLayout::RefreshRecentDirsComboBox: The recently opened directories combo "
                           "box is not constructed.\n"));
        return;
    }
    CGUIListItem* pFirst = m_pRecentDirs->GetItem(0);
    if (pFirst == nullptr)
    {
        LogError(Qo_String("QEVFileDialogLayout::RefreshRecentDirsComboBox: The first item in the combo box is not "
                           "constructed.\n"));
        return;
    }
    const std::vector<Qo_String> recent = QEVFileDialog::GetRecentDirectories();
    // New rows follow the first one's position and height: with y = 0 and a height of 20, row 3 is
    // placed at y = 60.
    const float fFirstY = pFirst->GetYPos();
    const float fStep = pFirst->GetHeight();
    while (m_pRecentDirs->GetNumberOfItems() < recent.size())
    {
        const Qo_UInt32 uiIndex = m_pRecentDirs->GetNumberOfItems();
        CGUIListItem* pItem = ControlHelpers::CreateListItem(static_cast<float>(uiIndex) * fStep + fFirstY,
                                                             Qo_String(" "), 0, m_pRecentDirs->GetWidth());
        m_pRecentDirs->AddItem(pItem, false);
    }
    // Rows are taken from the end, and the last remaining one is kept even without recent
    // directories, because the next call needs item 0 again.
    while (m_pRecentDirs->GetNumberOfItems() > 1 && m_pRecentDirs->GetNumberOfItems() > recent.size())
        m_pRecentDirs->RemoveItem(m_pRecentDirs->GetItem(m_pRecentDirs->GetNumberOfItems() - 1), false);
    for (size_t i = 0; i < recent.size(); ++i)
    {
        CGUIListItem* pItem = m_pRecentDirs->GetItem(static_cast<Qo_UInt32>(i));
        if (pItem == nullptr)
            continue;
        pItem->SetLabel(recent[i]);
        float fTextWidth = 0.0f;
        float fTextHeight = 0.0f;
        if (CGUIText* pText = pItem->GetLabel())
            pText->GetSingleLineSize(fTextWidth, fTextHeight);
        // A row is at least as wide as the combo box and grows for a long path: in a box 320 wide,
        // a text of 410 gives a row of 410.
        pItem->SetWidth(std::max(m_pRecentDirs->GetWidth(), fTextWidth));
    }
}
