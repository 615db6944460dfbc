#ifndef EDITORWINDOWTEST_H
#define EDITORWINDOWTEST_H

// The editor with a new project, for the tests of its own windows: texts
// "T<n>" of a numbered language file, the windows driven through the event
// handler.

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "EditorWindowDriver.h"
#include "NewProjectEditorTest.h"
#include "TabFocusingBHVR.h"

#include <memory>
#include <string>
#include <vector>

class EditorWindowTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        LoadNumberedTexts();
        m_pDriver = std::make_unique<EditorWindowDriver>(*m_pGui);
    }
    void TearDown() override
    {
        m_pDriver.reset();
        NewProjectEditorTest::TearDown();
    }

    EditorWindowDriver& Driver() { return *m_pDriver; }
    // The label of a text field or a button.
    static std::string Label(const CGUIObject* pObject)
    {
        if (auto* pField = dynamic_cast<const CGUIBaseTextField*>(pObject))
            return ToUtf8(pField->GetLabel()->GetText());
        if (auto* pButton = dynamic_cast<const CGUIBaseButton*>(pObject))
            return ToUtf8(pButton->GetLabel()->GetText());
        return "<no label>";
    }
    // The keys of the composite that holds the control: its tab order, and
    // its cancel object in cancelID.
    static std::vector<ObjectHandle_t> TabOrderAround(const CGUIObject* pControl, ObjectHandle_t& cancelID)
    {
        std::vector<ObjectHandle_t> order;
        auto* pKeys = pControl != nullptr && pControl->GetParent() != nullptr
                          ? dynamic_cast<qev::TabFocusingBHVR*>(pControl->GetParent()->GetBehaviour())
                          : nullptr;
        if (pKeys == nullptr)
            return order;
        cancelID = pKeys->GetCancelObjectID();
        for (auto* pNode = pKeys->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            order.push_back(pNode->m_Element);
        return order;
    }

    std::unique_ptr<EditorWindowDriver> m_pDriver;
};

#endif
