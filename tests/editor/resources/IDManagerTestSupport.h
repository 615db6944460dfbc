#ifndef IDMANAGERTESTSUPPORT_H
#define IDMANAGERTESTSUPPORT_H

#include "IDManagerObserver.h"

#include <string>
#include <utility>
#include <vector>

// Writes what it hears, with its own name, into a journal that several
// observers may share, so that the order of the calls shows.
class RecordingIDObserver : public qev::IDManagerObserver
{
public:
    struct Heard_t
    {
        std::string observer;
        qev::IDManagerKind_t kind;
        qev::IDManagerChange_t change;
        bool operator==(const Heard_t& other) const
        {
            return observer == other.observer && kind == other.kind && change == other.change;
        }
    };

    RecordingIDObserver(std::string name, std::vector<Heard_t>& journal) : m_Name(std::move(name)), m_Journal(journal)
    {
    }

    void OnIDManagerChanged(qev::IDManagerKind_t kind, qev::IDManagerChange_t change) override
    {
        m_Journal.push_back(Heard_t{m_Name, kind, change});
    }

private:
    std::string m_Name;
    std::vector<Heard_t>& m_Journal;
};

#endif
