#ifndef QEV_EDITLAYERCONFIGCMD_H
#define QEV_EDITLAYERCONFIGCMD_H

#include "ApplyLayerConfigCmd.h"
#include "Qo_Types.h"

namespace qev
{

// The layer dialog's OK in its edit form: the selected row of the settings
// window's layer table takes the layer, unless another row has its ID. The
// row it was shown for only decides whether it acts at all.
class EditLayerConfigCmd : public ApplyLayerConfigCmd
{
public:
    // -1: no row was selected.
    explicit EditLayerConfigCmd(Qo_Int32 iRow);
    ~EditLayerConfigCmd() override;

    Qo_Int32 GetRow() const { return m_iRow; }

protected:
    bool CanApply() const override;
    bool Apply(LayerConfigView& table, const LayerInfo_t& layer) override;

private:
    Qo_Int32 m_iRow;
};

} // namespace qev

#endif
