/*
 * Builds the window that edits an on-screen keyboard layout and carries out its editing and file
 * commands. The layout owns its pages, rows and keys, while the tree model holds plain pointers to
 * them, so the tree must be rebuilt and the selection dropped whenever the layout is cleared or
 * read anew. SelectElement records what was picked; AddElement, DeleteElement and ApplyAttributes
 * act on that record, update the matching tree row and refresh the preview. The editing and file
 * buttons work through KeyboardEditorCmd objects, and LoadLayout and SaveLayout take their path
 * from the path field.
 */
#include "KeyboardEditorDialog.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComboBox.h"
#include "CGUIEdit.h"
#include "CGUIText.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIInputField.h"
#include "CGUIModelItem.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIProperties.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITreeModel.h"
#include "CViewItemGeneratorQEVTreeElement.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "FileDialogActionCmd.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "KeyboardEditorCmd.h"
#include "KeyboardEditorView.h"
#include "MessageBoxCmd.h"
#include "Qo_File.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowSaveFileDlgCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <cstdlib>
#include <string>

// The names of this file stay in a namespace of their own.
namespace KeyboardEditorDialogFile
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Layout_t = CGUIOnscreenKeyboardLayout;

constexpr Qo_UInt32 KEYBOARD_WINDOW_FLAGS = 0x211;
// Numbers of translated texts. LocalText looks them up, and the helpers that create buttons and
// labels take the number itself.
constexpr Qo_Int32 TITLE_TEXT = 490;
constexpr Qo_Int32 PATH_TEXT = 491;
constexpr Qo_Int32 NEW_TEXT = 492;
constexpr Qo_Int32 OPEN_TEXT = 493;
constexpr Qo_Int32 SAVE_TEXT = 494;
constexpr Qo_Int32 SAVE_AS_TEXT = 495;
constexpr Qo_Int32 ADD_PAGE_TEXT = 496;
constexpr Qo_Int32 ADD_ROW_TEXT = 497;
constexpr Qo_Int32 ADD_KEY_TEXT = 498;
constexpr Qo_Int32 ADD_SUB_KEY_TEXT = 499;
constexpr Qo_Int32 REMOVE_TEXT = 500;
constexpr Qo_Int32 APPLY_TEXT = 501;
constexpr Qo_Int32 TYPE_TEXT = 502;
constexpr Qo_Int32 STRING_TEXT = 504;
constexpr Qo_Int32 CODE_TEXT = 505;
constexpr Qo_Int32 WEIGHT_TEXT = 506;
constexpr Qo_Int32 DISCARD_QUESTION = 507;
constexpr Qo_Int32 READ_FAILED = 508;
constexpr Qo_Int32 WRITE_FAILED = 509;
constexpr Qo_Int32 ERROR_TITLE = 750;
constexpr Qo_Int32 WARNING_TITLE = 751;
constexpr Qo_Int32 XML_TYPE_TEXT = 402;
constexpr Qo_Int32 BINARY_TYPE_TEXT = 403;
constexpr Qo_Int32 CANCEL_TEXT = 3;
constexpr Qo_Int32 OK_TEXT = 6;
constexpr Qo_Int32 CLOSE_TEXT = 7;
constexpr Qo_Int32 QUESTION_ICON = 523;
constexpr Qo_Int32 ERROR_ICON = 522;
const char* const HELP_LINK = "qev-manual/keyboard_editor";
const char* const DEFAULT_FILE_NAME = "new_layout.xml";

constexpr float MIN_WIDTH = 800.0f;
constexpr float MIN_HEIGHT = 600.0f;
constexpr float GAP = 8.0f;
constexpr float BUTTON_WIDTH = 95.0f;
constexpr float BUTTON_HEIGHT = 22.0f;
constexpr float FILE_BUTTON_WIDTH = 110.0f;
constexpr float TREE_WIDTH = 450.0f;
constexpr float TREE_COLUMN_WIDTH = 400.0f;
constexpr float PANEL_HEIGHT = 200.0f;
constexpr Qo_UInt32 BACKGROUND_COLOR = 0xFF444444u;
constexpr Qo_UInt32 HIGHLIGHT_COLOR = 0x80FF2222u;
constexpr Qo_UInt32 KEYBOARD_COLOR = 0xFFECEFF1u;
constexpr Qo_UInt32 KEYBOARD_SELECTED_COLOR = 0xFF90A4AEu;
constexpr float TEST_FIELD_HEIGHT = 36.0f;
constexpr FontResource_t TEST_FIELD_FONT = static_cast<FontResource_t>(-2);
constexpr int TREE_FONT = 5;
constexpr int TREE_TEXT_COLOR_PROPERTY = 27;
constexpr int TREE_HIGHLIGHT_COLOR_PROPERTY = 28;
constexpr int TREE_SELECTED_COLOR_PROPERTY = 26;
// Columns of the tree model, in the order in which the constructor adds them.
constexpr Qo_UInt32 TEXT_COLUMN = 0;
constexpr Qo_UInt32 ELEMENT_COLUMN = 1;

// The position in this list is the page's type value, both in the combo box and in the tree text,
// so entries must not be reordered.
const char* const PAGE_TYPES[] = {"not set", "Lowercase", "Uppercase", "Numbers", "Symbols"};
// The two key type lists describe the same values, one for the combo box and one for the tree.
// They must stay parallel: type 3 is "Separator" in both.
const char* const KEY_TYPE_ITEMS[] = {"not set",           "Normal Key",          "Special Key",
                                      "Separator",         "Switch to Uppercase", "Switch to Lowercase",
                                      "Switch to Numbers", "Switch to Symbols"};
const char* const KEY_TYPE_TREE[] = {"not set",           "Normal",              "Special",
                                     "Separator",         "Switch To Uppercase", "Switch To Lowercase",
                                     "Switch To Numbers", "Switch To Symbols"};

// Gives the first entry, "not set", for a type outside the list. With the five page types, type 7
// would show as "not set" instead of reading past the array.
template <size_t N>
Qo_String TypeText(const char* const (&texts)[N], Qo_UInt32 uiType)
{
    return Qo_String(uiType < N ? texts[uiType] : texts[0]);
}

