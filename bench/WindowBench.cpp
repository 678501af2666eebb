// linkpage-window-bench TREE OUTDIR [--no-titles]: the window's whole run as a user
// starts it. The main window is started in OUTDIR (where it saves its page) and shown,
// moved to TREE, titles are ticked (unless --no-titles), and Generate is clicked.
// Prints the seconds from the click to the saved page with every list box entry in
// place; fails when the list does not hold one entry per link of the page.
#include "DirectoryListBox.h"
#include "MainFormUt.h"
#include "QtDesktop.h"
#include "YoriyoriApplication.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace yoriyori;

namespace {

// The links of a saved page: one "<li>" line each.
long linksOfPage(const std::string& path)
{
    std::ifstream page(path, std::ios::binary);
    long links = 0;
    for (std::string line; std::getline(page, line);)
        if (line.starts_with("<li>")) ++links;
    return links;
}

template <typename T>
T* child(const TForm1& form, const char* name)
{
    T* widget = form.findChild<T*>(name);
    if (!widget) {
        std::fprintf(stderr, "no %s in the window\n", name);
        std::exit(2);
    }
    return widget;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--no-titles") != 0)) {
        std::fprintf(stderr, "usage: linkpage-window-bench TREE OUTDIR [--no-titles]\n");
        return 2;
    }
    const bool titles = argc == 3;
    std::setlocale(LC_ALL, "");
    if (::chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 2;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    YoriyoriApplication app(qtArgc, qtArgv);
    QtDesktop desktop(QStringLiteral("linkpage-window-bench"));
    app.setDesktop(&desktop);
    TForm1 form(desktop, EngineEnvironment::native());
    form.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && exposing.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!child<DirectoryListBox>(form, "DirectoryListBox1")->setDirectory(argv[1])) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    child<QCheckBox>(form, "cbTitle")->setChecked(titles);
    QApplication::processEvents();

    // The click returns when the run has saved its page and filled the list.
    const auto start = std::chrono::steady_clock::now();
    child<QPushButton>(form, "bbtStrat")->click();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const long listed = child<QListView>(form, "lbxFile")->model()->rowCount();
    const long links = linksOfPage(std::string(argv[2]) + "/list.html");
    if (listed != links || links == 0) {
        std::fprintf(stderr, "the list holds %ld entries for %ld links\n", listed, links);
        return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
}
