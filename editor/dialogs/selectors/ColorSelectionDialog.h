#ifndef QEV_COLORSELECTIONDIALOG_H
#define QEV_COLORSELECTIONDIALOG_H

#include "AttributeIndex.h"
#include "Dialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// The modal dialog that picks a colour for one target: an attribute of the
// selected object (attribute mode, source object ID 0) or a colour control
// of another editor window, named by its object ID. It keeps the target's
// value text from the moment it was told the target, so that cancelling can
// put it back, and its current colour. So far it is its window frame,
// invisible until shown; the palette, sliders and buttons come with the
// window's own contents.
class ColorSelectionDialog : public Dialog
{
public:
    ColorSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ColorSelectionDialog() override;

    // The target follows the picker from the moment it is shown.
    void OnShow() override;

    // The attribute with that row becomes the target; its value text is
    // kept. For integer, hexadecimal and colour attributes the current
    // colour becomes the colour the text names (a "0x" number, or the value
    // of the global colour property with that number). Throws
    // AttributeNotFound when the shown object has no attribute in the row.
    void SetAttributeTarget(const AttributeIndex& attribute);
    // The object becomes the target; its colour text is kept and becomes
    // the current colour.
    void SetObjectTarget(Qo_Int32 objectID);

    // 0 in attribute mode.
    Qo_Int32 GetSourceObjectID() const { return m_SourceObjectID; }
    const AttributeIndex& GetAttributeTarget() const { return m_Attribute; }
    // The target's value text when it was set.
    const Qo_String& GetRestoreText() const { return m_RestoreText; }
    Qo_UInt32 GetCurrentColor() const { return m_uiCurrentColor; }
    // A changed colour is written into the target at once, as a preview
    // without undo step.
    void SetCurrentColor(Qo_UInt32 uiColor);
    // "0x%08X" of a colour square's fill colour, or the text of an input
    // field that holds a "0x" number; empty for any other source object.
    Qo_String GetObjectColorText() const;

private:
    // Queues the command that writes the current colour into the target.
    void QueuePreview() const;

    AttributeIndex m_Attribute;
    Qo_Int32 m_SourceObjectID;
    Qo_String m_RestoreText;
    Qo_UInt32 m_uiCurrentColor;
};

} // namespace qev

#endif
