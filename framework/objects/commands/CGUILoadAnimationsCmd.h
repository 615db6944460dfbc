#ifndef CGUILOADANIMATIONSCMD_H
#define CGUILOADANIMATIONSCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

// Replaces (or adds to) the registered animations and chains with those of an
// animations file.
class CGUILoadAnimationsCmd : public CGUICommand
{
public:
    // Streaming constructor: no file, existing animations deleted.
    CGUILoadAnimationsCmd();
    ~CGUILoadAnimationsCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Every exception stays inside.
    void Do() override;

    const Qo_String& GetAnimationsFileName() const { return m_AnimationsFileName; }
    bool GetDeleteExistingAnimations() const { return m_bDeleteExistingAnimations; }

private:
    Qo_String m_AnimationsFileName;
    bool m_bDeleteExistingAnimations;
};

#endif // CGUILOADANIMATIONSCMD_H
