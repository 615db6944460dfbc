// The interactions of a TouchGFX screen. So far they are read and not built.

#include "CTouchGfxImporter.h"

#include "CGUIEasing.h"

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
    // "Linear" has no in and out forms.
    if (easing == "Linear")
        return CGUIEasing::EASE_LINEAR;
    const auto found = m_EasingTable.find(easing + option);
    return found == m_EasingTable.end() ? CGUIEasing::EASE_NONE : found->second;
}
