/*
 * Turns a keyboard layout into page containers full of ordinary buttons, and streams the result
 * with the settings behind it. LoadLayout replaces the children, then ReadVersion1 or ReadVersion2
 * hands each row to AddKeyRow, which makes its keys through CreateKey, CreateKeyButton and
 * ApplyKeyLook. Images, font and colours are held by the keyboard and copied to the buttons, so a
 * change to the stored images or font reaches existing keys when ApplyKeyLooks runs.
 * ReadFromStream restores the children first and decides from the layout ID whether they stay or
 * are built anew.
 */
#include "CGUIKeyboard.h"

#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIKeyboardLayoutLoader.h"
#include "CGUILayouterPercentage.h"
#include "CGUINinePatch.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIText.h"
#include "ControlClassID.h"
#include "KeyboardLayoutInterpreter.h"
#include "NSmartPtrSharedPtr.h"
#include "StandardImageID.h"

namespace
{
constexpr unsigned KEYBOARD_CONTROL_CLASS_VERSION = 3;
constexpr unsigned KEYBOARD_CONTROL_OLDEST_VERSION = 1;
// Version 2 has the target after the children, version 3 its own group.
constexpr unsigned TARGET_AFTER_CHILDREN_VERSION = 2;
constexpr unsigned KEYBOARD_CONTROL_GROUPED_VERSION = 3;
constexpr FontResource_t DEFAULT_KEY_FONT = -2;
constexpr Qo_UInt32 DEFAULT_KEY_TEXT_COLOR = 0xFF000000u;
// Sizes the table of filled pages in ReadVersion2, so it has to match both the entries of
// PAGE_CONTAINER_IDS and the indexes 0 to 3 that ContainerIndexOfPageType gives.
constexpr unsigned KEYBOARD_PAGE_COUNT = 4;

// The keys that layouts name by their texts, with their labels and codes.
struct NamedKey_t
{
    const char* pName;
    const char16_t* pLabel;
    int iCode;
};
// The codes are the ASCII control and space characters: 8 is backspace, 32 space and 13 carriage
// return. The labels are Unicode symbols, so the key font needs glyphs for them.
constexpr NamedKey_t NAMED_KEYS[] = {
    {"BACK", u"\u232B", 8},
    {"SPACE", u"\u2423", 32},
    {"ENTER", u"\u23CE", 13},
};

// The page-switch keys by text, each with the container it shows.
struct SwitchKey_t
{
    const char* pName;
    ObjectHandle_t container;
};
// The handles are those of PAGE_CONTAINER_IDS in the same order. Changing an ID there without
// changing it here would leave a switch key pointing at a page that does not exist.
constexpr SwitchKey_t SWITCH_KEYS[] = {{"ABC", -4}, {"abc", -3}, {"123", -2}, {"SYM", -1}};

// The container of a page of the newer form by its type: upper case is
// shown first, as the older form's first group; -1 for a type without one.
int ContainerIndexOfPageType(Qo_UInt32 uiType)
{
    // The result indexes the containers in the order of PAGE_CONTAINER_IDS: type 2 gives index 0,
    // thus container -4, the one the "ABC" key shows, and type 1 gives index 1, container -3,
    // shown by "abc".
    switch (uiType)
    {
    case 2:
        return 0;
    case 1:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return -1;
    }
}

// A count read as Int: a negative one counts nothing.
Qo_UInt32 LayoutCountOf(Qo_Int32 iCount)
{
    // Without the test, a count of -1 would turn into 4294967295 when cast and the reading loops
    // would run that often.
    return iCount > 0 ? static_cast<Qo_UInt32>(iCount) : 0;
}
} // namespace

