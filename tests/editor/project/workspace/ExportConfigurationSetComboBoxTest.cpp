/*
 * Checks how a configuration fills the combo box that belongs to one kind of set: the exported
 * names become the items, and the start set or a substitute is shown in the header. The rows are
 * put straight into the set models, so no project is needed. The box is looked up below a parent
 * by an ID that depends on the kind, which is why the tests build a small dialog with a box under
 * a chosen ID.
 */
#include <gtest/gtest.h>

#include "CGUIComboBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "ComboBoxItemTexts.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "ExportConfiguration.h"

#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;

// Set rows given as "name+" (exported) or "name-".
void SetComboBoxRows(ExportConfiguration& config, int kind, const std::vector<std::string>& rows)
{
    // The kind must be one with a model, since the pointer is used unchecked.
    CGUITableModel& model = *config.GetSetModel(kind);
    for (const std::string& row : rows)
    {
        const Qo_UInt32 uiRow = model.AddRow();
        // The last character is the mark and the rest the name, so "day+" gives true and "day". A
        // row must therefore never be an empty string.
        model.SetItem(uiRow, 0, new CGUIModelItem(CGUIValue(row.back() == '+'), true, false));
        model.SetItem(uiRow, 1,
                      new CGUIModelItem(CGUIValue(Qo_String(row.substr(0, row.size() - 1).c_str()),
                                                  CGUIValue::STRING),
                                        false, false));
    }
}

class ExportConfigurationSetComboBoxTest : public ControlTest
{
};

TEST_F(ExportConfigurationSetComboBoxTest, TheKindsComboBoxShowsTheExportedSetsWithTheStartSetSelected)
{
    // The start set is what the configuration has stored, the header what the box has to show;
    // they differ when the start set is not exported. Items are the expected names joined by
    // spaces.
    struct Case
    {
        const char* name;
        int kind;
        ObjectHandle_t comboID;
        std::vector<std::string> rows;
        const char* startSet;
        const char* items;
        const char* header;
    };
    // "dusk" is exported and gets selected. "big" is not, so the first exported name, "small",
    // takes its place, as "p" does for an empty start set. With nothing exported both items and
    // header are empty.
    const Case cases[] = {
        {"the start set is exported", qev::EXPORT_SET_IMAGES, 435, {"day+", "night-", "dusk+"}, "dusk", "day dusk",
         "dusk"},
        {"the start set is not exported", qev::EXPORT_SET_FONTS, 437, {"big-", "small+", "tiny+"}, "big",
         "small tiny", "small"},
        {"nothing exported", qev::EXPORT_SET_SOUNDS, 439, {"loud-"}, "loud", "", ""},
        {"languages", qev::EXPORT_SET_LANGUAGES, 443, {"en+", "de+"}, "de", "en de", "de"},
        {"properties", qev::EXPORT_SET_PROPERTIES, 445, {"p+"}, "", "p", "p"},
        {"general resources", qev::EXPORT_SET_GENERAL_RESOURCES, 441, {"g+"}, "g", "g", "g"},
        {"dialogs", qev::EXPORT_SET_DIALOGS, 447, {"Main+", "Menu+", "Gone-"}, "Gone", "Main Menu", "Main"},
    };
    for (const Case& c : cases)
    {
        ExportConfiguration config;
        SetComboBoxRows(config, c.kind, c.rows);
        const Qo_String startSet(c.startSet);
        // Each kind has a setter of its own; the dialogs, whose start set is the start dialog,
        // take the default branch.
        switch (c.kind)
        {
        case qev::EXPORT_SET_IMAGES: config.SetImageSet(startSet); break;
        case qev::EXPORT_SET_FONTS: config.SetFontSet(startSet); break;
        case qev::EXPORT_SET_SOUNDS: config.SetSoundSet(startSet); break;
        case qev::EXPORT_SET_LANGUAGES: config.SetLanguageSet(startSet); break;
        case qev::EXPORT_SET_PROPERTIES: config.SetPropertySet(startSet); break;
        case qev::EXPORT_SET_GENERAL_RESOURCES: config.SetGeneralResourceSet(startSet); break;
        default: config.SetStartDialog(startSet); break;
        }
        auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 300, 200, 0);
        auto* pBox = new CGUIComboBox(pDialog, 0, 0, 150, 20, 16, c.comboID);
        // Must be gone afterwards: filling replaces the items instead of adding to them.
        pBox->AddItem(Qo_String("stale"), true);
        // Invisible boxes are found too.
        pBox->SetInvisible(true);
        config.FillSetComboBox(pDialog, c.kind);
        EXPECT_EQ(ComboBoxItemTexts(*pBox), c.items) << c.name;
        EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), c.header) << c.name;
        // The box shows Main because Gone is not exported, but filling it must leave the stored
        // start dialog as Gone.
        if (c.kind == qev::EXPORT_SET_DIALOGS)
        {
            EXPECT_EQ(ToUtf8(config.GetStartDialog()), c.startSet) << c.name;
        }
        // Only the dialog is deleted by hand, the box being its child.
        delete pDialog;
    }
}

TEST_F(ExportConfigurationSetComboBoxTest, NoParentNoComboBoxOrAnUnknownKindChangesNothing)
{
    ExportConfiguration config;
    SetComboBoxRows(config, qev::EXPORT_SET_IMAGES, {"day+"});
    auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 300, 200, 0);
    // The images' combo box under the fonts' ID.
    auto* pBox = new CGUIComboBox(pDialog, 0, 0, 150, 20, 16, 437);
    // Still being there at the end shows that none of the four calls emptied the box.
    pBox->AddItem(Qo_String("kept"), true);
    config.FillSetComboBox(nullptr, qev::EXPORT_SET_IMAGES);
    // The images look for ID 435 and the dialog only has a box under 437, so no box is found.
    config.FillSetComboBox(pDialog, qev::EXPORT_SET_IMAGES);
    // -1 and the kind count are the nearest values outside the range on either side.
    config.FillSetComboBox(pDialog, -1);
    config.FillSetComboBox(pDialog, qev::EXPORT_SET_KIND_COUNT);
    EXPECT_EQ(ComboBoxItemTexts(*pBox), "kept");
}

} // namespace
