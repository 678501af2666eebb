#pragma once

#include "EngineEnvironment.h"
#include "FormEngineHost.h"
#include "PageBuffer.h"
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
//
// Its components (members of ui, laid out in MainForm.ui):
//   MainMenu1          the menu bar
//     G1               "ヨーリー(&B)", the first menu
//       G2             "実行(&G)": Generate, as bbtStrat
//       B1             "一覧を表示(&B)": Show list, as bbtBrows
//       Exit1          "終了(&Q)": Exit, below a separator line
//     Help1            "ﾍﾙﾌﾟ(&H)", the second menu
//       Contents1      "解説(&D)": Help
//       About1         "ﾊﾞｰｼﾞｮﾝ情報(&A)...": the About dialog
//   Panel1             the left of the window: the folder picker
//     Panel4           its top strip, holding DriveComboBox1, the drive box, and
//                      lblDrive, its hidden label: a screen reader's name for the box
//                      (AT-SPI names a combo box by its current item)
//     DirectoryListBox1  the folders; an opened one is the folder a run walks
//   Panel2             the right of the window
//     lbxFile          the file names of the last page, in page order
//   Panel3             the bottom of the window
//     bbtStrat         "実行": Generate (bbtStratClick)
//     bbtBrows         "一覧表示": Show list (B1Click)
//     GroupBox1        "HTML", holding cbTitle, "タイトルも表示": titles in the page
//     GroupBox2        "対象のファイル", holding the kind boxes cbHTML ("HTML,HTM,CGI"),
//                      cbJPG, cbGIF, cbMID and cbTXT
//     GroupBox3        "出力ファイルの名前", holding edFile, the output name
//   StatusBar1         the run's progress text
// The lists have accessible names and descriptions of their own; the other controls are
// named by their texts, edFile by its group box.
// The Generate pair (bbtStrat, G2) and the form's cursor are written by the form, the
// Show-list pair (B1, bbtBrows), lbxFile and StatusBar1 by its host, host_. The form's
// wait cursor during a run shows over the form alone: in the layout the menu bar, the
// panels and the status bar have the arrow as their own cursor, which the components in
// them take on (edFile keeps its kind's I-beam); Qt would otherwise pass the form's
// cursor on to every widget that sets none.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Desktop& desktop, EngineEnvironment environment, QWidget* owner = nullptr);
    ~TForm1() override;

    void ShellOpen(const std::string& name);

    // The state of the last run: the collected files, the page's lines, and the start
    // folder, which the page is saved into and opened from.
    const TStringList& fileList() const { return FileList; }
    const PageBuffer& htmlList() const { return HtmlList; }
    const std::string& outDir() const { return OutDir; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Connects each command's button and menu item to its handler.
    void connectCommands();
    // The commands: Generate, Show list, Exit, Help and About.
    void bbtStratClick();
    void B1Click();
    void Exit1Click();
    void Contents1Click();
    void About1Click();

    // The window for the length of one Generate run: the Generate pair disabled, the
    // form's wait cursor, and the host showing the run.
    class RunScope {
    public:
        explicit RunScope(TForm1& form);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        TForm1& form_;
    };

    TStringList FileList;
    PageBuffer HtmlList;
    std::string OutDir;

    std::unique_ptr<Ui::TForm1> ui;
    Desktop& desktop_;
    EngineEnvironment environment_;
    FormEngineHost host_;
    bool running_ = false;
    bool closeAfterRun_ = false;
};

} // namespace yoriyori