CGUIKeyboard::CGUIKeyboard() : CGUICompositeObject()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIKeyboard");
    SetClassTagName(ClassTagName);
    m_TargetObject = 0;
    // 0 stands for no layout; ReadFromStream relies on it to tell a fresh keyboard from one that
    // already has a layout.
    m_LayoutID = 0;
    m_Font = DEFAULT_KEY_FONT;
    m_ImageNormal = IMG_STDCTRL_KEYBOARDBTN_STANDARD;
    m_ImageHighlighted = IMG_STDCTRL_KEYBOARDBTN_HIGHLIGHTED;
    m_ImagePressed = IMG_STDCTRL_KEYBOARDBTN_PRESSED;
    m_ImageGrayedOut = IMG_STDCTRL_KEYBOARDBTN_GRAYED_OUT;
    m_ImageFocused = IMG_STDCTRL_KEYBOARDBTN_FOCUSED;
    for (unsigned uiSlot = TEXT_COLOR_STANDARD; uiSlot <= TEXT_COLOR_PRESSED; ++uiSlot)
        SetColorEntry(uiSlot, false, DEFAULT_KEY_TEXT_COLOR, 0);
}

// The composite deletes the buttons, which give back their own images.
CGUIKeyboard::~CGUIKeyboard() = default;

void CGUIKeyboard::SetKeyImages(ImageResource_t normal, ImageResource_t highlighted, ImageResource_t pressed,
                                ImageResource_t grayedOut, ImageResource_t focused)
{
    // Changes the stored images alone. Keys that exist already keep their old ones until
    // ApplyKeyLooks is called.
    m_ImageNormal = normal;
    m_ImageHighlighted = highlighted;
    m_ImagePressed = pressed;
    m_ImageGrayedOut = grayedOut;
    m_ImageFocused = focused;
}

// --- keys --------------------------------------------------------------------------------

void CGUIKeyboard::ApplyKeyLook(CGUIButton& button)
{
    // The button takes pressed before highlighted, while SetKeyImages takes highlighted before
    // pressed; keep the two orders apart when editing.
    button.SetImages(m_ImageNormal, m_ImagePressed, m_ImageHighlighted, m_ImageGrayedOut, m_ImageFocused);
    button.SetNinePatchBorders(CGUINinePatch(5, 5, 5, 5));
    CGUIText* pLabel = button.GetLabel();
    if (pLabel == nullptr)
        return;
    pLabel->SetFont(m_Font);
    // Copies the slots one to one, which needs the button's label to number its colour slots as
    // ColorSlot_t does, 0 to 3.
    for (unsigned uiSlot = TEXT_COLOR_STANDARD; uiSlot <= TEXT_COLOR_PRESSED; ++uiSlot)
        pLabel->SetColorOrProperty(uiSlot, GetColorOrProperty(uiSlot));
}

// The button starts with no size and an empty command. AddKeyRow gives it a layouter that places
// it, and CreateKey adds a command if the key switches pages.
CGUIButton* CGUIKeyboard::CreateKeyButton(const Qo_String& label, int iCode, CGUICompositeObject* pContainer)
{
    auto* pButton = new CGUIButton(pContainer, 0.0f, 0.0f, 0.0f, 0.0f, label, NSmartPtr::SharedPtr<CGUICommand>(), 0);
    ApplyKeyLook(*pButton);
    pButton->SetBehaviour(new CGUIKeyboardBehaviour(iCode, 0));
    return pButton;
}

