// OrnRepro's database dialogs as the user reaches them: the fixture databases of the tree copied into the
// test's home, the dialogs answered by type, and their trees and lists read as they show.
#pragma once
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <typeindex>
#include "reprotestapp.h"

namespace ornrepro::test {

// Answers each modal request by the class of its dialog (message boxes under the key MessageBox); an
// unexpected one fails the test. Message box texts are kept.
class DialogAnswers {
public:
    using Answer = std::function<INT_PTR(CModalRequest&)>;
    DialogAnswers()
        : m_scope([this](CModalRequest& r) -> INT_PTR {
              if (r.kind == ModalKind::MessageBox) {
                  boxes.push_back(r.text);
                  return m_box ? m_box(r) : r.defaultResult;
              }
              for (auto& [match, answer] : m_answers)
                  if (match(r.window)) return answer(r);
              ADD_FAILURE() << "unexpected " << r.Describe();
              return IDCANCEL;
          }) {}
    template <class Dlg>
    void On(std::function<INT_PTR(Dlg&)> answer) {
        m_answers.emplace_back([](CWnd* w) { return dynamic_cast<Dlg*>(w) != nullptr; },
                               [answer](CModalRequest& r) { return answer(*dynamic_cast<Dlg*>(r.window)); });
    }
    void OnMessageBox(Answer answer) { m_box = std::move(answer); }
    std::vector<CString> boxes;

private:
    std::vector<std::pair<std::function<bool(CWnd*)>, Answer>> m_answers;
    Answer m_box;
    CModalResponderScope m_scope;
};

inline CString DlgText(CWnd& dlg, int id) {
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// The user types the text into the edit box.
inline void TypeInto(CWnd& dlg, int id, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
}

inline QTreeWidget* TreeWidget(CWnd& dlg, int id) { return qobject_cast<QTreeWidget*>(dlg.GetDlgItem(id)->GetSafeHwnd()); }

// The child of the item (the tree's top level for none) whose text is the one given.
inline QTreeWidgetItem* Child(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text) {
    const int n = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
        if (item->text(0) == text) return item;
    }
    return nullptr;
}
inline QTreeWidgetItem* Walk(QTreeWidget* tree, std::vector<QString> path) {
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : path) {
        item = Child(tree, item, text);
        if (!item) {
            ADD_FAILURE() << "no tree item " << text.toStdString();
            return nullptr;
        }
    }
    return item;
}
inline std::vector<QString> ChildTexts(QTreeWidget* tree, QTreeWidgetItem* parent) {
    std::vector<QString> texts;
    const int n = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < n; ++i) texts.push_back((parent ? parent->child(i) : tree->topLevelItem(i))->text(0));
    return texts;
}

class ReproDialogTest : public ReproAppTest {
protected:
    // The fixture database of the tree, copied into the test's home so that saving leaves it alone.
    CString Fixture(const char* name) {
        const std::filesystem::path source = std::filesystem::path(ORNVIK_STUDY_TESTDATA) / name;
        if (!std::filesystem::exists(source)) {
            ADD_FAILURE() << "the fixture database " << source << " is missing";
            return CString();
        }
        const CString copy = Path(name);
        std::filesystem::copy_file(source, copy.c_str(), std::filesystem::copy_options::overwrite_existing);
        return copy;
    }
    // The index fixture: study 1 (no study name, 3 appraisers, 2 trials, 5 parts, five characteristics,
    // two without a band) and study 3 "S-300" (2 appraisers, 3 trials, 10 parts), study 3 current.
    void StartWithIndex() {
        const CString path = Fixture("index.ORS");
        ASSERT_FALSE(path.empty());
        Start({path});
        ASSERT_NE(Doc(), nullptr);
        ASSERT_NE(Doc()->m_pDataArray, nullptr);
    }
    CDataArray& Db() { return *Doc()->m_pDataArray; }
};

}  // namespace ornrepro::test