template <size_t N>
std::vector<Qo_String> Items(const char* const (&texts)[N])
{
    return std::vector<Qo_String>(texts, texts + N);
}

Qo_String LocalText(Qo_Int32 iTextID)
{
    return qev::MessageBoxCmd::Text(iTextID);
}

// ToUTF8Copy hands over an array that the caller must delete, so the text is copied into a
// std::string first. A null result becomes an empty string.
std::string Utf8(const Qo_String& text)
{
    char* pCopy = text.ToUTF8Copy();
    std::string result = pCopy != nullptr ? pCopy : "";
    delete[] pCopy;
    return result;
}

// A code typed as "0x41" or as "65": with "0x" in it, an optional sign and
// hexadecimal digits after the prefix; without, decimal digits up to the
// first other character (a minus sign gives 0).
Qo_UInt32 ParseCode(const Qo_String& text)
{
    const std::string code = Utf8(text);
    const size_t prefix = code.find_first_of("xX");
    // An x marks a hexadecimal code only directly after a 0. In "x41" it stands at position 0, so
    // that text goes to the decimal branch.
    if (prefix != std::string::npos && prefix > 0 && code[prefix - 1] == '0')
    {
        // For " -0x41" i skips the blank and the sign and stops at 2; the digits "41" are then
        // read as 0x41 and negated to 0xFFFFFFBF.
        size_t i = code.find_first_not_of(" \t");
        bool bNegative = false;
        if (i != std::string::npos && (code[i] == '-' || code[i] == '+'))
            bNegative = code[i++] == '-';
        // The prefix has to begin right here. "10x41" passes the check above, since a 0 precedes
        // its x, but starts with "10" and therefore gives 0.
        if (i == std::string::npos || (code.compare(i, 2, "0x") != 0 && code.compare(i, 2, "0X") != 0))
            return 0;
        // Reading starts behind the two prefix characters and ends at the first one that is no
        // hexadecimal digit, so "0x4G" gives 4.
        const unsigned long value = std::strtoul(code.c_str() + i + 2, nullptr, 16);
        return static_cast<Qo_UInt32>(bNegative ? 0u - value : value);
    }
    unsigned value = 0;
    text.ToUInt(value);
    return value;
}

// The reader or writer of the stream form that the path's extension names;
// null for any other extension than these four spellings.
template <class Stream_t, class Xml_t, class Binary_t>
std::unique_ptr<Stream_t> StreamFor(const Qo_String& path)
{
    // The extension alone picks the form; the file's content is not looked at. Callers must test
    // for null before they open the file.
    const Qo_String extension = CGUIFileSysWrapWin::GetInstance()->GetFileExtension(path);
    if (extension == Qo_String("xml") || extension == Qo_String("XML"))
        return std::make_unique<Xml_t>();
    if (extension == Qo_String("bin") || extension == Qo_String("BIN"))
        return std::make_unique<Binary_t>();
    return nullptr;
}

// The patterns offered here match extensions that StreamFor knows. A new file type needs an entry
// here and a branch there, or the chosen file would be ignored.
std::vector<qev::QEVFileDialog::FileType_t> LayoutFileTypes()
{
    return {{LocalText(XML_TYPE_TEXT), {Qo_String("*.xml")}}, {LocalText(BINARY_TYPE_TEXT), {Qo_String("*.bin")}}};
}

// Takes over the raw pointer by wrapping it in a shared pointer, so a caller must pass a new
// command and not wrap or delete it again.
void Execute(CGUICommand* pCommand)
{
    Registry()->GetCommandHandler()->Execute(Command_t(pCommand));
}

void ShowStreamError(Qo_Int32 iMessageTextID)
{
    Execute(new qev::MessageBoxCmd(ERROR_ICON, ERROR_TITLE, iMessageTextID, OK_TEXT, Command_t()));
}

// Empty when no project is open or the project has no settings. It fills the path field at first
// and is handed to the dialog for opening a file.
Qo_String ImportPath()
{
    qev::Workspace* pProject = qev::Workspace::GetOpenWorkspace();
    return pProject != nullptr && pProject->GetSettings() != nullptr ? pProject->GetSettings()->GetImportPath()
                                                                      : Qo_String();
}
} // namespace KeyboardEditorDialogFile

using namespace KeyboardEditorDialogFile;

// The model and the layout are created before the body runs because BuildWindow hands both to the
// views it makes.
qev::KeyboardEditorDialog::KeyboardEditorDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pModel(new CGUITreeModel()), m_pLayout(new Layout_t())
{
    // The order of these two calls fixes the column numbers: the first becomes TEXT_COLUMN, the
    // second ELEMENT_COLUMN.
    m_pModel->AddColumn(Qo_String());
    m_pModel->AddColumn(Qo_String("object pointer"));
    BuildWindow();
    // The empty layout already has its root row, with no element pointer, so that it can be
    // selected and a first page added under it.
    AddTreeRow(CGUITableModel::NO_INDEX, Qo_String("Layout"), nullptr);
}

// The model and the layout are released only after this body has run, so both are still valid
// while the views let go of them.
qev::KeyboardEditorDialog::~KeyboardEditorDialog()
{
    // The window outlives the dialog record; neither view nor preview may
    // keep what the dialog owns.
    if (m_pTree != nullptr)
        m_pTree->SetModel(nullptr);
    if (m_pPreview != nullptr)
        m_pPreview->SetLayout(nullptr);
}