CGUIButton* CGUIKeyboard::CreateKey(const Qo_String& text, CGUICompositeObject* pContainer)
{
    Qo_String label = text;
    // The default code is the first UTF-16 unit of the text: "a" gives 97, and a longer text such
    // as "abc" also gives 97. An empty text gives 0.
    int iCode = text.IsEmpty() ? 0 : text.GetBuffer()[0];
    for (const NamedKey_t& key : NAMED_KEYS)
    {
        if (text == Qo_String(key.pName))
        {
            label = Qo_String(key.pLabel);
            iCode = key.iCode;
        }
    }
    CGUIButton* pButton = CreateKeyButton(label, iCode, pContainer);
    for (const SwitchKey_t& key : SWITCH_KEYS)
    {
        if (text != Qo_String(key.pName))
            continue;
        // A page switch must not type anything: without this, "ABC" would keep the behaviour made
        // above with the code 65 of its first letter.
        pButton->SetBehaviour(nullptr);
        // This command and the one added to it differ, apart from their target, in the third flag:
        // false for the page to show, true for the page to hide.
        NSmartPtr::SharedPtr<CGUICommand> pShow(
            new CGUISetObjectStateCmd(key.container, false, false, false, false, false));
        // The page is taken from the container the key is created in, so the same text works on
        // each page. Without a container the handle is 0.
        const ObjectHandle_t ownPage = pContainer != nullptr ? pContainer->GetObjectID() : 0;
        pShow->AddAdditionalCmd(
            NSmartPtr::SharedPtr<CGUICommand>(new CGUISetObjectStateCmd(ownPage, false, false, true, false, false)),
            false);
        pButton->SetCommand(pShow);
    }
    return pButton;
}

void CGUIKeyboard::AddKeyRow(CGUICompositeObject* pContainer, Qo_UInt32 uiRowCount, Qo_UInt32 uiRowIndex,
                             float fStartX, const std::vector<float>& widths, const std::vector<Qo_String>& texts)
{
    // Surplus texts are ignored, since the loop below runs over the widths; too few texts drop the
    // whole row rather than index past their end.
    if (pContainer == nullptr || uiRowCount == 0 || widths.empty() || texts.size() < widths.size())
        return;
    // Rows share the height equally: with 4 rows, row 1 has height 0.25 and its top at 0.25. The
    // guard above keeps the division from a count of 0.
    const float fRowHeight = 1.0f / static_cast<float>(uiRowCount);
    const float fTop = static_cast<float>(uiRowIndex) / static_cast<float>(uiRowCount);
    float fX = fStartX;
    for (size_t i = 0; i < widths.size(); ++i)
    {
        CGUIButton* pButton = CreateKey(texts[i], pContainer);
        // The key must not take the focus when used, because its code goes to the object that has
        // it.
        pButton->SetFocussable(false);
        pButton->SetLayouter(new CGUILayouterPercentage(pButton, fX, fTop, widths[i], fRowHeight));
        // Each key starts where the one before ended: from 0.1 with widths of 0.2, the keys begin
        // at 0.1, 0.3 and 0.5.
        fX += widths[i];
    }
}

void CGUIKeyboard::ApplyKeyLooks()
{
    for (ObjectHandle_t id : PAGE_CONTAINER_IDS)
    {
        // A missing page, as on a keyboard without a layout, gives null here and is passed over,
        // so the method may be called at any time.
        auto* pContainer = dynamic_cast<CGUICompositeObject*>(GetObjectByID(id, false));
        if (pContainer == nullptr)
            continue;
        for (auto* pNode = pContainer->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            auto* pButton = dynamic_cast<CGUIButton*>(pNode->m_Element);
            if (pButton != nullptr)
                ApplyKeyLook(*pButton);
        }
    }
}

// --- layouts -----------------------------------------------------------------------------

void CGUIKeyboard::SetLayoutID(Qo_Int32 layoutID)
{
    // Stored whatever comes of the loading, so GetLayoutID names the layout last asked for and not
    // proof that its keys were built.
    m_LayoutID = layoutID;
    CGUIKeyboardLayoutLoader::LoadResource(layoutID, [this](Qo_Int32 id, const Qo_String& extension) {
        KeyboardLayoutInterpreter interpreter(this, extension);
        CGUIComponentRegistry::GetInstance()->GetGeneralResourceManager()->ApplyInterpreter(id, &interpreter);
    });
}

