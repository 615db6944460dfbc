/*
 * Passes each title update on to one stored callback.
 */
#include "WindowTitle.h"

#include <utility>

namespace
{
qev::WindowTitle::Writer_t& TitleWriter()
{
    static qev::WindowTitle::Writer_t writer;
    return writer;
}
} // namespace

void qev::WindowTitle::Update()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (const Writer_t& writer = TitleWriter())
        writer();
}

void qev::WindowTitle::SetWriter(Writer_t writer)
{
    TitleWriter() = std::move(writer);
}
