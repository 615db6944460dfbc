#ifndef <*>HEADER_DEFINE<*>
#define <*>HEADER_DEFINE<*>

#include "CGUICommand.h"

// The class ID under which the project's dialogs name this command, and the
// version of its stream data.
constexpr Qo_Int32 <*>COMMAND_CLASS_ID_NAME<*> = <*>COMMAND_CLASS_GENERATED_ID<*>;
constexpr Qo_UInt32 <*>COMMAND_CLASS_VERSION_NAME<*> = <*>COMMAND_CLASS_VERSION<*>;

// A command of the project. It has no data of its own yet: give it members,
// stream them in ReadFromStream and WriteToStream (raising the version when
// the stream changes) and do its work in Do.
class <*>COMMAND_CLASS_NAME<*> : public CGUICommand
{
public:
    <*>COMMAND_CLASS_NAME<*>();
    ~<*>COMMAND_CLASS_NAME<*>() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void Do() override;
};

#endif