bool CGUIKeyboard::LoadLayout(Qo_File* pFile, const Qo_String& extension)
{
    return CGUIKeyboardLayoutLoader::ReadLayoutFile(pFile, extension, "CGUIKeyboard", [this]() {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        pReader->DeleteCommentTag("KeyboardLayout");
        const Qo_Int32 iVersion = pReader->ReadInt("Version");
        // Tested before DeleteChildren, so that a refused file cannot cost the keyboard the keys
        // it has.
        if (iVersion != 1 && iVersion != 2)
        {
            CGUIKeyboardLayoutLoader::LogError(
                Qo_String("CGUIKeyboard::LoadLayout: Please select valid keyboard-layout.\n"));
            return false;
        }
        DeleteChildren();
        std::vector<CGUICompositeObject*> containers;
        for (ObjectHandle_t id : PAGE_CONTAINER_IDS)
        {
            // The keyboard is the parent and owns the container; the vector just lends the
            // pointers to the reading methods for the length of this call.
            auto* pContainer = new CGUICompositeObject(this, 0.0f, 0.0f, 0.0f, 0.0f, id);
            pContainer->SetLayouter(new CGUILayouterPercentage(pContainer, 0.0f, 0.0f, 1.0f, 1.0f));
            containers.push_back(pContainer);
        }
        if (iVersion == 1)
            ReadVersion1(containers);
        else
            ReadVersion2(containers);
        pReader->DeleteCommentTag("/KeyboardLayout");
        // Index 0 is container -4, so that page is the one visible at first; the switch keys
        // change this later.
        for (size_t i = 0; i < containers.size(); ++i)
            containers[i]->SetInvisible(i != 0);
        ApplyLayout(LAYOUT_ALL);
        // A container that kept its size would not place its keys again.
        for (CGUICompositeObject* pContainer : containers)
            pContainer->ApplyLayout(LAYOUT_ALL);
        return true;
    });
}

// Groups carry no type, so the order of the file alone decides the page: the first group fills
// container -4, the fourth container -1. Reads must follow the order of the fields in the file.
void CGUIKeyboard::ReadVersion1(const std::vector<CGUICompositeObject*>& containers)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    for (CGUICompositeObject* pContainer : containers)
    {
        pReader->DeleteCommentTag("Group");
        const Qo_UInt32 uiRows = LayoutCountOf(pReader->ReadInt("RowCount"));
        for (Qo_UInt32 j = 0; j < uiRows; ++j)
        {
            pReader->DeleteCommentTag("Row");
            const float fRowWidth = pReader->ReadFloat("RowWidth");
            const Qo_UInt32 uiKeys = LayoutCountOf(pReader->ReadInt("CharCount"));
            std::vector<Qo_String> texts;
            for (Qo_UInt32 k = 0; k < uiKeys; ++k)
                texts.push_back(pReader->ReadString("Char"));
            pReader->DeleteCommentTag("/Row");
            // Centred: the row's width shared equally by its keys.
            const std::vector<float> widths(texts.size(), fRowWidth / static_cast<float>(uiKeys));
            // With a row width of 0.8 and 8 keys, each key is 0.1 wide and the row starts at 0.1,
            // leaving the same margin on both sides. A row without keys gives empty widths, for
            // which AddKeyRow does nothing.
            AddKeyRow(pContainer, uiRows, j, (1.0f - fRowWidth) / 2.0f, widths, texts);
        }
        pReader->DeleteCommentTag("/Group");
    }
}

