// A text file read one line at a time, as the import reads the gauge-study files.
#pragma once
#include <vector>
#include "framework/core/file.h"

namespace ornrepro {

class CTextLineFile {
public:
    // False with the cause in *error when the file cannot be opened.
    bool Open(const CString& path, CFileException* error = nullptr);
    void Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    const CString& GetFilePath() const { return m_file.GetFilePath(); }
    void SeekToBegin();
    // The next line without its line end; false at the end of the file. Throws CFileException.
    bool ReadString(CString& line);

private:
    CFile m_file;
    std::vector<char> m_buf = std::vector<char>(65536);
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_eof = false;
};

}  // namespace ornrepro