// Creates the controls from top to bottom, because later positions are computed from the measured
// height of earlier ones. The members for the tree, the preview and the highlight are set here,
// and the methods that use them check them for null.
void qev::KeyboardEditorDialog::BuildWindow()
{
    Window* pWindow = ControlHelpers::CreateWindow(GetParent(), GetX(), GetY(), GetWidth(), GetHeight(),
                                                   TITLE_TEXT, GetDialogID(), KEYBOARD_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    pWindow->SetMinWidth(MIN_WIDTH);
    pWindow->SetMinHeight(MIN_HEIGHT);
    HelpLinkMap::SetLink(GetDialogID(), Qo_String(KeyboardEditorDialogFile::HELP_LINK));
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();
    // Each button gets its own command, which carries this dialog and the action it stands for.
    const auto command = [this](Qo_Int32 iAction) { return Command_t(new KeyboardEditorCmd(this, iAction)); };
    const auto button = [&](CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                            ObjectHandle_t objectID, Qo_Int32 iAction, bool bFocussable) {
        CGUIButton* pButton = ControlHelpers::CreateButton(pParent, fX, fY, fWidth, BUTTON_HEIGHT, iTextID, objectID,
                                                           Qo_String(), command(iAction));
        pButton->SetFocussable(bFocussable);
        return pButton;
    };

    const Qo_Int32 fileButtons[][2] = {{NEW_TEXT, KeyboardEditorCmd::ASK_FOR_NEW},
                                       {OPEN_TEXT, KeyboardEditorCmd::ASK_FOR_LOAD},
                                       {SAVE_TEXT, KeyboardEditorCmd::ASK_FOR_SAVE},
                                       {SAVE_AS_TEXT, KeyboardEditorCmd::ASK_FOR_SAVE_AS}};
    // The buttons start at 10, 130, 250 and 370; being 110 wide, they stand 10 apart.
    for (size_t i = 0; i < 4; ++i)
        button(pClient, 10.0f + 120.0f * static_cast<float>(i), 10.0f, FILE_BUTTON_WIDTH, fileButtons[i][0], 0,
               fileButtons[i][1], false);

    ControlHelpers::CreateTextField(pClient, 10.0f, 40.0f, 95.0f, BUTTON_HEIGHT, PATH_TEXT, false);
    // The path is for display and for handing over a file name, not for typing: the field is
    // grayed out and cannot take the focus.
    CGUIInputField* pPath = ControlHelpers::CreateInputField(pClient, 115.0f, 40.0f, 480.0f, PATH_FIELD_ID, ImportPath());
    pPath->SetGrayedOut(true);
    pPath->SetFocussable(false);
    const float fY0 = pPath->GetYPos() + pPath->GetHeight() + GAP;

    // The tree ends 60 above the bottom of the client area. The buttons below it start at fH - 52
    // and, being 22 high, end at fH - 30.
    const float fTreeHeight = fH - fY0 - 60.0f;
    new CGUIGeometryObject(pClient, 10.0f, fY0, TREE_WIDTH, fTreeHeight, BACKGROUND_COLOR,
                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    m_pTree = new KeyboardEditorView(pClient, 10.0f, fY0, TREE_WIDTH, fTreeHeight, TREE_ID, this);
    m_pTree->SetHeaderHeight(0.0f);
    CGUIProperties* pProperties = Properties();
    // Without a properties object each of these colours falls back to 0.
    const auto colour = [pProperties](int id) {
        return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(id) : 0);
    };
    auto* pCells = new CViewItemGeneratorQEVTreeElement();
    pCells->SetBackgroundColor(0);
    pCells->SetFont(TREE_FONT);
    const Qo_UInt32 uiText = colour(TREE_TEXT_COLOR_PROPERTY);
    pCells->SetTextColors(uiText, colour(TREE_HIGHLIGHT_COLOR_PROPERTY), uiText, uiText);
    pCells->SetSelectedStyle(0, colour(TREE_SELECTED_COLOR_PROPERTY), TREE_FONT);
    // Just the text column gets a column in the view. The element pointer stays in the model,
    // where it ties a row to its part of the layout.
    m_pTree->AddColumn(TEXT_COLUMN, TREE_COLUMN_WIDTH, TREE_COLUMN_WIDTH, CGUITableView::TRIGGER_CLICK, 0);
    m_pTree->SetColumnViewItemGenerator(0, pCells);
    ControlHelpers::SkinScrollView(m_pTree);
    m_pTree->SetModel(m_pModel.get());

    const float fBelowTree = fY0 + fTreeHeight + GAP;
    button(pClient, 10.0f, fBelowTree, BUTTON_WIDTH, ADD_PAGE_TEXT, ADD_BUTTON_ID, KeyboardEditorCmd::ADD_ELEMENT,
           false);
    button(pClient, 115.0f, fBelowTree, BUTTON_WIDTH, REMOVE_TEXT, REMOVE_BUTTON_ID,
           KeyboardEditorCmd::REMOVE_ELEMENT, false);

    const float fPanelX = 10.0f + TREE_WIDTH + 10.0f;
    // The panel starts at 470 and keeps 10 free at the right: in a client area 1000 wide it is 520
    // wide and ends at 990.
    const float fPanelWidth = fW - 480.0f;
    // Makes a hidden panel with a type combo box and returns it with the height at which its next
    // control can go. Both panels take the same place, and UpdatePanels decides which one shows.
    const auto panel = [&](ObjectHandle_t panelID, ObjectHandle_t comboID, const std::vector<Qo_String>& types) {
        auto* pPanel = new CGUICompositeObject(pClient, fPanelX, fY0, fPanelWidth, PANEL_HEIGHT, panelID);
        pPanel->SetInvisible(true);
        ControlHelpers::CreateTextField(pPanel, 0.0f, 0.0f, 95.0f, BUTTON_HEIGHT, TYPE_TEXT, false);
        CGUIComboBox* pCombo = ControlHelpers::CreateComboBox(pPanel, 95.0f, 0.0f, fPanelWidth - 95.0f, comboID, true);
        // The items go in by type value, so a selection index can be stored as the type and the
        // other way round.
        ControlHelpers::FillComboBox(pCombo, types, types.front());
        return std::make_pair(pPanel, pCombo->GetYPos() + pCombo->GetHeight() + GAP);
    };
    auto [pPagePanel, fPageY] = panel(PAGE_PANEL_ID, PAGE_TYPE_COMBO_ID, Items(PAGE_TYPES));
    button(pPagePanel, fPanelWidth - BUTTON_WIDTH, fPageY, BUTTON_WIDTH, APPLY_TEXT, 0,
           KeyboardEditorCmd::APPLY_ELEMENT_CHANGES, true);
    auto [pKeyPanel, fKeyY] = panel(KEY_PANEL_ID, KEY_TYPE_COMBO_ID, Items(KEY_TYPE_ITEMS));
    float fRowY = fKeyY;
    // Text, code and weight stand one below the other, each row placed by the real height of the
    // field above it. After the loop fRowY is the place for the Apply button.
    for (const auto& field : {std::make_pair(STRING_TEXT, KEY_STRING_FIELD_ID),
                              std::make_pair(CODE_TEXT, KEY_CODE_FIELD_ID),
                              std::make_pair(WEIGHT_TEXT, KEY_WEIGHT_FIELD_ID)})
    {
        ControlHelpers::CreateTextField(pKeyPanel, 0.0f, fRowY, 95.0f, BUTTON_HEIGHT, field.first, false);
        CGUIInputField* pField =
            ControlHelpers::CreateInputField(pKeyPanel, 95.0f, fRowY, fPanelWidth - 95.0f, field.second, Qo_String());
        fRowY = pField->GetYPos() + pField->GetHeight() + GAP;
    }
    button(pKeyPanel, fPanelWidth - BUTTON_WIDTH, fRowY, BUTTON_WIDTH, APPLY_TEXT, 0,
           KeyboardEditorCmd::APPLY_ELEMENT_CHANGES, true);

    const float fPreviewY = fY0 + PANEL_HEIGHT + GAP;
    const float fPreviewHeight = (fH - fY0 - 30.0f) - fPreviewY;
    new CGUIGeometryObject(pClient, fPanelX, fPreviewY, fPanelWidth, fPreviewHeight, BACKGROUND_COLOR,
                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    // The test field keeps 40 free on both sides of the panel: with a client area 1000 wide it
    // runs from 510 to 950 inside a panel from 470 to 990.
    CGUIInputField* pTest =
        ControlHelpers::CreateInputField(pClient, 510.0f, fPreviewY + 40.0f, fW - 560.0f, 0, Qo_String("TEST"));
    pTest->SetHeight(TEST_FIELD_HEIGHT);
    // The ID goes to the edit inside the input field, not to the field around it, because the
    // preview finds the target of its key presses by this ID.
    if (CGUIEdit* pEdit = pTest->GetEdit())
        pEdit->SetObjectID(TEST_FIELD_ID);
    if (CGUIText* pText = pTest->GetTextObject())
        pText->SetFont(TEST_FIELD_FONT);
    const float fKeyboardY = pTest->GetYPos() + pTest->GetHeight() + GAP;
    // The 124 taken off are the 40 above the test field, its height of 36, the gap of 8 and 40
    // left free below the keyboard.
    m_pPreview = new CGUIOnscreenKeyboard(pClient, 510.0f, fKeyboardY, fW - 560.0f, fPreviewHeight - 124.0f,
                                          PREVIEW_ID);
    m_pPreview->SetTargetObject(TEST_FIELD_ID);
    m_pPreview->SetAllowSubChars(true);
    m_pPreview->SetBackgroundColor(KEYBOARD_COLOR);
    m_pPreview->SetBackgroundColorSelected(KEYBOARD_SELECTED_COLOR);
    m_pPreview->SetButtonImage(0);
    m_pPreview->SetButtonImageSelected(0);
    m_pPreview->SetLayout(m_pLayout.get());

    // One rectangle serves for every selection; UpdateHighlight moves and resizes it. It starts
    // hidden because nothing is selected yet.
    m_pHighlight = new CGUIGeometryObject(pClient, 0.0f, 0.0f, 20.0f, 20.0f, HIGHLIGHT_COLOR,
                                          CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    m_pHighlight->SetInvisible(true);
    // Without this the rectangle would catch the clicks meant for the keys beneath it.
    m_pHighlight->SetClickThrough(true);

    CGUIButton* pClose = ControlHelpers::CreateAnchoredButton(
        pClient, CLOSE_BUTTON_ID, Command_t(new HideModalDialogCmd(GetDialogID())), CLOSE_TEXT);
    auto* pKeys = new TabFocusingBHVR(CLOSE_BUTTON_ID, 0);
    for (const ObjectHandle_t objectID :
         {PAGE_TYPE_COMBO_ID, KEY_STRING_FIELD_ID, KEY_CODE_FIELD_ID, KEY_WEIGHT_FIELD_ID})
        pKeys->AddObjectID(objectID);
    pClient->SetBehaviour(pKeys);
    // Wider than a common laptop's work area: shown on one, the window
    // shrinks and its content scrolls, the close button in view.
    ControlHelpers::ScrollClientArea(static_cast<Window*>(m_pMainObject), {pClose});
}

// --- the views of the state -------------------------------------------------------

CGUIObject* qev::KeyboardEditorDialog::Find(ObjectHandle_t objectID) const
{
    // Null when there is no window or it holds no object with this ID. Callers cast the result and
    // test it before use.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(m_pMainObject);
    return pWindow != nullptr ? pWindow->GetObjectByID(objectID, false) : nullptr;
}

void qev::KeyboardEditorDialog::UpdateTitle()
{
    // The title is put together from the plain text each time, so the mark for a modified layout
    // cannot pile up and goes away after saving.
    if (auto* pWindow = dynamic_cast<Window*>(m_pMainObject))
        pWindow->SetTitle(LocalText(TITLE_TEXT) + (m_bModified ? " (modified)" : ""));
}

void qev::KeyboardEditorDialog::UpdateButtons()
{
    // Indexed by the kind of selection, so the entries must follow the order of those values. The
    // label names the child that would be added: a selected page offers a row, a selected row a
    // key.
    static const Qo_Int32 ADD_TEXTS[] = {ADD_PAGE_TEXT, ADD_PAGE_TEXT, ADD_ROW_TEXT,
                                         ADD_KEY_TEXT,  ADD_SUB_KEY_TEXT, ADD_SUB_KEY_TEXT};
    if (auto* pAdd = dynamic_cast<CGUIButton*>(Find(ADD_BUTTON_ID)))
    {
        pAdd->SetLabel(ADD_TEXTS[m_iSelection]);
        // A sub key takes no children, so nothing can be added below it.
        pAdd->SetGrayedOut(m_iSelection == SELECTED_NOTHING || m_iSelection == SELECTED_SUB_KEY);
    }
    // The layout itself cannot be removed, just its parts.
    if (CGUIObject* pRemove = Find(REMOVE_BUTTON_ID))
        pRemove->SetGrayedOut(m_iSelection == SELECTED_NOTHING || m_iSelection == SELECTED_LAYOUT);
}

void qev::KeyboardEditorDialog::UpdatePanels()
{
    // The two conditions exclude each other, so at most one of the panels sharing this place is
    // visible. For the layout or a row both are hidden.
    if (CGUIObject* pPage = Find(PAGE_PANEL_ID))
        pPage->SetInvisible(m_iSelection != SELECTED_PAGE);
    if (CGUIObject* pKey = Find(KEY_PANEL_ID))
        pKey->SetInvisible(m_iSelection != SELECTED_KEY && m_iSelection != SELECTED_SUB_KEY);
}

void qev::KeyboardEditorDialog::UpdateHighlight()
{
    if (m_pHighlight == nullptr || m_pPreview == nullptr)
        return;
    // Only rows, keys and sub keys have a rectangle to show. For other selections, or once the
    // element's pointer has been cleared, pRect stays null and the highlight is hidden.
    const CGUIRect* pRect = nullptr;
    if (m_iSelection == SELECTED_ROW && m_pCurrentRow != nullptr)
        pRect = &m_pCurrentRow->rect;
    else if ((m_iSelection == SELECTED_KEY || m_iSelection == SELECTED_SUB_KEY) && m_pCurrentKey != nullptr)
        pRect = &m_pCurrentKey->rect;
    if (pRect == nullptr)
    {
        m_pHighlight->SetInvisible(true);
        return;
    }
    // The element's rectangle is relative to the preview, while the highlight lies in the client
    // area. With the preview at 510 and an element from 20 to 60, the highlight goes to 530 and is
    // 40 wide.
    m_pHighlight->SetXPos(m_pPreview->GetXPos() + pRect->x1);
    m_pHighlight->SetYPos(m_pPreview->GetYPos() + pRect->y1);
    m_pHighlight->SetWidth(pRect->x2 - pRect->x1);
    m_pHighlight->SetHeight(pRect->y2 - pRect->y1);
    m_pHighlight->SetInvisible(false);
    m_pHighlight->InvalidateArea();
}

void qev::KeyboardEditorDialog::ShowPreview()
{
    if (m_pPreview == nullptr)
        return;
    // The pointer is often the same as before, but the layout behind it is edited in place, so it
    // is set again after each change.
    m_pPreview->SetLayout(m_pLayout.get());
    if (m_pCurrentPage != nullptr)
        m_pPreview->SetPage(m_pCurrentPage->index);
}

// Forgets the pointers without touching the elements or the controls. It must run when the
// layout's content is replaced, before ShowWholeLayout uses the selection again.
void qev::KeyboardEditorDialog::DropSelection()
{
    m_iSelection = SELECTED_NOTHING;
    m_pCurrentPage = nullptr;
    m_pCurrentRow = nullptr;
    m_pCurrentKey = nullptr;
    m_iSelectedRow = -1;
}

// --- the tree ---------------------------------------------------------------------

Qo_String qev::KeyboardEditorDialog::PageText(const Layout_t::Page_t& page)
{
    return Qo_String("Page (") + TypeText(PAGE_TYPES, page.type) + ")";
}

Qo_String qev::KeyboardEditorDialog::KeyText(const Layout_t::Key_t& key)
{
    // A key of type 1 with the text a and weight 2 reads "Key (Normal, 'a', ", then its code in
    // hexadecimal, then ", 2)".
    return Qo_String("Key (") + TypeText(KEY_TYPE_TREE, key.type) + ", '" + key.text + "', " +
           CommonHelpers::ToHexString(key.code) + ", " + Qo_String(static_cast<unsigned>(key.weight)) + ")";
}

Qo_String qev::KeyboardEditorDialog::SubKeyText(const Layout_t::Key_t& key)
{
    // The type is left out because it cannot be chosen for a sub key.
    return Qo_String("Subkey (") + key.text + ", " + CommonHelpers::ToHexString(key.code) + ", " +
           Qo_String(static_cast<unsigned>(key.weight)) + ")";
}

// NO_INDEX as the parent makes a top-level row. The row number returned is what the caller needs
// to hang children below the new row.
Qo_UInt32 qev::KeyboardEditorDialog::AddTreeRow(Qo_UInt32 uiParentRow, const Qo_String& text, void* pElement)
{
    const Qo_UInt32 uiRow =
        uiParentRow == CGUITableModel::NO_INDEX ? m_pModel->AddRow() : m_pModel->AddChildRow(uiParentRow);
    m_pModel->SetItem(uiRow, TEXT_COLUMN, new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), false, true));
    // The pointer is stored without its type. SelectElement casts it back by the row's level, so
    // pages must be at level 1, rows at 2, keys at 3 and sub keys at 4.
    m_pModel->SetItem(uiRow, ELEMENT_COLUMN, new CGUIModelItem(CGUIValue(pElement), false, false));
    return uiRow;
}

void qev::KeyboardEditorDialog::SetRowText(Qo_UInt32 uiRow, const Qo_String& text)
{
    // The check also covers NO_INDEX, which ApplyAttributes passes when no tree row is selected.
    if (uiRow < m_pModel->GetRowCount())
        m_pModel->SetItem(uiRow, TEXT_COLUMN, new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), false, true));
}

