#ifndef CUSTOMEXTENSIONTESTSUPPORT_H
#define CUSTOMEXTENSIONTESTSUPPORT_H

// The fixture of the tests of the player's example extensions: the control
// fixture, with the custom-extension factory after the standard factory as
// the player's GUI root adds it, and loading of streamed parts through the
// factory manager.

#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouter.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "CustomExtensionFactory.h"
#include "PartStream.h"

#include <memory>
#include <string>

class CustomExtensionTest : public ControlTest
{
protected:
    CustomExtensionTest() { Factories()->AddFactory(CustomExtensionFactory::GetInstance(), false); }

    static CGUIFactoryManager* Factories() { return Registry()->GetFactoryManager(); }

    // The part's block as written with its class ID, read back through the
    // factory manager as a dialog file would be.
    static std::unique_ptr<CGUIObject> LoadControl(const std::string& text)
    {
        return std::unique_ptr<CGUIObject>(
            ReadXml(text, [](CGUIStreamReader&) { return Factories()->LoadDialogFromStream(); }));
    }
    static std::unique_ptr<CGUIBehaviourDecorator> LoadBehaviour(const std::string& text)
    {
        return std::unique_ptr<CGUIBehaviourDecorator>(
            ReadXml(text, [](CGUIStreamReader&) { return Factories()->LoadBehaviourFromStream(); }));
    }
    static std::unique_ptr<CGUILayouter> LoadLayouter(const std::string& text)
    {
        return std::unique_ptr<CGUILayouter>(
            ReadXml(text, [](CGUIStreamReader&) { return Factories()->LoadLayouterFromStream(); }));
    }
    static NSmartPtr::SharedPtr<CGUICommand> LoadCommand(const std::string& text)
    {
        return ReadXml(text, [](CGUIStreamReader&) { return Factories()->LoadCommandFromStream(); });
    }
    static std::unique_ptr<CGUIText> LoadText(const std::string& text)
    {
        return std::unique_ptr<CGUIText>(
            ReadXml(text, [](CGUIStreamReader&) { return Factories()->LoadTextFromStream(); }));
    }
};

#endif
