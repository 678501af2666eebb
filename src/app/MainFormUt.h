#pragma once

#include "EngineEnvironment.h"
#include "FormEngineHost.h"
#include "TStringList.h"

#include <QMainWindow>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}

namespace yoriyori {

class Desktop;

// The main window: the folder picker, the kind and title boxes, the output name, the
// file list, and the Generate, Show-list, Help, About and Exit commands. It owns the
// state of a run and hands the work to the engine.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Desktop& desktop, EngineEnvironment environment, QWidget* owner = nullptr);
    ~TForm1() override;

    void ShellOpen(const std::string& name);

    std::unique_ptr<TStringList> FileList;
    std::unique_ptr<TStringList> HtmlList;
    std::string OutDir;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void bbtStratClick();
    void B1Click();
    void Exit1Click();
    void Contents1Click();
    void About1Click();

private:
    // The running state of the window for the length of one Generate run.
    class RunScope {
    public:
        explicit RunScope(TForm1& form);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        TForm1& form_;
    };

    void FormDestroy();

    std::unique_ptr<Ui::TForm1> ui;
    Desktop& desktop_;
    EngineEnvironment environment_;
    FormEngineHost host_;
    bool running_ = false;
    bool closeAfterRun_ = false;
};

} // namespace yoriyori