void CGUIKeyboard::ReadVersion2(const std::vector<CGUICompositeObject*>& containers)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    bool built[KEYBOARD_PAGE_COUNT] = {};
    const Qo_UInt32 uiPages = pReader->ReadUInt("Pages");
    for (Qo_UInt32 p = 0; p < uiPages; ++p)
    {
        pReader->DeleteCommentTag("Page");
        const int iContainer = ContainerIndexOfPageType(pReader->ReadUInt("Type"));
        // A page without container of its own, or one whose container is
        // filled already, is read and not built.
        CGUICompositeObject* pContainer = nullptr;
        // The first page of a type wins: of two pages with type 1, the second leaves pContainer
        // null. Its fields are still read below, since the next page starts after them.
        if (iContainer >= 0 && !built[iContainer])
        {
            pContainer = containers[static_cast<size_t>(iContainer)];
            built[iContainer] = true;
        }
        const Qo_UInt32 uiRows = pReader->ReadUInt("Rows");
        for (Qo_UInt32 r = 0; r < uiRows; ++r)
        {
            pReader->DeleteCommentTag("Row");
            const Qo_UInt32 uiKeys = LayoutCountOf(pReader->ReadInt("NumKeys"));
            std::vector<Qo_String> texts;
            std::vector<Qo_UByte> weights;
            for (Qo_UInt32 k = 0; k < uiKeys; ++k)
            {
                pReader->DeleteCommentTag("Key");
                // Type, code and sub-keys are read to move the stream on and then dropped; the key
                // is made from its text and weight alone.
                pReader->ReadUInt("Type");
                texts.push_back(pReader->ReadString("String"));
                // Written as a hexadecimal value, so read as one (the XML
                // form would refuse it as a decimal one).
                pReader->ReadHex("Code");
                weights.push_back(pReader->ReadUByte("Weight"));
                const Qo_UInt32 uiSubKeys = pReader->ReadUInt("NumSubKeys");
                for (Qo_UInt32 s = 0; s < uiSubKeys; ++s)
                {
                    pReader->DeleteCommentTag("SubKey");
                    pReader->ReadUInt("Type");
                    pReader->ReadString("String");
                    pReader->ReadHex("Code");
                    pReader->DeleteCommentTag("/SubKey");
                }
                pReader->DeleteCommentTag("/Key");
            }
            pReader->DeleteCommentTag("/Row");
            // Summed wide, as the on-screen keyboard does; a row without
            // weight gives keys without width.
            Qo_UInt32 uiSum = 0;
            // Weights 1, 1 and 2 sum to 4 and give widths 0.25, 0.25 and 0.5. A sum kept in a byte
            // would wrap past 255.
            for (Qo_UByte weight : weights)
                uiSum += weight;
            std::vector<float> widths;
            for (Qo_UByte weight : weights)
                widths.push_back(uiSum == 0 ? 0.0f : static_cast<float>(weight) / static_cast<float>(uiSum));
            // Starts at 0 because the shares of a weighted row add up to the full width. For a
            // page that is not built the container is null and AddKeyRow returns at once.
            AddKeyRow(pContainer, uiRows, r, 0.0f, widths, texts);
        }
        pReader->DeleteCommentTag("/Page");
    }
}

// --- streaming ---------------------------------------------------------------------------

void CGUIKeyboard::WriteToStream(const bool& bWriteClassID)
{
    // The order of the fields is the format: ReadFromStream reads the same names in the same order
    // for version 3. A new field needs a higher class version and a branch there.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_KEYBOARD, KEYBOARD_CONTROL_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIKeyboard");
    pWriter->WriteGeneralResourceID(m_LayoutID, "Layout");
    pWriter->WriteObjectID(m_TargetObject, "TargetObject");
    CGUIControlFrame::WriteColor(*this, TEXT_COLOR_STANDARD, "TextColorStandard");
    CGUIControlFrame::WriteColor(*this, TEXT_COLOR_HIGHLIGHTED, "TextColorHighlighted");
    CGUIControlFrame::WriteColor(*this, TEXT_COLOR_GRAYED_OUT, "TextColorGrayedOut");
    CGUIControlFrame::WriteColor(*this, TEXT_COLOR_PRESSED, "TextColorPressed");
    pWriter->WriteFontID(m_Font, "Font");
    pWriter->WriteImageID(m_ImageNormal, "ImageIDNormal");
    pWriter->WriteImageID(m_ImageHighlighted, "ImageIDHighlighted");
    pWriter->WriteImageID(m_ImagePressed, "ImageIDPressed");
    pWriter->WriteImageID(m_ImageGrayedOut, "ImageIDGrayedOut");
    pWriter->WriteImageID(m_ImageFocused, "ImageIDFocused");
    pWriter->WriteCommentTag("/GUIKeyboard");
    WriteClassFooter(bWriteClassID);
}

