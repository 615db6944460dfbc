#ifndef ANIMATIONEDITORTESTSUPPORT_H
#define ANIMATIONEDITORTESTSUPPORT_H

// Framework animations of objects and XML streams in memory for the tests
// of the animation editor's model (PartStream.h reads them).

#include "AnimationModifier.h"
#include "CGUIAnimationHandler.h"
#include "CGUIAnimationMove.h"
#include "CGUIStreamWriterXML.h"
#include "ControlTestSupport.h"
#include "MemFile.h"

#include <functional>
#include <memory>
#include <string>

// What write() writes through an XML writer.
inline std::string WrittenXml(const std::function<void()>& write)
{
    qev::MemFile file(Qo_String("animation.xml"));
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(&file);
    write();
    writer.SetStreamingFile(nullptr);
    return std::string(static_cast<const char*>(file.GetDataPtr()), file.GetFileSize());
}

class AnimationEditorTest : public ControlTest
{
protected:
    CGUIAnimationHandler& Handler() { return *Registry()->GetAnimationHandler(); }

    // An object of the root, 10 x 10 at 0/0.
    CGUIObject* Object(ObjectHandle_t objectID)
    {
        return new CGUIObject(Root(), 0.0f, 0.0f, 10.0f, 10.0f, objectID);
    }
    // A move of the object's x from 0 to the duration, linear, so that x
    // tells the milliseconds shown; y stays.
    static CGUIAnimationMove* MoveOf(ObjectHandle_t objectID, unsigned uiDuration, unsigned uiStepTime)
    {
        auto* pMove = new CGUIAnimationMove(nullptr, 1, 0, 0.0f, 0.0f, static_cast<float>(uiDuration), 0.0f,
                                            uiDuration, false, uiStepTime);
        pMove->SetAnimatedObjectID(objectID);
        return pMove;
    }
    // A modifier without parent bound to the animation with the span.
    static std::unique_ptr<qev::AnimationModifier> BoundTo(CGUIAnimation* pAnimation, unsigned uiStart,
                                                           unsigned uiFinish)
    {
        auto pModifier = std::make_unique<qev::AnimationModifier>(nullptr);
        pModifier->SetAnimationID(pAnimation->GetAnimationID());
        EXPECT_TRUE(pModifier->SetStartAndFinishTime(uiStart, uiFinish));
        return pModifier;
    }
};

#endif