// Must follow each replacement of the layout's content, since the old rows still point to elements
// that no longer exist.
void qev::KeyboardEditorDialog::RebuildTree()
{
    m_pModel->RemoveAllRows();
    // A parent's row comes before its children because they need its number. The nesting of the
    // loops gives the levels that SelectElement relies on.
    const Qo_UInt32 uiRoot = AddTreeRow(CGUITableModel::NO_INDEX, Qo_String("Layout"), nullptr);
    for (Qo_UInt32 p = 0; p < m_pLayout->GetPageCount(); ++p)
    {
        Layout_t::Page_t* pPage = m_pLayout->GetPage(p);
        const Qo_UInt32 uiPage = AddTreeRow(uiRoot, PageText(*pPage), pPage);
        for (const auto& pRow : pPage->rows)
        {
            const Qo_UInt32 uiLine = AddTreeRow(uiPage, Qo_String("Line"), pRow.get());
            for (const auto& pKey : pRow->keys)
            {
                const Qo_UInt32 uiKey = AddTreeRow(uiLine, KeyText(*pKey), pKey.get());
                // A key without sub keys may have no container for them at all.
                if (pKey->subKeys)
                    for (const auto& pSub : pKey->subKeys->keys)
                        AddTreeRow(uiKey, SubKeyText(*pSub), pSub.get());
            }
        }
    }
    if (m_pTree != nullptr)
        m_pTree->InvalidateArea();
}

