#ifndef CGUIGENERALRESOURCEINTERPRETER_H
#define CGUIGENERALRESOURCEINTERPRETER_H

class Qo_File;

// Reads the content of a general resource. Code that needs a resource hands
// an interpreter to the general-resource manager instead of reading the
// bytes itself; the manager runs it over a read-only file of the bytes.
class CGUIGeneralResourceInterpreter
{
public:
    virtual ~CGUIGeneralResourceInterpreter();
    // The file is the manager's and lives only for this call.
    virtual void Interpret(Qo_File* pFile) = 0;
};

#endif
