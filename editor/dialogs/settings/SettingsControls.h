#ifndef QEV_SETTINGSCONTROLS_H
#define QEV_SETTINGSCONTROLS_H

#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "ExportResourcesCmd.h"

#include <initializer_list>
#include <vector>

class CGUICompositeObject;
class CGUITableView;

namespace qev
{

// What the settings window's tabs share (and the export dialog, which shows
// the export tab's controls read-only): their measures, the texts of their
// browse buttons, the lookup of a control below a page and the setters of a
// field or check box, the browse command of a file row and the look of their
// tables.
namespace SettingsControls
{

constexpr float MARGIN = DialogControlBuilder::GAP;
constexpr float ROW_HEIGHT = DialogControlBuilder::ROW_HEIGHT;
constexpr float ROW_PITCH = DialogControlBuilder::ROW_PITCH;
constexpr float LABEL_WIDTH = DialogControlBuilder::LABEL_WIDTH;
constexpr float FIELD_X = MARGIN + LABEL_WIDTH + MARGIN;
constexpr float GROUP_ROW = DialogControlBuilder::GROUP_FIRST_ROW;
constexpr float TAB_BUTTON_HEIGHT = ControlHelpers::TAB_BUTTON_HEIGHT;
constexpr float CHOOSE_BUTTON_WIDTH = 25.0f;
// Texts of the editor's language file: the browse buttons' caption and the
// file type that offers every pattern of a row.
constexpr Qo_Int32 TEXT_CHOOSE = 373;
constexpr Qo_Int32 TEXT_ALL_FILES = 794;

// The control of that ID below the parent, of the kind the caller needs; a
// missing one, or one of another kind, is logged with the name and thrown as
// CGUIException.
template <class T>
T& Control(CGUICompositeObject& parent, ObjectHandle_t objectID, const char* pName)
{
    return ExportResourcesCmd::FindControl<T>(parent, objectID, pName);
}
void SetFieldText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, const Qo_String& text);
void SetBox(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, bool bSelected);
// The number in decimal digits.
void SetNumber(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, Qo_UInt32 uiNumber);

// What the controls hold. Numbers are read by the string's parsers: the
// value of the digits before the first other character, 0 without digits.
Qo_String FieldText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
Qo_Int32 SignedNumber(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
Qo_UInt32 UnsignedNumber(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
bool IsChecked(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
// A combo box's selected item: its text (empty for none) or index (-1).
Qo_String ComboText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
Qo_Int32 ComboIndex(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);
// The fill colour of a colour swatch.
Qo_UInt32 SwatchColor(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName);

// Shows the file chooser with one type of the patterns; the chosen path goes
// into the field of that ID below the settings window (the export dialog
// has fields of the same IDs).
ControlHelpers::Command_t ChooseFileCommand(ObjectHandle_t fieldID, std::initializer_list<const char*> patterns);

// The table's columns in the editor's look: one per width, in model order,
// selected by a click, their cells as text in font 5 with the colours of the
// editor's tables; the header in font 5 and the scroll bars skinned where
// the build is.
void AddTextColumns(CGUITableView& table, const std::vector<float>& widths, const DialogControlBuilder& build);

} // namespace SettingsControls

} // namespace qev

#endif
