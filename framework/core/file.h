// Files of the framework: a binary file over a descriptor, a memory file, and their exceptions.
#pragma once
#include <span>
#include <string>
#include <vector>
#include "cstring.h"

class CException {
public:
    virtual ~CException() = default;
    // The user's message for this failure.
    virtual CString GetErrorMessage() const = 0;
    // What a report shows: the message, and what else the failure knows.
    virtual CString GetReportMessage() const { return GetErrorMessage(); }
};

class CFileException : public CException {
public:
    enum Cause {
        none = 0, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };
    explicit CFileException(int cause = none, int osError = 0, const CString& fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    static int OsErrorToCause(int err);
    // The string-table number of the system's text for a cause.
    static UINT MessageId(int cause);
    CString GetErrorMessage() const override;
    // The message, then the file and the system's reason on the next line.
    CString GetReportMessage() const override;

    int m_cause;
    int m_lOsError;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
        shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030, shareDenyNone = 0x0040,
        modeNoInherit = 0x0080, modeCreate = 0x1000, modeNoTruncate = 0x2000,
        typeText = 0x4000, typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const char* path, UINT flags);  // throws CFileException
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False with the cause in *error on failure.
    virtual bool Open(const char* path, UINT flags, CFileException* error = nullptr);
    virtual UINT Read(void* buf, UINT count);
    // The bytes from the position to the end, the position moved past them, when the file holds them in
    // memory that stays put until it is next written: an archive then reads them where they are. Empty
    // for a file on disk, which is read.
    virtual std::span<const BYTE> ReadInPlace() { return {}; }
    virtual void Write(const void* buf, UINT count);
    // Room for count bytes at the position, the position moved past it, when the file holds its bytes in
    // memory: an archive then writes them there and not into a buffer of its own. The room's bytes are
    // the file's, zero until written; UnwriteInPlace gives back its unwritten end. Empty for a file on disk.
    virtual std::span<BYTE> WriteInPlace(std::size_t) { return {}; }
    // Gives back the last count bytes of the room WriteInPlace gave last, unwritten: the position moves back
    // over them, and the file is as long as before where the room had made it longer.
    virtual void UnwriteInPlace(std::size_t count);
    virtual std::uint64_t Seek(std::int64_t offset, UINT from);
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void SetLength(std::uint64_t length);
    virtual void Flush();
    virtual void Close();
    virtual bool IsOpen() const { return m_fd >= 0; }
    const CString& GetFilePath() const { return m_path; }

    static void Remove(const char* path);                     // throws CFileException
    static void Rename(const char* from, const char* to);     // throws CFileException

protected:
    int m_fd = -1;
    CString m_path;
};

class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}
    bool Open(const char*, UINT, CFileException* = nullptr) override { return true; }
    UINT Read(void* buf, UINT count) override;
    std::span<const BYTE> ReadInPlace() override;
    void Write(const void* buf, UINT count) override;
    std::span<BYTE> WriteInPlace(std::size_t count) override;
    void UnwriteInPlace(std::size_t count) override;
    std::uint64_t Seek(std::int64_t offset, UINT from) override;
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_data.size(); }
    void SetLength(std::uint64_t length) override;
    void Flush() override {}
    void Close() override {}
    bool IsOpen() const override { return true; }
    const std::vector<BYTE>& Data() const { return m_data; }
    std::vector<BYTE> Detach();

private:
    std::vector<BYTE> m_data;
    std::size_t m_pos = 0;
    // The length before the last room was given.
    std::size_t m_lengthBeforeRoom = 0;
};

// The system's reason for an error number met on the path, in a few words ("permission denied").
CString FileErrorReason(int osError, const CString& path);

// Reads a whole file; throws CFileException.
std::vector<BYTE> ReadWholeFile(const char* path);
// Replaces a file's contents so that a crash leaves either the old or the new file whole.
void WriteFileAtomically(const char* path, const void* data, std::size_t size);  // throws CFileException
