// The screens and custom containers of a TouchGFX project, their colours
// and the button styles of flex buttons.

#include "CTouchGfxImporter.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "EditedDialogList.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "TerminationRequestedException.h"
#include "Workspace.h"

#include <memory>

namespace
{

bool ContainsColor(const std::string& key)
{
    return key.find("Color") != std::string::npos;
}

} // namespace

void CTouchGfxImporter::ParseArray(const std::string& key, const nlohmann::json& array, CGUICompositeObject* pParent)
{
    for (const nlohmann::json& element : array)
    {
        if (!element.is_object())
            continue;
        if (key == "Screens" || key == "CustomContainerDefinitions")
        {
            float fX = 0.0f;
            float fY = 0.0f;
            float fWidth = static_cast<float>(m_uiScreenWidth);
            float fHeight = static_cast<float>(m_uiScreenHeight);
            if (key == "CustomContainerDefinitions")
            {
                fX = static_cast<float>(GetIntValue(element, "X", 0));
                fY = static_cast<float>(GetIntValue(element, "Y", 0));
                fWidth = static_cast<float>(GetIntValue(element, "Width", 0));
                fHeight = static_cast<float>(GetIntValue(element, "Height", 0));
            }
            // Many screens take long: the system's request to end the editor
            // stops the import before the next one.
            TerminationRequestedException::ThrowIfRequested();
            m_Screens.emplace_back();
            ParseScreen(element, new CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0));
        }
        else if (key == "Components")
        {
            // So do many components of one screen.
            TerminationRequestedException::ThrowIfRequested();
            ParseComponent(element, pParent);
        }
        else if (key == "Interactions")
            ParseInteraction(element, pParent);
        else if (key == "ButtonStyles")
            ParseButtonStyle(element);
        else
            ParseObject(element, pParent);
    }
}

void CTouchGfxImporter::ParseScreen(const nlohmann::json& object, CGUICompositeObject* pHolder)
{
    // The holder goes whatever happens: with its controls when the screen
    // cannot become a dialog or its reading fails.
    std::unique_ptr<CGUICompositeObject> pOwnedHolder(pHolder);
    const nlohmann::json values = CollectMembers(object, pHolder, true);

    Screen_t& screen = m_Screens.back();
    // Without a name the screen is "no name", as a container is; a name of
    // another kind raises the library's type error.
    const std::string name = StringValue(values, "Name", "no name");
    qev::Workspace& workspace = ImportWorkspace();
    const Qo_String dialogName = ToText(name);
    const Qo_Int32 dialogObjectID = workspace.GetObjectIDM()->GenerateObjectID(dialogName, true, true, true);

    // Listed, not shown: the finishing step shows the start dialog. Shown as each screen came, every
    // screen rebuilt the views around the canvas (the selection, the attribute window, the hierarchy),
    // once when it was added and once when the next one closed it.
    qev::EditedDialogList* pDialogs = qev::EditedDialogList::Find();
    CGUIObject* pDialog = nullptr;
    if (pDialogs->AddDialog(dialogName, pHolder->GetWidth(), pHolder->GetHeight(), dialogObjectID, nullptr, false))
        pDialog = workspace.GetDialogManager()->GetDialog(dialogName);
    if (pDialog == nullptr || !pDialog->IsComposite())
    {
        // The dialog list has said why. The controls have nowhere to go and
        // leave with the holder; the interactions would name them.
        ForgetComponents(pHolder);
        return;
    }
    auto* pDialogComposite = static_cast<CGUICompositeObject*>(pDialog);
    while (pHolder->GetChildCount() > 0)
        pHolder->GetChild(0)->SetParent(pDialogComposite);
    workspace.FlushDialogsToMemFiles();
    // The preview made when the dialog was added shows it empty; the
    // instances of a custom container show this one.
    workspace.GetDialogManager()->UpdateDialogPreview(dialogName);
    m_ContainerSizes[name] = {pHolder->GetWidth(), pHolder->GetHeight()};

    screen.name = name;
    screen.dialogObjectID = dialogObjectID;
    CreateInteractions();
}

Qo_UInt32 CTouchGfxImporter::ParseColor(const nlohmann::json& object)
{
    Qo_UInt32 uiColor = 0;
    for (const auto& [key, value] : object.items())
    {
        // Every member must be a number, the ones of no channel as well.
        const Qo_UInt32 uiValue = ToInteger<Qo_UInt32>(value);
        if (key == "Red")
            uiColor |= uiValue << 16;
        else if (key == "Green")
            uiColor |= uiValue << 8;
        else if (key == "Blue")
            uiColor |= uiValue;
    }
    return uiColor;
}

void CTouchGfxImporter::ParseButtonStyle(const nlohmann::json& object)
{
    // A style keeps no colours.
    m_ButtonStyles.push_back(CollectMembers(object, nullptr, false));
}

nlohmann::json CTouchGfxImporter::CollectMembers(const nlohmann::json& object, CGUICompositeObject* pParent,
                                                 bool bColors)
{
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : object.items())
    {
        if (value.is_object())
        {
            if (!ContainsColor(key))
            {
                ParseObject(value, pParent);
                // A text area's wildcards name their initial texts.
                if (bColors && key.rfind("Wildcard", 0) == 0)
                    values[key] = value;
            }
            else if (bColors)
                values[key] = ParseColor(value);
        }
        else if (value.is_array())
        {
            ParseArray(key, value, pParent);
            // A shape's corners.
            if (bColors && key == "Points")
                values[key] = value;
        }
        else
            values[key] = value;
    }
    return values;
}

CTouchGfxImporter::Screen_t* CTouchGfxImporter::CurrentScreen()
{
    return m_Screens.empty() ? nullptr : &m_Screens.back();
}

void CTouchGfxImporter::ForgetComponents(const CGUIObject* pRoot)
{
    Screen_t* pScreen = CurrentScreen();
    if (pScreen == nullptr)
        return;
    for (auto entry = pScreen->components.begin(); entry != pScreen->components.end();)
    {
        bool bInside = false;
        for (const CGUIObject* pObject = entry->second; pObject != nullptr && !bInside; pObject = pObject->GetParent())
            bInside = pObject == pRoot;
        entry = bInside ? pScreen->components.erase(entry) : std::next(entry);
    }
}
