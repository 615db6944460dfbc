#ifndef QEV_SETTINGSLAYERTABLE_H
#define QEV_SETTINGSLAYERTABLE_H

class CGUICompositeObject;

namespace qev
{

class LayerConfigView;

// Where the layer commands find what they work on: the settings window's
// layer table (the export dialog has a table of the same object ID) and the
// window that edits one layer.
class SettingsLayerTable
{
public:
    SettingsLayerTable() = delete;

    // Null, without a word, when the settings window or its table is
    // missing.
    static LayerConfigView* Find();
    // The window of the layer dialog; null when it is not registered.
    static CGUICompositeObject* FindLayerWindow();
};

} // namespace qev

#endif
