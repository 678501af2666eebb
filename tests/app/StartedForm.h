#pragma once

#include "CharsetConversion.h"
#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "DirectoryLister.h"
#include "MainFormUt.h"
#include "RecordingDesktop.h"
#include "TempTree.h"
#include "TestSystem.h"
#include "UnicodeText.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>

namespace yoriyori::test {

// Lists directories natively and remembers every path it was asked for. The flags
// are set between runs, when no read-ahead worker is running.
class RecordingLister : public DirectoryLister {
public:
    std::vector<std::string> asked;
    bool listNothing = false;
    bool outOfMemory = false;
    std::string shortOfResources; // a folder the system is always too short of open files to list
    ListingResult list(const std::string& path) override
    {
        {
            const std::lock_guard lock(mutex_);
            asked.push_back(path);
        }
        if (outOfMemory) throw std::bad_alloc();
        if (path == shortOfResources) return ListingFailure {"Too many open files", false, true};
        if (listNothing) return DirectoryListing {};
        return native_.list(path);
    }

private:
    std::mutex mutex_;
    NativeDirectoryLister native_;
};

// A main window started in a temporary folder, as if the tool had been started there.
struct Started {
    TempTree tree;
    RecordingDesktop desktop;
    std::shared_ptr<RecordingLister> lister = std::make_shared<RecordingLister>();
    std::unique_ptr<TForm1> form;
    std::string startFolder = currentFolder();

    // adjust changes the window's environment before the window is made.
    explicit Started(const std::function<void(TempTree&)>& prepare = {},
                     const std::function<void(EngineEnvironment&)>& adjust = {})
    {
        if (prepare) prepare(tree);
        moveCurrentFolder(tree.root());
        EngineEnvironment env = realFilesEnvironment("ja_JP");
        env.lister = lister;
        if (adjust) adjust(env);
        form = std::make_unique<TForm1>(desktop, std::move(env));
    }
    ~Started()
    {
        form.reset();
        moveCurrentFolder(startFolder);
    }

    template <typename T>
    T* get(const char* name) const
    {
        T* child = form->findChild<T*>(name);
        if (!child) qFatal("no child %s", name);
        return child;
    }
    QPushButton* button(const char* name) const { return get<QPushButton>(name); }
    QAction* action(const char* name) const { return get<QAction>(name); }
    QCheckBox* box(const char* name) const { return get<QCheckBox>(name); }
    QLineEdit* edFile() const { return get<QLineEdit>("edFile"); }
    QListView* lbxFile() const { return get<QListView>("lbxFile"); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    DirectoryListBox* dirList() const { return get<DirectoryListBox>("DirectoryListBox1"); }

    void open(const std::string& folder) const { QVERIFY(dirList()->setDirectory(folder)); }
    // A UTF-8 text of the test in the window's code page, as names and the page have it.
    std::string inPage(std::string_view utf8) const { return encodeText(dirList()->environment().codePage, utf8); }
    // A UTF-8 text of the page's own words as the page has it: what the code page cannot
    // hold as character references.
    std::string pageWords(std::string_view utf8) const
    {
        return *convertText(Charset::Utf8, utf8, dirList()->environment().codePage);
    }
    void generate() const { button("bbtStrat")->click(); }

    QStringList listedNames() const
    {
        QStringList names;
        const QAbstractItemModel* shown = lbxFile()->model();
        for (int row = 0; row < shown->rowCount(); ++row) names << shown->index(row, 0).data().toString();
        return names;
    }
    bool showListEnabled() const
    {
        const bool menu = action("B1")->isEnabled();
        if (button("bbtBrows")->isEnabled() != menu) qFatal("the Show-list pair disagrees");
        return menu;
    }
    bool generateEnabled() const { return button("bbtStrat")->isEnabled() && action("G2")->isEnabled(); }
};

} // namespace yoriyori::test