// --- selection --------------------------------------------------------------------

void qev::KeyboardEditorDialog::SelectElement(Qo_UInt32 uiLevel, void* pElement, const CGUITableModelIndex& index)
{
    // Kept for AddElement, DeleteElement and ApplyAttributes, which change the model at this row;
    // -1 means that there is none.
    m_iSelectedRow = index.IsValid() ? static_cast<Qo_Int32>(index.row) : -1;
    switch (uiLevel)
    {
    // The current page is left as it was, so the preview stays on the page shown last.
    case 0:
        m_iSelection = SELECTED_LAYOUT;
        break;
    case 1:
        // Pointers to a row or key chosen earlier may remain set here. m_iSelection tells which
        // pointer counts, so read it first.
        m_pCurrentPage = static_cast<Layout_t::Page_t*>(pElement);
        m_iSelection = SELECTED_PAGE;
        if (auto* pCombo = dynamic_cast<CGUIComboBox*>(Find(PAGE_TYPE_COMBO_ID)); pCombo && m_pCurrentPage)
            pCombo->SetSelection(static_cast<int>(m_pCurrentPage->type));
        break;
    case 2:
        m_pCurrentRow = static_cast<Layout_t::Row_t*>(pElement);
        m_iSelection = SELECTED_ROW;
        // The page is looked up from the row so that the preview turns to the page the row is on.
        m_pCurrentPage = m_pLayout->GetPageOfRow(m_pCurrentRow);
        break;
    default:
    {
        m_pCurrentKey = static_cast<Layout_t::Key_t*>(pElement);
        if (m_pCurrentKey == nullptr)
            break;
        // Level 3 is a key and level 4 a sub key. Both use the same panel and the same pointer;
        // only m_iSelection tells them apart.
        const bool bSubKey = uiLevel >= 4;
        if (auto* pCombo = dynamic_cast<CGUIComboBox*>(Find(KEY_TYPE_COMBO_ID)))
        {
            pCombo->SetGrayedOut(bSubKey);
            pCombo->SetSelection(static_cast<int>(m_pCurrentKey->type));
        }
        if (auto* pString = dynamic_cast<CGUIBaseInputField*>(Find(KEY_STRING_FIELD_ID)))
            pString->SetText(m_pCurrentKey->text);
        if (auto* pCode = dynamic_cast<CGUIBaseInputField*>(Find(KEY_CODE_FIELD_ID)))
            pCode->SetText(CommonHelpers::ToHexString(m_pCurrentKey->code));
        if (auto* pWeight = dynamic_cast<CGUIBaseInputField*>(Find(KEY_WEIGHT_FIELD_ID)))
        {
            // The weight of a sub key is fixed: the field shows 1 and is grayed out, and
            // ApplyAttributes later reads that 1 back.
            pWeight->SetText(bSubKey ? Qo_String("1") : Qo_String(static_cast<unsigned>(m_pCurrentKey->weight)));
            pWeight->SetGrayedOut(bSubKey);
        }
        m_iSelection = bSubKey ? SELECTED_SUB_KEY : SELECTED_KEY;
        m_pCurrentPage = m_pLayout->GetPageOfKey(m_pCurrentKey);
        break;
    }
    }
    // These calls read the selection and the current pointers, so they come after the switch has
    // set them.
    UpdateButtons();
    UpdatePanels();
    ShowPreview();
    UpdateHighlight();
}

