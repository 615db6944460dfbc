#ifndef CGUIKEYBOARD_H
#define CGUIKEYBOARD_H

#include "CGUIColorPropertyObserver.h"
#include "CGUICompositeObject.h"
#include "CFntWrap.h"
#include "ImageResource_t.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIButton;
class Qo_File;

// A keyboard made of ordinary children: four page containers (object IDs
// -4 to -1, the first shown), each with one button per key of a keyboard
// layout. A key button sends its code to the focussed object; a page-switch
// key ("ABC", "abc", "123", "SYM") shows its page and hides its own. Keys
// are known by their texts alone. Once built, the buttons stream with the
// keyboard as its children; the keyboard keeps no layout and draws nothing
// itself.
class CGUIKeyboard : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        TEXT_COLOR_STANDARD = 0,
        TEXT_COLOR_HIGHLIGHTED = 1,
        TEXT_COLOR_GRAYED_OUT = 2,
        TEXT_COLOR_PRESSED = 3
    };
    // The page containers, in the order of the layout's older form.
    static constexpr ObjectHandle_t PAGE_CONTAINER_IDS[] = {-4, -3, -2, -1};

    CGUIKeyboard();
    CGUIKeyboard(const CGUIKeyboard&) = delete;
    CGUIKeyboard& operator=(const CGUIKeyboard&) = delete;
    ~CGUIKeyboard() override;

    // Versions 1 to 3; the children read are kept unless another layout is
    // named.
    void ReadFromStream() override;
    // Always the current version, the children included.
    void WriteToStream(const bool& bWriteClassID) override;

    // A key button with its label and code in the container (see the
    // source for its looks).
    virtual CGUIButton* CreateKeyButton(const Qo_String& label, int iCode, CGUICompositeObject* pContainer);
    // The key of a layout text: the special keys and the page switches by
    // their names, any other text as its own label sending its first
    // character.
    virtual CGUIButton* CreateKey(const Qo_String& text, CGUICompositeObject* pContainer);

    // Stores the layout general resource and builds the keyboard from it;
    // 0 builds nothing.
    void SetLayoutID(Qo_Int32 layoutID);
    Qo_Int32 GetLayoutID() const { return m_LayoutID; }
    // Replaces every child by the pages of the layout file, read in the
    // form its extension names; true when it was read. A version other than
    // 1 and 2 keeps the children.
    bool LoadLayout(Qo_File* pFile, const Qo_String& extension);
    // One row of keys side by side at the row's band of the container, as
    // fractions of it; nothing for a null container, no rows or no keys.
    void AddKeyRow(CGUICompositeObject* pContainer, Qo_UInt32 uiRowCount, Qo_UInt32 uiRowIndex, float fStartX,
                   const std::vector<float>& widths, const std::vector<Qo_String>& texts);
    // The keyboard's images, font and colours on every key button of the
    // page containers.
    void ApplyKeyLooks();

    ObjectHandle_t GetTargetObject() const { return m_TargetObject; }
    void SetTargetObject(const ObjectHandle_t& target) { m_TargetObject = target; }
    FontResource_t GetFont() const { return m_Font; }
    void SetFont(FontResource_t font) { m_Font = font; }
    // Normal, highlighted, pressed, grayed out, focused.
    void SetKeyImages(ImageResource_t normal, ImageResource_t highlighted, ImageResource_t pressed,
                      ImageResource_t grayedOut, ImageResource_t focused);

private:
    // The looks of a key button: images, borders, label font and colours.
    void ApplyKeyLook(CGUIButton& button);
    // Reads the body of the older form into the containers.
    void ReadVersion1(const std::vector<CGUICompositeObject*>& containers);
    void ReadVersion2(const std::vector<CGUICompositeObject*>& containers);

    ObjectHandle_t m_TargetObject;
    Qo_Int32 m_LayoutID;
    FontResource_t m_Font;
    ImageResource_t m_ImageNormal;
    ImageResource_t m_ImageHighlighted;
    ImageResource_t m_ImagePressed;
    ImageResource_t m_ImageGrayedOut;
    ImageResource_t m_ImageFocused;
};

#endif // CGUIKEYBOARD_H
