#include "ExportConfigurationControls.h"

#include "CGUIGeometryObject.h"
#include "CGUITabContainer.h"
#include "CGUITableModel.h"
#include "LayerConfigView.h"
#include "SettingsControls.h"

void qev::ExportConfigurationControls::DressTabButtons(CGUITabContainer& tabs)
{
    tabs.SetButtonSize(TAB_BUTTON_WIDTH, SettingsControls::TAB_BUTTON_HEIGHT);
    tabs.SetMaxButtonSize(TAB_MAX_BUTTON_WIDTH, TAB_MAX_BUTTON_HEIGHT);
    tabs.SetAutoSizeButtons(true);
    const auto image = [](ImageResource_t id) { return ControlHelpers::RegisteredImage(id); };
    const ImageResource_t images[CGUITabContainer::BUTTON_IMAGE_COUNT] = {
        image(TAB_IMAGE_STANDARD), image(TAB_IMAGE_HIGHLIGHTED), image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_FOCUSSED), image(TAB_IMAGE_GRAYED_OUT),  image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_PRESSED),  image(TAB_IMAGE_PRESSED),     image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_PRESSED)};
    tabs.SetButtonImages(images);
}

qev::LayerConfigView* qev::ExportConfigurationControls::BuildLayerTable(CGUICompositeObject& parent, float fX,
                                                                        float fY, float fWidth,
                                                                        const DialogControlBuilder& build)
{
    new CGUIGeometryObject(&parent, fX, fY, fWidth, LAYER_TABLE_HEIGHT, LAYER_TABLE_BACKGROUND,
                           CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    auto* pTable = new LayerConfigView(&parent, fX, fY, fWidth, LAYER_TABLE_HEIGHT, LAYER_TABLE_ID);
    auto* pModel = new CGUITableModel();
    for (Qo_UInt32 column = 0; column < LAYER_COLUMN_COUNT; ++column)
        pModel->AddColumn(CGUITableModel::TextID_t(FIRST_LAYER_HEADER_TEXT + static_cast<Qo_Int32>(column)));
    pTable->SetLayerModel(pModel);
    const float fTenth = fWidth / 10.0f;
    const float fFifth = 2.0f * fTenth;
    SettingsControls::AddTextColumns(*pTable, {fTenth, fFifth, fFifth, fFifth, fFifth, fTenth}, build);
    return pTable;
}
