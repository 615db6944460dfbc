#ifndef QEV_COLORSELECTIONDIALOG_H
#define QEV_COLORSELECTIONDIALOG_H

#include "AttributeIndex.h"
#include "CGUIObserver.h"
#include "Dialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseInputField;
class CGUICompositeObject;
class CGUIGeometryObject;
class CGUISlider;

namespace qev
{

// The editor's modal colour picker. It colours one target: an attribute of
// the selected object (attribute mode, source object ID 0; the command hands
// it over as "Index") or a colour control of another editor window, named by
// its object ID ("ObjectID"). It keeps the target's value text from the
// moment it was told the target, so that Cancel and Escape can put it back,
// and its current colour, which the user picks from a palette of the
// standard colours 1 to 200, from the project's 32 recent colours, with four
// channel sliders or by typing it. Every change reaches the target at once as
// a preview; OK keeps it (one undo step in attribute mode). The commands ask
// it "ObjectID", "Index" and "Color".
class ColorSelectionDialog : public Dialog, public CGUIObserver
{
public:
    static constexpr int PALETTE_ROWS = 10;
    static constexpr int PALETTE_COLUMNS = 20;
    static constexpr int PALETTE_SIZE = PALETTE_ROWS * PALETTE_COLUMNS;
    static constexpr int RECENT_COLORS = 32;
    // Controls that code finds by object ID.
    static constexpr ObjectHandle_t ADD_RECENT_BUTTON_ID = 892;
    static constexpr ObjectHandle_t PREVIEW_ID = 893;
    // Alpha, red, green, blue.
    static constexpr ObjectHandle_t FIRST_SLIDER_ID = 894;
    static constexpr ObjectHandle_t HEX_FIELD_ID = 898;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 899;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 900;

    // Builds the window; the palette's colours are read here, once. The
    // controls follow on the first show, so that an editor whose control
    // images are not registered yet requests none of them at start-up.
    ColorSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ColorSelectionDialog() override;

    // The controls on the first call. OK and Cancel get the commands for
    // this target's restore text; the controls show the current colour, the
    // recent colours are read anew.
    void OnShow() override;
    // "Index" with an attribute reference, "ObjectID" with a number; other
    // names and kinds are ignored. An attribute index that the shown object
    // has no attribute for throws AttributeNotFound.
    void SetParameter(const Qo_String& name, const DialogValue_t& value) override;
    // "ObjectID", "Index" and "Color"; for other names the value stays.
    void GetResult(const Qo_String& name, DialogValue_t& value) override;

    // A slider moved or the hexadecimal field was edited.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Shows the current colour in the preview, the sliders, their value
    // fields and the hexadecimal field, and queues its preview into the
    // target; nothing before the controls exist.
    void UpdateControls();
    // The recent-colour squares anew from the project settings (colour 0
    // without a project); nothing before the controls exist.
    void RebuildRecentColors();
    // "0x%08X" of a colour square's fill colour, or the text of an input
    // field that holds a "0x" number; empty for any other source object.
    Qo_String GetObjectColorText() const;

    // 0 in attribute mode.
    Qo_Int32 GetSourceObjectID() const { return m_SourceObjectID; }
    const AttributeIndex& GetAttributeTarget() const { return m_Attribute; }
    // The target's value text when it was set.
    const Qo_String& GetRestoreText() const { return m_RestoreText; }
    Qo_UInt32 GetCurrentColor() const { return m_uiCurrentColor; }
    // A different colour becomes the current one and the controls follow.
    void SetCurrentColor(Qo_UInt32 uiColor);
    // The colour ID that palette cell (row, column) shows.
    Qo_Int32 GetPaletteColorID(int iRow, int iColumn) const { return m_PaletteColorIDs[iRow + PALETTE_ROWS * iColumn]; }

private:
    void BuildControls();
    // OK applies the current colour, Cancel the restore text; both hide the
    // dialog afterwards.
    void SetButtonCommands();
    void SetAttributeTarget(const AttributeIndex& attribute);
    void SetObjectTarget(Qo_Int32 objectID);

    Qo_Int32 m_PaletteColorIDs[PALETTE_SIZE];
    Qo_UInt32 m_PaletteColors[PALETTE_SIZE];
    AttributeIndex m_Attribute;
    Qo_Int32 m_SourceObjectID;
    Qo_String m_RestoreText;
    Qo_UInt32 m_uiCurrentColor;
    // Parts of the window, which owns them; null until the first show.
    CGUICompositeObject* m_pRecentArea;
    CGUIGeometryObject* m_pPreview;
    CGUISlider* m_pSliders[4];
    CGUIBaseInputField* m_pValueFields[4];
    CGUIBaseInputField* m_pHexField;
};

} // namespace qev

#endif
