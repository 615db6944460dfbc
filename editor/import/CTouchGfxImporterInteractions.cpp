// The interactions of a TouchGFX screen: each becomes a framework command,
// run by a button, by a slider's behaviour or behind the command of the
// interaction it waits for.

#include "CTouchGfxImporter.h"

#include "BehaviourType_t.h"
#include "CGUIBaseButton.h"
#include "CGUICallAPICmd.h"
#include "CGUICommand.h"
#include "CGUIDelayCmd.h"
#include "CGUIEasing.h"
#include "CGUIObject.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUITransitionCmd.h"
#include "NSmartPtrSharedPtr.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

#include <memory>
#include <vector>

// What the builder made that nothing may hold: commands attached to nothing
// (later interactions of the screen may still wait for them) and slider
// behaviours of components that do not exist. The commands that are attached
// are held here as well; their holders keep them after the import.
struct CTouchGfxImporter::Unattached_t
{
    std::vector<NSmartPtr::SharedPtr<CGUICommand>> commands;
    std::vector<std::unique_ptr<CGUISingleCmdBehaviour>> behaviours;
};

void CTouchGfxImporter::UnattachedRelease::operator()(Unattached_t* pUnattached) const
{
    delete pUnattached;
}

namespace
{

// How the built command is attached.
enum class Attachment_t
{
    NONE,
    BUTTON,
    SLIDER,
    COMPLETED,
    ENTERED
};

// The designer's triggers and actions that have no counterpart among the
// framework's events and commands, with the reason; they are skipped.
const char* WhyNotImported(const std::string& type)
{
    static const std::pair<const char*, const char*> reasons[] = {
        {"TriggerRadioButtonDeselected", "a radio button runs no command when another one takes the selection"},
        {"TriggerAnimationEnded", "an animated image runs no command at its last frame"},
        {"ActionSetText", "no command changes the text a text field shows"},
        {"ActionSetWildcard", "no command changes the text a text field shows"},
        {"ActionResetTimer", "the designer's timers are not imported"},
        {"TriggerCustom", "it is run by code of the application"},
    };
    for (const auto& [pType, pReason] : reasons)
    {
        if (type == pType)
            return pReason;
    }
    return nullptr;
}

void LogSkipped(const char* pKind, const std::string& type)
{
    const Qo_String typeText = CTouchGfxImporter::ToText(type);
    if (const char* pReason = WhyNotImported(type))
        CTouchGfxImporter::LogImportError(Qo_String("TouchGfxImporter: interaction ") + pKind + " '" + typeText +
                                          "' is not imported: " + pReason + "\n");
    else
        CTouchGfxImporter::LogImportError(Qo_String("TouchGfxImporter: unknown interaction ") + pKind + " '" +
                                          typeText + "'\n");
}

int TransitionTypeOf(const std::string& direction)
{
    if (direction == "North")
        return CGUITransitionCmd::PUSH_FROM_TOP;
    if (direction == "South")
        return CGUITransitionCmd::PUSH_FROM_BOTTOM;
    if (direction == "East")
        return CGUITransitionCmd::PUSH_FROM_RIGHT;
    if (direction == "West")
        return CGUITransitionCmd::PUSH_FROM_LEFT;
    return CGUITransitionCmd::BLEND_ONLY;
}


} // namespace

void CTouchGfxImporter::ParseInteraction(const nlohmann::json& object, CGUICompositeObject* pParent)
{
    // Outside every screen there is nothing to run it.
    if (CurrentScreen() == nullptr)
        return;
    // By index: arrays inside the interaction may add screens and
    // interactions, moving the records.
    const size_t screenIndex = m_Screens.size() - 1;
    const size_t interactionIndex = m_Screens[screenIndex].interactions.size();
    m_Screens[screenIndex].interactions.emplace_back();
    const auto record = [&]() -> Interaction_t& { return m_Screens[screenIndex].interactions[interactionIndex]; };

    for (const auto& [key, value] : object.items())
    {
        if (value.is_object())
        {
            if (key == "Trigger" || key == "Action")
            {
                nlohmann::json& target = key == "Trigger" ? record().trigger : record().action;
                for (const auto& [memberKey, memberValue] : value.items())
                    target[memberKey] = memberValue;
            }
        }
        else if (value.is_array())
            ParseArray(key, value, pParent);
        else if (key == "InteractionName")
            record().name = value.get<std::string>();
        else if (key == "HasCompletedTrigger")
            record().bCompletedTrigger = value.get<bool>();
    }
}

int CTouchGfxImporter::GetEasingType(const std::string& easing, const std::string& option) const
{
    // "Linear" has no in and out forms.
    if (easing == "Linear")
        return CGUIEasing::EASE_LINEAR;
    const auto found = m_EasingTable.find(easing + option);
    return found == m_EasingTable.end() ? CGUIEasing::EASE_NONE : found->second;
}

