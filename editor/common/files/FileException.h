#ifndef FILEEXCEPTION_H
#define FILEEXCEPTION_H

#include "CGUIException.h"
#include "Qo_String.h"

// A file error of the editor: the file it concerns and what went wrong. Its
// description is the message, ": " and the file name, for example
// "File not found: /a.xml".
class FileException : public CGUIException
{
public:
    FileException(const Qo_String& fileName, const Qo_String& message);
    FileException(const FileException&) = default;
    FileException& operator=(const FileException&) = default;
    ~FileException() override;

    Qo_String GetDescription() const override;

    const Qo_String& GetFileName() const { return m_FileName; }

private:
    Qo_String m_FileName;
    Qo_String m_Message;
};

#endif
