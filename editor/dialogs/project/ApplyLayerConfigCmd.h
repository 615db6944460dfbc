#ifndef QEV_APPLYLAYERCONFIGCMD_H
#define QEV_APPLYLAYERCONFIGCMD_H

#include "CGfxEnv.h"
#include "HideModalDialogCmd.h"

class CGUIComboBox;
class CGUICompositeObject;

namespace qev
{

class LayerConfigView;

// The OK of the layer dialog: reads a layer record from the dialog's fields
// and hands it to the settings window's layer table, then hides the dialog.
// A table that refuses the record (its ID is taken) leaves the dialog open
// with its values and says so in a box. What the table does with the record
// is the subclass's.
class ApplyLayerConfigCmd : public HideModalDialogCmd
{
public:
    ApplyLayerConfigCmd();
    ~ApplyLayerConfigCmd() override;

    // Nothing without the settings window's table or the layer dialog; a
    // missing colour-format combo box is logged and thrown.
    void Do() override;

    // The layer dialog's colour-format combo box; a missing one is logged
    // and thrown.
    static CGUIComboBox& FormatComboBox(CGUICompositeObject& window);
    // A new record of the fields' numbers (blanks and one plus sign
    // skipped, the leading digits taken, 0 without them) and the chosen
    // colour format.
    static LayerInfo_t ReadLayer(CGUICompositeObject& window);

protected:
    // Whether the subclass goes on at all.
    virtual bool CanApply() const;
    // False when the table refused the record.
    virtual bool Apply(LayerConfigView& table, const LayerInfo_t& layer) = 0;
};

} // namespace qev

#endif