void qev::KeyboardEditorDialog::OnShow()
{
    UpdateButtons();
    ShowPreview();
}

// --- editing ----------------------------------------------------------------------

void qev::KeyboardEditorDialog::AddElement()
{
    // The new element becomes a child of the selected one: a page under the layout, a row under a
    // page, a key under a row, a sub key under a key. The selection is not moved here.
    Qo_String text;
    void* pElement = nullptr;
    switch (m_iSelection)
    {
    case SELECTED_LAYOUT:
        if (Layout_t::Page_t* pPage = m_pLayout->AddPage())
        {
            text = PageText(*pPage);
            pElement = pPage;
        }
        break;
    case SELECTED_PAGE:
        // A null result needs no test of its own, as the check after the switch skips elements
        // that were not created.
        pElement = m_pLayout->AddRow(m_pCurrentPage);
        text = Qo_String("Line");
        break;
    case SELECTED_ROW:
        if (Layout_t::Key_t* pKey = m_pLayout->AddKey(m_pCurrentRow))
        {
            text = KeyText(*pKey);
            pElement = pKey;
        }
        break;
    case SELECTED_KEY:
        if (Layout_t::Key_t* pSub = m_pLayout->AddSubKey(m_pCurrentKey))
        {
            text = SubKeyText(*pSub);
            pElement = pSub;
        }
        break;
    default:
        break;
    }
    if (pElement != nullptr && m_iSelectedRow >= 0)
    {
        m_bModified = true;
        // The selected row is the parent in the tree, just as the selected element is the parent
        // in the layout.
        AddTreeRow(static_cast<Qo_UInt32>(m_iSelectedRow), text, pElement);
    }
    UpdateTitle();
    ShowPreview();
}