void CGUIKeyboard::ReadFromStream()
{
    const uint32_t uiVersion =
        ReadAndCheckClassVersion(KEYBOARD_CONTROL_CLASS_VERSION, KEYBOARD_CONTROL_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Versions 1 and 2 hold no layout, so this stays 0 for them and the layout step below is
    // skipped.
    Qo_Int32 layoutID = 0;
    if (uiVersion < TARGET_AFTER_CHILDREN_VERSION)
    {
        m_TargetObject = pReader->ReadObjectID("TargetObject");
        CGUICompositeObject::ReadFromStream();
    }
    else if (uiVersion < KEYBOARD_CONTROL_GROUPED_VERSION)
    {
        CGUICompositeObject::ReadFromStream();
        m_TargetObject = pReader->ReadObjectID("TargetObject");
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIKeyboard");
        layoutID = pReader->ReadGeneralResourceID("Layout");
        const ObjectHandle_t target = pReader->ReadObjectID("TargetObject");
        // The group is read into locals and applied after its end tag, so the keyboard's looks and
        // target change together. The array is indexed by slot, hence its size of 4.
        ColorOrProperty_t colors[TEXT_COLOR_PRESSED + 1];
        colors[TEXT_COLOR_STANDARD] = CGUIControlFrame::ReadColor("TextColorStandard", true);
        colors[TEXT_COLOR_HIGHLIGHTED] = CGUIControlFrame::ReadColor("TextColorHighlighted", true);
        colors[TEXT_COLOR_GRAYED_OUT] = CGUIControlFrame::ReadColor("TextColorGrayedOut", true);
        colors[TEXT_COLOR_PRESSED] = CGUIControlFrame::ReadColor("TextColorPressed", true);
        const FontResource_t font = pReader->ReadFontID("Font");
        const ImageResource_t normal = pReader->ReadImageID("ImageIDNormal");
        const ImageResource_t highlighted = pReader->ReadImageID("ImageIDHighlighted");
        const ImageResource_t pressed = pReader->ReadImageID("ImageIDPressed");
        const ImageResource_t grayedOut = pReader->ReadImageID("ImageIDGrayedOut");
        const ImageResource_t focused = pReader->ReadImageID("ImageIDFocused");
        pReader->DeleteCommentTag("/GUIKeyboard");
        m_TargetObject = target;
        for (unsigned uiSlot = TEXT_COLOR_STANDARD; uiSlot <= TEXT_COLOR_PRESSED; ++uiSlot)
            SetColorOrProperty(uiSlot, colors[uiSlot]);
        m_Font = font;
        SetKeyImages(normal, highlighted, pressed, grayedOut, focused);
    }
    if (layoutID != 0)
    {
        // Buttons read with a keyboard that had no layout yet are the
        // keyboard as it was built: they stay.
        if (m_LayoutID == 0 && GetChildCount() != 0)
        {
            // Records the ID without loading: SetLayoutID would build the keys from the layout
            // again and lose any changes streamed with the buttons.
            m_LayoutID = layoutID;
        }
        else if (layoutID != m_LayoutID)
        {
            // Reached when the keyboard is empty or had another layout. With layout 7 set and 7
            // read, neither branch runs and the children just read remain.
            SetLayoutID(layoutID);
            ApplyKeyLooks();
        }
    }
    // Runs for each version, after the children and looks are in place, so streamed buttons take
    // the keyboard's images, font and colours over those they were saved with.
    ApplyKeyLooks();
}