void CTouchGfxImporter::CreateInteractions()
{
    Screen_t* pScreen = CurrentScreen();
    if (pScreen == nullptr)
        return;
    if (m_pUnattached == nullptr)
        m_pUnattached.reset(new Unattached_t);

    const auto component = [pScreen](const std::string& name) -> CGUIObject* {
        const auto found = pScreen->components.find(name);
        return found == pScreen->components.end() ? nullptr : found->second;
    };
    const auto waitable = [pScreen](const std::string& name) {
        for (const Interaction_t& other : pScreen->interactions)
        {
            if (other.name == name && !other.bSkipped)
                return true;
        }
        return false;
    };
    // The screen's dialog runs what waits for its entry when it is made.
    CGUICommand* pEnteredCommand = nullptr;

    bool bDeferred = true;
    bool bProgress = true;
    // A pass that only defers again, entering no command and skipping nothing
    // new, would be followed by the same pass for ever: a cycle, or an
    // interaction waiting for one that never gets a command.
    while (bDeferred && bProgress)
    {
        bDeferred = false;
        bProgress = false;
        for (Interaction_t& interaction : pScreen->interactions)
        {
            if (pScreen->commands.count(interaction.name) != 0)
                continue;

            // Without a type a trigger is none the builder knows.
            const std::string triggerType = StringValue(interaction.trigger, "Type");
            const std::string triggerComponent = StringValue(interaction.trigger, "TriggerComponent");
            Attachment_t attachment = Attachment_t::NONE;
            CGUIBaseButton* pButton = nullptr;
            CGUISingleCmdBehaviour* pBehaviour = nullptr;
            CGUICommand* pAwaited = nullptr;
            // A radio button stands in no group, and only a group selects a
            // radio button on its click and tells of the change: its
            // selection is its click.
            if (triggerType == "TriggerClicked" || triggerType == "TriggerRadioButtonSelected")
            {
                pButton = dynamic_cast<CGUIBaseButton*>(component(triggerComponent));
                if (pButton != nullptr)
                    attachment = Attachment_t::BUTTON;
            }
            else if (triggerType == "TriggerSliderValueConfirmed" || triggerType == "TriggerSliderValueChanged")
            {
                auto pNew = std::make_unique<CGUISingleCmdBehaviour>();
                pBehaviour = pNew.get();
                if (CGUIObject* pSlider = component(triggerComponent))
                    pSlider->SetBehaviour(pNew.release());
                else
                    m_pUnattached->behaviours.push_back(std::move(pNew));
                attachment = Attachment_t::SLIDER;
            }
            else if (triggerType == "TriggerInteractionCompleted")
            {
                std::string awaited;
                GetStringValue(interaction.trigger, "InteractionToTriggerOn", std::string(), awaited);
                const auto built = pScreen->commands.find(awaited);
                if (built != pScreen->commands.end())
                {
                    pAwaited = built->second;
                    attachment = Attachment_t::COMPLETED;
                }
                else if (waitable(awaited) || bDeferred)
                {
                    bDeferred = true;
                    continue;
                }
            }
            else if (triggerType == "TriggerScreenEntered")
                attachment = Attachment_t::ENTERED;
            else
            {
                LogSkipped("trigger", triggerType);
                bProgress = bProgress || !interaction.bSkipped;
                interaction.bSkipped = true;
                continue;
            }

            bool bSkip = false;
            NSmartPtr::SharedPtr<CGUICommand> pCommand = BuildCommand(interaction.action, bSkip);
            if (bSkip)
            {
                bProgress = bProgress || !interaction.bSkipped;
                interaction.bSkipped = true;
            }
            if (pCommand.IsNull())
                continue;

            bProgress = true;
            pScreen->commands[interaction.name] = pCommand.Get();
            m_pUnattached->commands.push_back(pCommand);
            switch (attachment)
            {
            case Attachment_t::BUTTON:
                if (CGUICommand* pFirst = pButton->GetCommand())
                    pFirst->AddAdditionalCmd(pCommand, false);
                else
                    pButton->SetCommand(pCommand);
                break;
            case Attachment_t::SLIDER:
                pBehaviour->SetCommand(pCommand, BT_DRAGEND);
                break;
            case Attachment_t::COMPLETED:
                pAwaited->AddAdditionalCmd(pCommand, false);
                break;
            case Attachment_t::ENTERED:
                if (pEnteredCommand != nullptr)
                    pEnteredCommand->AddAdditionalCmd(pCommand, false);
                else if (CGUIObject* pDialog = ScreenDialog())
                {
                    auto pNew = std::make_unique<CGUISingleCmdBehaviour>();
                    pNew->SetCommand(pCommand, BT_ONCREATE);
                    pDialog->SetBehaviour(pNew.release());
                    pEnteredCommand = pCommand.Get();
                }
                break;
            case Attachment_t::NONE:
                break;
            }
        }
    }
    // What never got a command is lost: the skipped ones, and those that
    // wait for one that never runs (it does nothing, or they wait for each
    // other).
    for (Interaction_t& interaction : pScreen->interactions)
    {
        if (pScreen->commands.count(interaction.name) != 0)
            continue;
        if (!interaction.bSkipped)
        {
            if (StringValue(interaction.action, "Type") == "ActionNone")
                continue;
            interaction.bSkipped = true;
            LogImportError(Qo_String("TouchGfxImporter: interaction '") + ToText(interaction.name) + "' waits for '" +
                           ToText(StringValue(interaction.trigger, "InteractionToTriggerOn")) +
                           "', which never runs: it is not imported\n");
        }
        ++m_Losses.skippedInteractions;
    }
}

