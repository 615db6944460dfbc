#ifndef CGUISWITCHRESOURCESETSCMD_H
#define CGUISWITCHRESOURCESETSCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

// Switches one kind of resources to another resource set: the image, font,
// sound or general-resource list, the language or the global properties.
class CGUISwitchResourceSetsCmd : public CGUICommand
{
public:
    enum ResourceType_t
    {
        RESOURCE_IMAGES = 0,
        RESOURCE_FONTS = 1,
        RESOURCE_SOUNDS = 2,
        RESOURCE_LANGUAGE = 3,
        RESOURCE_PROPERTIES = 4,
        RESOURCE_GENERAL = 5
    };

    CGUISwitchResourceSetsCmd();
    ~CGUISwitchResourceSetsCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // A failure is logged and stays inside.
    void Do() override;

    int GetResourceType() const { return m_iResourceType; }
    const Qo_String& GetResourceSetName() const { return m_ResourceSetName; }

private:
    int m_iResourceType;
    Qo_String m_ResourceSetName;
};

#endif // CGUISWITCHRESOURCESETSCMD_H