void qev::KeyboardEditorDialog::DeleteElement()
{
    if (!m_pLayout)
        return;
    bool bRemoved = false;
    switch (m_iSelection)
    {
    case SELECTED_PAGE:
        bRemoved = m_pLayout->RemovePage(m_pCurrentPage);
        // The page's rows and keys went with it, so pointers to them must not survive either. They
        // are cleared only if the removal succeeded.
        if (bRemoved)
            m_pCurrentPage = nullptr, m_pCurrentRow = nullptr, m_pCurrentKey = nullptr;
        break;
    case SELECTED_ROW:
        bRemoved = m_pLayout->RemoveRow(m_pCurrentRow);
        // A key chosen earlier may have belonged to this row, so its pointer is dropped too.
        if (bRemoved)
            m_pCurrentRow = nullptr, m_pCurrentKey = nullptr;
        break;
    case SELECTED_KEY:
    case SELECTED_SUB_KEY:
        // Keys and sub keys share m_pCurrentKey, and the layout has a separate call for removing
        // each.
        bRemoved = m_iSelection == SELECTED_KEY ? m_pLayout->RemoveKey(m_pCurrentKey)
                                                : m_pLayout->RemoveSubKey(m_pCurrentKey);
        if (bRemoved)
            m_pCurrentKey = nullptr;
        break;
    default:
        break;
    }
    if (bRemoved && m_iSelectedRow >= 0)
    {
        const Qo_UInt32 uiRow = static_cast<Qo_UInt32>(m_iSelectedRow);
        // The removed element's branch goes with its row.
        m_pModel->RemoveRows(uiRow, uiRow + 1);
        // A deletion is a change that New and Open must not discard unasked.
        m_bModified = true;
        UpdateTitle();
        // The selection moves to the row above: after removing row 5, row 4 is selected. The root
        // at row 0 cannot be deleted, so a removed element normally has one above it.
        if (uiRow > 0 && m_pTree != nullptr)
        {
            m_pTree->ClearSelection(false);
            m_pTree->SelectRow(uiRow - 1);
        }
    }
    ShowPreview();
    UpdateHighlight();
}

void qev::KeyboardEditorDialog::ApplyAttributes()
{
    const Qo_UInt32 uiRow = m_iSelectedRow >= 0 ? static_cast<Qo_UInt32>(m_iSelectedRow) : CGUITableModel::NO_INDEX;
    if (m_iSelection == SELECTED_PAGE && m_pCurrentPage != nullptr)
    {
        // The index in the combo box is the type value, see PAGE_TYPES.
        if (auto* pCombo = dynamic_cast<CGUIComboBox*>(Find(PAGE_TYPE_COMBO_ID)))
            m_pCurrentPage->type = static_cast<Qo_UInt32>(pCombo->GetSelection());
        SetRowText(uiRow, PageText(*m_pCurrentPage));
        // Applying counts as a change even if the values are the same as before.
        m_bModified = true;
    }
    else if ((m_iSelection == SELECTED_KEY || m_iSelection == SELECTED_SUB_KEY) && m_pCurrentKey != nullptr)
    {
        auto* pCombo = dynamic_cast<CGUIComboBox*>(Find(KEY_TYPE_COMBO_ID));
        auto* pString = dynamic_cast<CGUIBaseInputField*>(Find(KEY_STRING_FIELD_ID));
        auto* pCode = dynamic_cast<CGUIBaseInputField*>(Find(KEY_CODE_FIELD_ID));
        auto* pWeight = dynamic_cast<CGUIBaseInputField*>(Find(KEY_WEIGHT_FIELD_ID));
        Layout_t::Key_t& key = *m_pCurrentKey;
        if (pCombo != nullptr)
            key.type = static_cast<Qo_UInt32>(pCombo->GetSelection());
        // The text and the code can complete each other. Both fields are read before either is
        // rewritten, so the branches below judge what the user entered.
        const Qo_String string = pString != nullptr ? pString->GetText() : Qo_String();
        const Qo_String codeText = pCode != nullptr ? pCode->GetText() : Qo_String();
        key.text = string;
        key.code = ParseCode(codeText);
        // With the text "A" and an empty code field the code becomes 0x41. A code that parses to 0
        // counts as not given; a text of several characters lends its first one.
        if (!string.IsEmpty() && (codeText.IsEmpty() || key.code == 0))
        {
            key.code = string.GetBuffer()[0];
            if (pCode != nullptr)
                pCode->SetText(CommonHelpers::ToHexString(key.code));
        }
        else if (string.IsEmpty() && !codeText.IsEmpty())
        {
            // The opposite case: code 0x41 and no text give the text "A". The second element ends
            // the string. If both fields are filled with a usable code, both are kept as typed.
            const char16_t character[] = {static_cast<char16_t>(key.code & 0xFFFFu), 0};
            key.text = Qo_String(character);
            if (pString != nullptr)
                pString->SetText(key.text);
        }
        unsigned uiWeight = 0;
        if (pWeight != nullptr)
            pWeight->GetText().ToUInt(uiWeight);
        // The weight is stored in one byte, so 300 would be kept as 44. The masked value is
        // compared, so that the geometry is worked out again only for a real change.
        if (static_cast<Qo_UByte>(uiWeight & 0xFFu) != key.weight)
        {
            key.weight = static_cast<Qo_UByte>(uiWeight & 0xFFu);
            float fWidth = m_pLayout->GetWidth();
            float fHeight = m_pLayout->GetHeight();
            // A new weight changes the rectangles of the keys, so the highlight must be placed
            // again afterwards. The width and height passed are copies of the layout's own.
            m_pLayout->CalculateGeometry(fWidth, fHeight);
            UpdateHighlight();
        }
        SetRowText(uiRow, m_iSelection == SELECTED_KEY ? KeyText(key) : SubKeyText(key));
        m_bModified = true;
    }
    UpdateTitle();
    ShowPreview();
}

// --- files ------------------------------------------------------------------------

