#include "textlinefile.h"
#include <cstring>

namespace ornrepro {

bool CTextLineFile::Open(const CString& path, CFileException* error) {
    Close();
    // Others may read the study file while it is imported, but not write it.
    return m_file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeText, error);
}

void CTextLineFile::Close() {
    if (m_file.IsOpen()) m_file.Close();
    m_pos = m_end = 0;
    m_eof = false;
}

void CTextLineFile::SeekToBegin() {
    m_file.SeekToBegin();
    m_pos = m_end = 0;
    m_eof = false;
}

bool CTextLineFile::ReadString(CString& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (m_pos == m_end) {
            if (m_eof) return any;
            m_end = m_file.Read(m_buf.data(), UINT(m_buf.size()));
            m_pos = 0;
            if (m_end == 0) {
                m_eof = true;
                return any;
            }
        }
        any = true;
        const char* start = m_buf.data() + m_pos;
        const char* nl = static_cast<const char*>(std::memchr(start, '\n', m_end - m_pos));
        if (nl) {
            line.append(start, size_t(nl - start));
            m_pos += size_t(nl - start) + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.append(start, m_end - m_pos);
        m_pos = m_end;
    }
}

}  // namespace ornrepro
