#ifndef QEV_FILERESOURCEIDROWS_H
#define QEV_FILERESOURCEIDROWS_H

#include "ControlHelpers.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUIButton;
class CGUIComboBox;
class CGUICompositeObject;
class CGUIInputField;

namespace qev
{
class Window;

// The rows that the dialogs adding or changing a font, a sound or a general
// resource are made of: captions 95 wide at x 10 with their control 10 to
// the right, the file chooser's button, the two flags with their tool tips,
// the font size and the export format; and the frame they share (window,
// OK and Cancel, the focus order). GUI thread only.
class FileResourceIDRows
{
public:
    static constexpr float CAPTION_X = 10.0f;
    static constexpr float CAPTION_WIDTH = 95.0f;
    static constexpr float GAP = 10.0f;
    static constexpr float CONTROL_X = CAPTION_X + CAPTION_WIDTH + GAP;
    static constexpr float FLAG_WIDTH = 130.0f;

    FileResourceIDRows() = delete;

    // The client area of the dialog's window; null when there is none or
    // it holds the object already (the controls are made).
    static CGUICompositeObject* EmptyClientArea(CGUIObject* pWindow, ObjectHandle_t firstControlID);
    // A caption and an input field to its right.
    static CGUIInputField* CreateLabelledField(CGUICompositeObject* pParent, float fY, Qo_Int32 iCaptionTextID,
                                               ObjectHandle_t fieldID, float fFieldWidth, const Qo_String& text);
    // The file chooser's button to the right of the field: "...", 25 x 22.
    static CGUIButton* CreateChooserButton(CGUICompositeObject* pParent, const CGUIObject& field,
                                           ObjectHandle_t buttonID, ControlHelpers::Command_t pChooser);
    // The permanent and the marked-as-used box side by side from x, each
    // with its tool tip; the x right of the second.
    static float CreateFlagBoxes(CGUICompositeObject* pParent, float fX, float fY, ObjectHandle_t permanentID,
                                 ObjectHandle_t markedID);
    // The size caption and a field taking 1 to 256, "10" at first; the x
    // right of the field.
    static float CreateSizeField(CGUICompositeObject* pParent, float fY, ObjectHandle_t fieldID);
    // The export format's caption and a combo of the font formats with
    // "default", the given one selected (none for an empty text).
    static CGUIComboBox* CreateFontFormatRow(CGUICompositeObject* pParent, float fY, ObjectHandle_t comboID,
                                             const Qo_String& selected);
    // A button showing the play images (no label), its top left corner at
    // (x, y); as large as its image.
    static CGUIButton* CreatePlayButton(CGUICompositeObject* pParent, float fX, float fY, ObjectHandle_t buttonID,
                                        ControlHelpers::Command_t pCommand);
    // The play button's size.
    static void GetPlayButtonSize(float& fWidth, float& fHeight);
    // OK and Cancel with their commands, and the focus order: Escape
    // presses Cancel, Enter OK.
    static void FinishDialog(CGUICompositeObject* pClient, ObjectHandle_t okID, ObjectHandle_t cancelID,
                             ControlHelpers::Command_t pOk, ControlHelpers::Command_t pCancel,
                             const std::vector<ObjectHandle_t>& focusOrder);

    // The file types of the font chooser: TrueType, OpenType, all files.
    static std::vector<QEVFileDialog::FileType_t> FontFileTypes();
    // One description with its patterns.
    static QEVFileDialog::FileType_t FileType(Qo_Int32 iDescriptionTextID, const char* pPattern);
};

} // namespace qev

#endif
