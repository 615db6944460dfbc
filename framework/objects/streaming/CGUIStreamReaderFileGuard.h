#ifndef CGUISTREAMREADERFILEGUARD_H
#define CGUISTREAMREADERFILEGUARD_H

class CGUIStreamReader;
class Qo_File;

// Attaches a file to a reader and detaches it again however the reading
// ends, so that the reader never keeps a file that goes back to its owner.
class CGUIStreamReaderFileGuard
{
public:
    CGUIStreamReaderFileGuard(CGUIStreamReader* pReader, Qo_File* pFile);
    ~CGUIStreamReaderFileGuard();
    CGUIStreamReaderFileGuard(const CGUIStreamReaderFileGuard&) = delete;
    CGUIStreamReaderFileGuard& operator=(const CGUIStreamReaderFileGuard&) = delete;

private:
    CGUIStreamReader* m_pReader;
};

#endif // CGUISTREAMREADERFILEGUARD_H
