#ifndef SETTINGSDIALOGTESTSUPPORT_H
#define SETTINGSDIALOGTESTSUPPORT_H

// The editor large enough for the settings window, with the project "List"
// open, its boxes noted and the window opened as the menu entry opens it.
// Controls are found below the window they belong to.

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "DialogWindowTest.h"
#include "QEVTableView.h"
#include "ShowModalDialogCmd.h"

#include <string>
#include <vector>

class SettingsDialogTest : public DialogWindowTest
{
protected:
    static constexpr Qo_Int32 SETTINGS = 379;

    void SetUp() override
    {
        DialogWindowTest::SetUp();
        StartEditor(nullptr, 1280, 1024);
        NoteBoxes();
        m_Log.lines.clear();
    }

    // As the settings entry of the Extras menu and the tool bar open it.
    void OpenSettings()
    {
        qev::ShowModalDialogCmd(SETTINGS, 0, 4).Do();
        Run();
        ASSERT_TRUE(IsOpen(SETTINGS));
    }
    CGUICompositeObject& Window(Qo_Int32 window = SETTINGS) { return DialogWindowTest::Window(window); }
    CGUIObject* Object(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        return Window(window).GetObjectByID(id, false);
    }
    template <class T>
    T* As(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        return dynamic_cast<T*>(Object(id, window));
    }
    std::string Text(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        if (auto* pField = As<CGUIBaseInputField>(id, window))
            return ToUtf8(pField->GetText());
        if (auto* pCombo = As<CGUIComboBox>(id, window))
            return ToUtf8(pCombo->GetSelectionString());
        if (auto* pLabel = As<CGUIBaseTextField>(id, window))
            return pLabel->GetLabel() != nullptr ? ToUtf8(pLabel->GetLabel()->GetText()) : "";
        return "<missing>";
    }
    void Type(ObjectHandle_t id, const std::string& text, Qo_Int32 window = SETTINGS)
    {
        auto* pField = As<CGUIBaseInputField>(id, window);
        ASSERT_NE(pField, nullptr) << id;
        pField->SetText(Utf8Text(text));
    }
    bool Checked(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        auto* pBox = As<CGUIBaseCheckBox>(id, window);
        EXPECT_NE(pBox, nullptr) << id;
        return pBox != nullptr && pBox->IsSelected();
    }
    // The items of a combo box in list order.
    std::vector<std::string> Items(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        std::vector<std::string> items;
        auto* pCombo = As<CGUIComboBox>(id, window);
        if (pCombo == nullptr)
            return {"<missing>"};
        for (Qo_UInt32 i = 0; i < pCombo->GetNumberOfItems(); ++i)
        {
            CGUIText* pLabel = pCombo->GetItem(i)->GetLabel();
            items.push_back(pLabel != nullptr ? ToUtf8(pLabel->GetText()) : "");
        }
        return items;
    }
    void Choose(ObjectHandle_t id, const std::string& item, Qo_Int32 window = SETTINGS)
    {
        auto* pCombo = As<CGUIComboBox>(id, window);
        ASSERT_NE(pCombo, nullptr) << id;
        const int iIndex = pCombo->GetItemIndex(Utf8Text(item));
        ASSERT_GE(iIndex, 0) << item;
        pCombo->SetSelection(iIndex);
        Run();
    }
    // The table's cells row by row, columns joined by "|".
    std::vector<std::string> Rows(ObjectHandle_t id, Qo_Int32 window = SETTINGS)
    {
        std::vector<std::string> rows;
        auto* pTable = As<CGUITableView>(id, window);
        if (pTable == nullptr || pTable->GetModel() == nullptr)
            return {"<missing>"};
        const CGUITableModel& model = *pTable->GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        {
            std::string line;
            for (Qo_UInt32 column = 0; column < model.GetColumnCount(); ++column)
            {
                const CGUIModelItem* pItem = model.GetItemAt(model.GetIndex(row, column));
                line += (column > 0 ? "|" : "") + (pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "");
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Shows the page: the tab item's container shows it, and so on up to
    // the window.
    void ShowPage(ObjectHandle_t pageID)
    {
        for (CGUIObject* pPage = Object(pageID); pPage != nullptr; pPage = pPage->GetParent())
        {
            CGUICompositeObject* pArea = pPage->GetParent();
            auto* pTabs = pArea != nullptr ? dynamic_cast<CGUITabContainer*>(pArea->GetParent()) : nullptr;
            if (pTabs != nullptr && pTabs->GetClientArea() == pArea)
                pTabs->SetActiveTab(static_cast<int>(pArea->GetChildIndex(pPage)));
        }
        m_pGui->RunOnce();
    }
    // A click on the control of the window, then the queued commands.
    void Press(ObjectHandle_t id, Qo_Int32 window = SETTINGS, int iTurns = 3)
    {
        CGUIObject* pControl = Object(id, window);
        ASSERT_NE(pControl, nullptr) << id;
        ClickAt(*pControl, iTurns);
    }
    void Key(int iKey, Qo_Int32 window = SETTINGS) { KeyOn(window, iKey); }
    // Selects the table's row as a click on its first cell does.
    void SelectRow(ObjectHandle_t tableID, Qo_UInt32 uiRow, Qo_Int32 window = SETTINGS)
    {
        auto* pTable = As<CGUITableView>(tableID, window);
        ASSERT_NE(pTable, nullptr) << tableID;
        pTable->SelectViewIndex(CGUIViewIndex(0, uiRow), 0);
        Run();
    }

};

#endif
