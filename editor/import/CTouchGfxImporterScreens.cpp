// The screens, custom containers, components, controls and interactions of
// a TouchGFX project.
#include "CTouchGfxImporter.h"

#include "CGUIEasing.h"
#include "StandardImageID.h"

void CTouchGfxImporter::ParseArray(const std::string& key, nlohmann::json array, CGUICompositeObject* pParent)
{
    (void)key;
    for (nlohmann::json& element : array)
    {
        if (element.is_object())
            ParseObject(element, pParent);
    }
}

void CTouchGfxImporter::ParseScreen(nlohmann::json object, CGUICompositeObject* pHolder)
{
    (void)object;
    (void)pHolder;
}

Qo_UInt32 CTouchGfxImporter::ParseColor(nlohmann::json object)
{
    (void)object;
    return 0;
}

void CTouchGfxImporter::ParseButtonStyle(nlohmann::json object)
{
    (void)object;
}

void CTouchGfxImporter::ParseComponent(nlohmann::json component, CGUICompositeObject* pParent)
{
    (void)component;
    (void)pParent;
}

CGUIObject* CTouchGfxImporter::CreateControl(nlohmann::json record)
{
    (void)record;
    return nullptr;
}

Qo_Int32 CTouchGfxImporter::ImportImage(const nlohmann::json& object, const std::string& key)
{
    (void)object;
    (void)key;
    return IMG_STDCTRL_PLACEHOLDER;
}

Qo_Int32 CTouchGfxImporter::ImportResource(const std::string& fileName)
{
    (void)fileName;
    return 0;
}

bool CTouchGfxImporter::GetBoolValue(const nlohmann::json& object, const std::string& key, bool bDefault)
{
    return object.contains(key) ? object.at(key).get<bool>() : bDefault;
}

Qo_Int32 CTouchGfxImporter::GetIntValue(const nlohmann::json& object, const std::string& key, Qo_Int32 iDefault)
{
    return object.contains(key) ? object.at(key).get<Qo_Int32>() : iDefault;
}

Qo_UInt32 CTouchGfxImporter::GetUnsignedValue(const nlohmann::json& object, const std::string& key,
                                              Qo_UInt32 uiDefault)
{
    return object.contains(key) ? object.at(key).get<Qo_UInt32>() : uiDefault;
}

void CTouchGfxImporter::GetStringValue(const nlohmann::json& object, const std::string& key,
                                       const std::string& defaultValue, std::string& result)
{
    result = object.contains(key) ? object.at(key).get<std::string>() : defaultValue;
}

void CTouchGfxImporter::ParseInteraction(nlohmann::json object, CGUICompositeObject* pParent)
{
    (void)object;
    (void)pParent;
}

void CTouchGfxImporter::CreateInteractions()
{
}

int CTouchGfxImporter::GetEasingType(const std::string& easing, const std::string& option) const
{
    // "Linear" has no in/out variants.
    if (easing == "Linear")
        return CGUIEasing::EASE_LINEAR;
    const auto found = m_EasingTable.find(easing + option);
    return found == m_EasingTable.end() ? CGUIEasing::EASE_NONE : found->second;
}
