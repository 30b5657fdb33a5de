// The document template: which document, child frame and view make one open document of a type, its
// strings (names, file filter and extension) and the documents it has open.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/object.h"

class CDocument;
class CFrameWnd;
class CMDIChildWnd;

class CDocTemplate {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    // The document string: the seven parts above, separated by '\n'. The menu and accelerators of
    // nIDResource are the ones the main frame shows while a document of this type is active.
    CDocTemplate(UINT nIDResource, const char* lpszDocString, const CRuntimeClass* pDocClass,
                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    virtual ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    UINT GetResourceID() const { return m_nIDResource; }
    // A new document (lpszPathName null) or the file; null when the document cannot be made or read.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
    // Another frame and view on the document.
    CMDIChildWnd* CreateNewFrame(CDocument* pDoc);
    const std::vector<CDocument*>& GetDocuments() const { return m_docs; }
    void RemoveDocument(CDocument* pDoc);
    // The file filter "name|*.ext||" of the open and save dialogs.
    CString GetFilter() const;

protected:
    // The document becomes one of this template's.
    void AttachDocument(CDocument* pDoc);
    const CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    // "Untitled1", "Untitled2"... or the template's own name for new documents.
    CString NextUntitledTitle();

private:
    UINT m_nIDResource;
    CString m_strDocStrings;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docs;
    int m_nUntitledCount = 0;
};

// The template of a program with any number of open documents, each in child frames of the main frame.
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
};