void qev::KeyboardEditorDialog::HandleFileAction(FileAction_t action)
{
    const auto command = [this](Qo_Int32 iAction) { return new KeyboardEditorCmd(this, iAction); };
    // Takes over the follow-up command and wraps it exactly once on either path: it runs at once
    // for an unmodified layout, otherwise it is tied to the OK button of the question, while
    // Cancel gets an empty command.
    const auto askFirst = [this](CGUICommand* pFollowUp) {
        if (!m_bModified)
        {
            Execute(pFollowUp);
            return;
        }
        Execute(new MessageBoxCmd(QUESTION_ICON, WARNING_TITLE, DISCARD_QUESTION, CANCEL_TEXT, OK_TEXT, Command_t(),
                                  Command_t(pFollowUp)));
    };
    // Asks for a file name and passes on the command that does the saving. The dialog is given the
    // path field's ID because SaveLayout reads the path from there.
    const auto saveDialog = [&](Qo_Int32 iFollowUp) {
        return new ShowSaveFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd>(new FileDialogActionCmd(
                                          PATH_FIELD_ID, GetDialogID(), Command_t(command(iFollowUp)))),
                                      LayoutFileTypes(), Qo_String(DEFAULT_FILE_NAME));
    };
    switch (action)
    {
    case FILE_ACTION_NEW:
        askFirst(command(KeyboardEditorCmd::NEW_LAYOUT));
        break;
    case FILE_ACTION_LOAD:
        // The question about unsaved changes comes before the file dialog, so a user who cancels
        // never gets to choose a file.
        askFirst(new ShowChooseFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd>(new FileDialogActionCmd(
                                              PATH_FIELD_ID, GetDialogID(), Command_t(command(KeyboardEditorCmd::LOAD_LAYOUT)))),
                                          LayoutFileTypes(), ImportPath(), 0, 0));
        break;
    case FILE_ACTION_SAVE:
        // m_FileName decides, not the path field, because the field starts out with the project's
        // import path, which is no layout file.
        if (m_FileName.IsEmpty())
            Execute(saveDialog(KeyboardEditorCmd::SAVE_LAYOUT));
        else
            Execute(command(KeyboardEditorCmd::SAVE_LAYOUT));
        break;
    case FILE_ACTION_SAVE_AS:
        Execute(saveDialog(KeyboardEditorCmd::SAVE_LAYOUT_AS));
        break;
    }
}

Qo_String qev::KeyboardEditorDialog::PathFieldText() const
{
    auto* pField = dynamic_cast<CGUIBaseInputField*>(Find(PATH_FIELD_ID));
    return pField != nullptr ? pField->GetText() : Qo_String();
}

// Brings every view in line after the layout has been replaced. Callers set m_bModified and the
// selection first, since the title, buttons, panels and highlight are derived from them.
void qev::KeyboardEditorDialog::ShowWholeLayout()
{
    UpdateTitle();
    UpdateButtons();
    UpdatePanels();
    RebuildTree();
    ShowPreview();
    UpdateHighlight();
}

void qev::KeyboardEditorDialog::NewLayout()
{
    m_pLayout->Clear();
    m_bModified = false;
    // With no file name, the next Save asks for one instead of writing over the file edited
    // before.
    m_FileName = Qo_String();
    if (auto* pField = dynamic_cast<CGUIBaseInputField*>(Find(PATH_FIELD_ID)))
        pField->SetText(Qo_String());
    // Clear has removed the elements that these pointers refer to, so they must go before the
    // views are refreshed.
    DropSelection();
    ShowWholeLayout();
}

void qev::KeyboardEditorDialog::LoadLayout()
{
    const Qo_String path = PathFieldText();
    // An empty path or an unknown extension ends the method here or just below, with the layout
    // and the selection untouched.
    if (path.IsEmpty())
        return;
    std::unique_ptr<CGUIStreamReader> pReader =
        StreamFor<CGUIStreamReader, CGUIStreamReaderXML, CGUIStreamReaderBinary>(path);
    if (!pReader)
        return;
    CGUIResourceFileHandler* pFiles = Registry()->GetResourceFileHandler();
    Qo_File* pFile = pFiles->Open(path, Qo_File::MODE_READ);
    bool bRead = false;
    if (pFile != nullptr)
    {
        // ReadFromStream takes no argument, so the reader has to be connected to the file
        // beforehand.
        pReader->SetStreamingFile(pFile);
        // Any exception while reading just leaves bRead false. The cleanup below then runs in both
        // cases, and the failure is reported later on.
        try
        {
            m_pLayout->ReadFromStream();
            bRead = true;
        }
        catch (...)
        {
        }
        // The reader lets go of the file before the handler that opened it closes it.
        pReader->ClearStreamingFile();
        pFiles->Close(pFile);
    }
    // Reading empties the layout first: no row or pointer may keep what was
    // there, read or not.
    DropSelection();
    if (bRead)
    {
        // Only a complete read changes these. After a failure the modified mark and the file name
        // keep their earlier values.
        m_bModified = false;
        m_FileName = path;
    }
    else
    {
        ShowStreamError(READ_FAILED);
    }
    // Also needed after a failed read, as the tree rows may still point to elements that reading
    // has removed.
    ShowWholeLayout();
}

void qev::KeyboardEditorDialog::SaveLayout()
{
    const Qo_String path = PathFieldText();
    if (path.IsEmpty())
        return;
    // The form is chosen before the file is touched: another extension
    // leaves it alone.
    std::unique_ptr<CGUIStreamWriter> pWriter =
        StreamFor<CGUIStreamWriter, CGUIStreamWriterXML, CGUIStreamWriterBinary>(path);
    if (!pWriter)
        return;
    // This file belongs to the method and is closed by its unique pointer, unlike the one in
    // LoadLayout, which goes back to the resource file handler.
    std::unique_ptr<Qo_File> pFile(CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(path, Qo_File::MODE_WRITE));
    if (!pFile || !pFile->IsOpen())
        return;
    bool bWritten = false;
    pWriter->SetStreamingFile(pFile.get());
    try
    {
        m_pLayout->WriteToStream();
        bWritten = true;
    }
    catch (...)
    {
    }
    // The file is released before the outcome is handled, so it is no longer held open while the
    // error message shows.
    pFile.reset();
    if (!bWritten)
    {
        // The layout is not on disk: it stays modified, so that New and
        // Open still ask before discarding it.
        ShowStreamError(WRITE_FAILED);
        return;
    }
    // Reached only after a complete write. From now on Save writes without asking for a name, and
    // New and Open go ahead without a question until the next change.
    m_bModified = false;
    m_FileName = path;
    UpdateTitle();
}