NSmartPtr::SharedPtr<CGUICommand> CTouchGfxImporter::BuildCommand(const nlohmann::json& action, bool& bSkip)
{
    using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;
    Screen_t& screen = m_Screens.back();
    // Without a type an action is none the builder knows.
    const std::string actionType = StringValue(action, "Type");
    // The object a move, fade, hide or show acts on; without it the command
    // could only act on nothing.
    const auto target = [&](ObjectHandle_t& objectID) {
        const std::string name = StringValue(action, "ActionComponent");
        const auto found = screen.components.find(name);
        if (found == screen.components.end() || found->second == nullptr)
        {
            LogImportError(Qo_String("TouchGfxImporter: unknown interaction component '") + ToText(name) + "'\n");
            bSkip = true;
            return false;
        }
        objectID = found->second->GetObjectID();
        return true;
    };

    ObjectHandle_t objectID = 0;
    if (actionType == "ActionMove" || actionType == "ActionFade")
    {
        // The designer leaves out every member at its default: the linear
        // easing in its "In" form, the place 0, full alpha, no duration.
        std::string option;
        std::string easing;
        GetStringValue(action, "EasingOption", "In", option);
        GetStringValue(action, "Easing", "Linear", easing);
        const int iEasing = GetEasingType(easing, option);
        float fX = 0.0f;
        float fY = 0.0f;
        Qo_UByte ubAlpha = 0;
        const bool bMove = actionType == "ActionMove";
        if (bMove)
        {
            fX = static_cast<float>(GetIntValue(action, "X", 0));
            fY = static_cast<float>(GetIntValue(action, "Y", 0));
        }
        else
            ubAlpha = static_cast<Qo_UByte>(GetIntValue(action, "Alpha", 255) & 0xFF);
        const Qo_UInt32 uiDuration = GetUnsignedValue(action, "Duration", 0);
        if (!target(objectID))
            return CommandPtr();
        const bool bAnimate = uiDuration != 0;
        if (bMove)
            return CommandPtr(new CGUISetObjectVisualsCmd(objectID, true, fX, fY, bAnimate, uiDuration, iEasing, false,
                                                          0.0f, 0.0f, false, 0, 0, false, 0, false, 0, 0));
        return CommandPtr(new CGUISetObjectVisualsCmd(objectID, false, 0.0f, 0.0f, false, 0, 0, false, 0.0f, 0.0f,
                                                      false, 0, 0, true, ubAlpha, bAnimate, uiDuration, iEasing));
    }
    if (actionType == "ActionGotoScreen")
    {
        std::string destination;
        std::string direction;
        GetStringValue(action, "ActionComponent", std::string(), destination);
        GetStringValue(action, "ScreenTransitionDirection", std::string(), direction);
        return CommandPtr(
            new CGUITransitionCmd(TransitionTypeOf(direction), screen.dialogObjectID, ToText(destination), 200));
    }
    if (actionType == "ActionHide" || actionType == "ActionShow")
    {
        if (!target(objectID))
            return CommandPtr();
        return CommandPtr(new CGUISetObjectStateCmd(objectID, false, false, actionType == "ActionHide", false, false));
    }
    if (actionType == "ActionDelay")
        return CommandPtr(new CGUIDelayCmd(GetUnsignedValue(action, "Duration", 0)));
    if (actionType == "ActionCustom")
        return CommandPtr(new CGUICallAPICmd(ToText(StringValue(action, "FunctionName")), Qo_String()));
    if (actionType == "ActionExecuteCode")
    {
        std::string code;
        GetStringValue(action, "Code", std::string(), code);
        return CommandPtr(new CGUICallAPICmd(ToText(code), Qo_String()));
    }
    if (actionType != "ActionNone")
    {
        LogSkipped("action", actionType);
        bSkip = true;
    }
    return CommandPtr();
}

CGUIObject* CTouchGfxImporter::ScreenDialog() const
{
    // The screen's dialog is listed, not shown, while the import runs.
    if (m_Screens.empty() || m_Screens.back().name.empty())
        return nullptr;
    CGUIObject* pDialog = ImportWorkspace().GetDialogManager()->GetDialog(ToText(m_Screens.back().name));
    return pDialog != nullptr && pDialog->GetObjectID() == m_Screens.back().dialogObjectID ? pDialog : nullptr;
}
