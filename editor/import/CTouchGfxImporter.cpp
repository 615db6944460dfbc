#include "CTouchGfxImporter.h"

#include "CGUIEasing.h"
#include "CGUIServices.h"

CTouchGfxImporter::CTouchGfxImporter()
    : m_EasingTable{
          {"SineIn", CGUIEasing::EASE_IN_SINE},           {"SineOut", CGUIEasing::EASE_OUT_SINE},
          {"SineInOut", CGUIEasing::EASE_IN_OUT_SINE},    {"QuadIn", CGUIEasing::EASE_IN_QUAD},
          {"QuadOut", CGUIEasing::EASE_OUT_QUAD},         {"QuadInOut", CGUIEasing::EASE_IN_OUT_QUAD},
          {"CubicIn", CGUIEasing::EASE_IN_CUBIC},         {"CubicOut", CGUIEasing::EASE_OUT_CUBIC},
          {"CubicInOut", CGUIEasing::EASE_IN_OUT_CUBIC},  {"QuartIn", CGUIEasing::EASE_IN_QUART},
          {"QuartOut", CGUIEasing::EASE_OUT_QUART},       {"QuartInOut", CGUIEasing::EASE_IN_OUT_QUART},
          {"ExpoIn", CGUIEasing::EASE_IN_EXPO},           {"ExpoOut", CGUIEasing::EASE_OUT_EXPO},
          {"ExpoInOut", CGUIEasing::EASE_IN_OUT_EXPO},    {"QuintIn", CGUIEasing::EASE_IN_QUINT},
          {"QuintOut", CGUIEasing::EASE_OUT_QUINT},       {"QuintInOut", CGUIEasing::EASE_IN_OUT_QUINT},
          {"CircIn", CGUIEasing::EASE_IN_CIRC},           {"CircOut", CGUIEasing::EASE_OUT_CIRC},
          {"CircInOut", CGUIEasing::EASE_IN_OUT_CIRC},    {"ElasticIn", CGUIEasing::EASE_IN_ELASTIC},
          {"ElasticOut", CGUIEasing::EASE_OUT_ELASTIC},   {"ElasticInOut", CGUIEasing::EASE_IN_OUT_ELASTIC},
          {"BackIn", CGUIEasing::EASE_IN_BACK},           {"BackOut", CGUIEasing::EASE_OUT_BACK},
          {"BackInOut", CGUIEasing::EASE_IN_OUT_BACK},    {"BounceIn", CGUIEasing::EASE_IN_BOUNCE},
          {"BounceOut", CGUIEasing::EASE_OUT_BOUNCE},     {"BounceInOut", CGUIEasing::EASE_IN_OUT_BOUNCE}}
{
}

CTouchGfxImporter::~CTouchGfxImporter() = default;

void CTouchGfxImporter::Import(const std::string& projectFilePath)
{
    LogError(Qo_String("CTouchGfxImporter::Import: TouchGFX projects cannot be imported yet; '") +
             Qo_String(projectFilePath.c_str(), 0, Qo_String::ENCODING_UTF8) + "' is left alone.\n");
}

void CTouchGfxImporter::ParseObject(nlohmann::json object, CGUICompositeObject* pParent)
{
    (void)object;
    (void)pParent;
}

void CTouchGfxImporter::ParseTextNode(const tinyxml2::XMLNode* pNode)
{
    (void)pNode;
}

bool CTouchGfxImporter::GetStringAttribute(const tinyxml2::XMLNode* pNode, const char* pName, std::string& value)
{
    (void)pNode;
    (void)pName;
    (void)value;
    return false;
}

bool CTouchGfxImporter::GetIntAttribute(const tinyxml2::XMLNode* pNode, const char* pName, Qo_Int32& value)
{
    (void)pNode;
    (void)pName;
    (void)value;
    return false;
}

Qo_UInt32 CTouchGfxImporter::ImportFont(const std::string& fontFileName, Qo_Int32 size,
                                        const std::string& typographyId)
{
    (void)fontFileName;
    (void)size;
    (void)typographyId;
    return 0;
}

void CTouchGfxImporter::ImportTexts()
{
}

Qo_UInt32 CTouchGfxImporter::ImportTranslation(const std::string& language, const Qo_String& text,
                                               const std::string& textId, Qo_UInt32 textID)
{
    (void)language;
    (void)text;
    (void)textId;
    return textID;
}

void CTouchGfxImporter::AddLanguage(const std::string& language)
{
    (void)language;
}

void CTouchGfxImporter::ReadApplication(const nlohmann::json& application)
{
    (void)application;
}

void CTouchGfxImporter::FinishProject()
{
}
