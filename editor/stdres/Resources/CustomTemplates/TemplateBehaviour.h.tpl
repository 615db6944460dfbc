#ifndef <*>HEADER_DEFINE<*>
#define <*>HEADER_DEFINE<*>

#include "CGUIBehaviourDecorator.h"

// The class ID under which the project's dialogs name this behaviour, and the
// version of its stream data.
constexpr Qo_Int32 <*>BEHAVIOUR_CLASS_ID_NAME<*> = <*>BEHAVIOUR_CLASS_GENERATED_ID<*>;
constexpr Qo_UInt32 <*>BEHAVIOUR_CLASS_VERSION_NAME<*> = <*>BEHAVIOUR_CLASS_VERSION<*>;

// A behaviour of the project. It has no settings of its own yet and consumes
// no event: give it members, stream them in ReadFromStream and WriteToStream
// (raising the version when the stream changes) and override the events it
// handles.
class <*>BEHAVIOUR_CLASS_NAME<*> : public CGUIBehaviourDecorator
{
public:
    // Attached to no object.
    <*>BEHAVIOUR_CLASS_NAME<*>();
    ~<*>BEHAVIOUR_CLASS_NAME<*>() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // False: the click goes on to the object.
    bool DoClick(const float& fX, const float& fY) override;
};

#endif
