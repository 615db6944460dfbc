#ifndef TOOLTIP_H
#define TOOLTIP_H

#include "CFntWrap.h"
#include "CGUIAnimatable.h"
#include "EditorTexts.h"
#include "CGUICompositeObject.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseTextField;
class CGUIGeometryObject;
class CGUIImage;

namespace qev
{
class Workspace;

// The editor's one tool-tip window, a child of the application object with
// object ID 867. Once the pointer has rested on one object for the delay it
// shows a box near the pointer: the text registered for the object's ID, the
// full text of a cut-off label, the identity and geometry of a control on
// the canvas, or the description of the project resource the text names,
// with a preview of an image, a font or a dialog.
class ToolTip : public CGUICompositeObject
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 867;
    static constexpr Qo_UInt32 DEFAULT_DELAY = 1000;
    // The object ID of the dialog list window, whose labels name dialogs.
    static constexpr ObjectHandle_t DIALOG_LIST_WINDOW_ID = 371;
    // The attribute view's column of the attribute names.
    static constexpr Qo_UInt32 ATTRIBUTE_NAME_COLUMN = 1;

    ToolTip(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
            const float& fHeight);
    ~ToolTip() override;

    // Draws the dialog preview over the preview image's area. False.
    bool DoPostDraw() override;
    // The delay is over: the tool tip is built and shown once.
    void DoAnimate(const float& factor) override;

    // The text ID shown for the object ID from now on, for every tool tip
    // of the program; a second registration replaces the first.
    static void RegisterToolTip(ObjectHandle_t objectID, Qo_Int32 iTextID);
    // One of the editor's own texts for the object ID, in the same way.
    static void RegisterToolTip(ObjectHandle_t objectID, EditorTextID text);
    // 0 for an object ID without registered text, or with one of the
    // editor's own texts.
    static Qo_Int32 GetRegisteredToolTip(ObjectHandle_t objectID);
    // The registered text as the tool tip shows it; empty without one.
    static Qo_String GetRegisteredToolTipText(ObjectHandle_t objectID);

    // The object the pointer now rests on; null stands for the event
    // handler's object under the pointer. Another object hides the tool tip
    // and starts the delay again; the same one lets a running delay go on.
    void SetHoveredObject(CGUIObject* pObject);
    // Stores the delay, then follows the object under the pointer.
    void SetDelay(Qo_UInt32 uiMilliseconds);
    // Clears the hovered object when it is that object.
    void ForgetObject(CGUIObject* pObject);
    // Empties the preview and hides the tool tip.
    void Hide();
    // Builds the text for the object under the pointer and shows it when
    // there is something worth showing.
    void ShowToolTip();
    // A shown tool tip whose pointer has left the object it was shown for
    // hides and follows the object under the pointer. The objects below the
    // pointer may handle its entering and leaving themselves (a menu does),
    // so the application object does not hear of every move; a shown tool
    // tip looks for itself every POINTER_WATCH_PERIOD milliseconds.
    void FollowPointer();
    static constexpr Qo_UInt32 POINTER_WATCH_PERIOD = 100;
    // Sizes and places the children and the tool tip for the current text
    // and previews.
    void ArrangeContent();

    // The size at which an image of the size is previewed: small images grow
    // until their larger side is 200, large ones shrink until it is 400.
    static void GetImagePreviewSize(Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, float& fOutWidth, float& fOutHeight);
    // The size at which a dialog preview is drawn: its shorter side 120.
    static void GetDialogPreviewSize(float fWidth, float fHeight, float& fOutWidth, float& fOutHeight);

    Qo_UInt32 GetDelay() const { return m_uiDelay; }
    CGUIObject* GetHoveredObject() const { return m_pHoveredObject; }
    ObjectHandle_t GetHoveredObjectID() const { return m_HoveredObjectID; }
    ImageResource_t GetImageID() const { return m_ImageID; }
    FontResource_t GetFontID() const { return m_FontID; }
    Qo_Int32 GetTextID() const { return m_iTextID; }
    Qo_UInt32 GetDialogPreviewPlane() const { return m_uiDialogPreviewPlane; }
    CGUIBaseTextField* GetTextField() const { return m_pTextField; }
    CGUIBaseTextField* GetFontPreviewField() const { return m_pFontPreviewField; }
    CGUIImage* GetAlphaBackground() const { return m_pAlphaBackground; }
    CGUIImage* GetPreviewImage() const { return m_pPreviewImage; }
    CGUIGeometryObject* GetBackground() const { return m_pBackground; }
    // The text last put into the tool tip.
    Qo_String GetShownText() const;

private:
    // The timer client that lets a shown tool tip watch the pointer, apart
    // from the delay's one call.
    class PointerWatch : public CGUIAnimatable
    {
    public:
        explicit PointerWatch(ToolTip& tip) : m_Tip(tip) {}
        void DoAnimate(const float&) override { m_Tip.FollowPointer(); }

    private:
        ToolTip& m_Tip;
    };

    // The canvas description of the hovered object.
    Qo_String DescribeCanvasObject(Workspace* pWorkspace) const;
    // The text of the control under the pointer when it has none registered;
    // bOutWorthShowing tells whether the tool tip adds something to what the
    // control shows.
    Qo_String OwnTextOf(CGUIObject* pObject, bool bCanvas, bool& bOutWorthShowing);
    void DescribeImage(Workspace* pWorkspace, Qo_String& text);
    void DescribeFont(Workspace* pWorkspace, Qo_String& text);
    void DescribeDialogPreview(Qo_String& text);
    // The help text of the attribute whose name the text field shows in the
    // attribute view, where the pointer rests; nothing elsewhere.
    void DescribeAttribute(const CGUIObject* pField, Qo_String& text, bool& bOutWorthShowing) const;
    void PlaceNearPointer();
    // The path with the project folder or the editor's resource folder
    // replaced by a marker.
    static Qo_String ProjectPath(Workspace* pWorkspace, const Qo_String& path);
    static Qo_String EditorResourcePath(const Qo_String& path);

    Qo_UInt32 m_uiDelay;
    CGUIObject* m_pHoveredObject;
    ObjectHandle_t m_HoveredObjectID;
    float m_fMaxSingleLineWidth;
    float m_fTextBoxHeight;
    float m_fPreviewMinSide;
    float m_fPreviewMaxSide;
    float m_fBorder;
    float m_fMargin;
    Qo_UInt32 m_uiBorderColor;
    Qo_UInt32 m_uiTextColor;
    Qo_UInt32 m_uiBackgroundColor;
    ImageResource_t m_ImageID;
    FontResource_t m_FontID;
    Qo_Int32 m_iTextID;
    Qo_UInt32 m_uiDialogPreviewPlane;
    CGUIBaseTextField* m_pTextField;
    CGUIBaseTextField* m_pFontPreviewField;
    CGUIImage* m_pAlphaBackground;
    CGUIImage* m_pPreviewImage;
    CGUIGeometryObject* m_pBackground;
    // The object under the pointer when the tool tip was shown; only
    // compared, never used.
    const CGUIObject* m_pShownUnder = nullptr;
    PointerWatch m_PointerWatch{*this};
};

} // namespace qev

#endif
